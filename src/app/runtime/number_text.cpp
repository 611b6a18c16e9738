#include "number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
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

} // namespace

std::string NumberText(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    char buffer[64];
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value == 0.0 ? 0.0 : value);
        return buffer;
    }
    // Not a whole number: the shortest text that reads back as the same double.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    return buffer;
}

std::string FormatNumber(double value, const std::string& pattern)
{
    if (!std::isfinite(value))
        return NumberText(value);
    const int decimals = decimalsOf(pattern);

    // The exact decimal expansion of the binary value, rounded by hand so that
    // halves go away from zero whatever the C library does with ties.
    char exact[1100];
    std::snprintf(exact, sizeof exact, "%.400f", std::fabs(value));
    const std::string_view text(exact);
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
