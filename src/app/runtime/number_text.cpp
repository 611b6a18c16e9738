#include "app/runtime/number_text.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

int decimalsOf(const std::string& pattern)
{
    const auto point = pattern.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

// Adds one unit in the last place to a string of decimal digits.
void incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The digits are written by std::to_chars, which follows no locale: the C
// library's printf would write the desktop's decimal comma once the
// application object has set the process's locale from it.
std::string_view written(const char* first, std::to_chars_result result)
{
    return {first, static_cast<std::size_t>(result.ptr - first)};
}

} // namespace

std::string NumberText(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    char buffer[64];
    char* end = buffer + sizeof buffer;
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return std::string(written(buffer,
            std::to_chars(buffer, end, value == 0.0 ? 0.0 : value, std::chars_format::fixed, 0)));
    // Not a whole number: the shortest text that reads back as the same double.
    std::string_view text;
    for (int precision = 1; precision <= 17; ++precision) {
        text = written(
            buffer, std::to_chars(buffer, end, value, std::chars_format::general, precision));
        double readBack = 0;
        std::from_chars(text.data(), text.data() + text.size(), readBack);
        if (readBack == value)
            break;
    }
    return std::string(text);
}

std::string FormatNumber(double value, const std::string& pattern)
{
    if (!std::isfinite(value))
        return NumberText(value);
    const int decimals = decimalsOf(pattern);

    // The exact decimal expansion of the binary value, rounded by hand so that
    // halves go away from zero whatever the C library does with ties.
    char exact[1100];
    const std::string_view text = written(exact,
        std::to_chars(
            exact, exact + sizeof exact, std::fabs(value), std::chars_format::fixed, 400));
    const auto point = text.find('.');
    std::string digits(text.substr(0, point));
    digits += text.substr(point + 1, static_cast<std::size_t>(decimals));
    if (text[point + 1 + static_cast<std::size_t>(decimals)] >= '5')
        incrementDigits(digits);

    const std::size_t wholeDigits = digits.size() - static_cast<std::size_t>(decimals);
    std::string result = digits.substr(0, wholeDigits);
    if (decimals > 0)
        result += "." + digits.substr(wholeDigits);
    if (value < 0 && digits.find_first_not_of('0') != std::string::npos)
        result.insert(result.begin(), '-');
    return result;
}
