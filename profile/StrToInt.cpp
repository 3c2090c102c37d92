#include "StrToInt.h"

#include "PlatformError.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <string>
#include <system_error>

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c)
{
    return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
        return p == t || (p >= 'a' && p <= 'z' && t == p - 'a' + 'A');
    });
}

// Removes a hexadecimal prefix from the front of `text`; false when there is none.
bool TakeHexPrefix(std::string_view& text)
{
    for (const std::string_view prefix : {"$", "0x", "x"}) {
        if (StartsWithNoCase(text, prefix)) {
            text.remove_prefix(prefix.size());
            return true;
        }
    }
    return false;
}

// from_chars checks the range; the digits are checked first because it would otherwise stop
// quietly at the first character that is not one.
template <typename Number>
bool ParseWhole(std::string_view text, Number& value, int base)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc{} && end == text.data() + text.size();
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::string_view rest = text;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);

    if (TakeHexPrefix(rest)) {
        std::uint32_t pattern = 0;
        if (!rest.empty() && std::all_of(rest.begin(), rest.end(), IsHexDigit)
            && ParseWhole(rest, pattern, 16))
            return std::bit_cast<std::int32_t>(pattern);
    } else {
        const char sign = rest.empty() ? '\0' : rest.front();
        const std::string_view digits = (sign == '+' || sign == '-') ? rest.substr(1) : rest;
        // from_chars takes a "-" but no "+".
        const std::string_view number = sign == '+' ? digits : rest;
        std::int32_t value = 0;
        if (!digits.empty() && std::all_of(digits.begin(), digits.end(), IsDecimalDigit)
            && ParseWhole(number, value, 10))
            return value;
    }
    throw PlatformError::NotAnInteger(text);
}
