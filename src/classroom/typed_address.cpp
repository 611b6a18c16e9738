#include "classroom/typed_address.h"

#include "classroom/class_message.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == '\t' || text[at] == ':') {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != ':')
            ++end;
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::optional<unsigned> numberOf(std::string_view digits)
{
    if (digits.empty() || digits.size() > 5 || !std::ranges::all_of(digits, isDigit))
        return std::nullopt;
    unsigned value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

bool isIPv4(std::string_view host)
{
    int parts = 0;
    std::size_t at = 0;
    for (;;) {
        const std::size_t dot = std::min(host.find('.', at), host.size());
        const std::string_view part = host.substr(at, dot - at);
        const auto value = numberOf(part);
        if (!value || *value > 255 || part.size() > 3)
            return false;
        ++parts;
        if (dot == host.size())
            return parts == 4;
        at = dot + 1;
    }
}

// Letters, digits and hyphens in labels of 1 to 63 between dots, as a
// network's names are written.
bool isHostName(std::string_view host)
{
    if (host.empty() || host.size() > 253)
        return false;
    std::size_t at = 0;
    for (;;) {
        const std::size_t dot = std::min(host.find('.', at), host.size());
        const std::string_view label = host.substr(at, dot - at);
        const bool wellFormed = !label.empty() && label.size() <= 63 && label.front() != '-'
            && label.back() != '-'
            && std::ranges::all_of(
                label, [](char c) { return isLetter(c) || isDigit(c) || c == '-'; });
        if (!wellFormed)
            return false;
        if (dot == host.size())
            return true;
        at = dot + 1;
    }
}

} // namespace

std::optional<TypedAddress> parseTypedAddress(std::string_view text)
{
    const std::vector<std::string_view> words = wordsOf(text);
    if (words.empty() || words.size() > 3)
        return std::nullopt;
    const std::string_view host = words.front();
    // Digits and dots alone are an address, never a name.
    const bool numeric = std::ranges::all_of(host, [](char c) { return isDigit(c) || c == '.'; });
    if (numeric ? !isIPv4(host) : !isHostName(host))
        return std::nullopt;
    TypedAddress address{std::string(host), std::nullopt};
    if (words.size() == 1)
        return address;
    // Between the host and the port, only the view's word for the port, in
    // whichever language's letters.
    if (words.size() == 3 && std::ranges::any_of(words[1], isDigit))
        return std::nullopt;
    const auto port = numberOf(words.back());
    if (!port || *port < ClassResultsFirstPort
        || *port >= ClassResultsFirstPort + ClassResultsPortCount)
        return std::nullopt;
    address.port = static_cast<std::uint16_t>(*port);
    return address;
}
