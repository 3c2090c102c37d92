// Any bytes as a number of the saved-game file: the conversion gives a number or its error
// with the text quoted, and decimal numbers agree with a plain 64-bit reading.
#include "FuzzCheck.h"
#include "profile/PlatformError.h"
#include "profile/StrToInt.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The value of " \t-00123"-like text of at most 18 digits, without range check.
std::optional<std::int64_t> PlainDecimal(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int64_t> plain = PlainDecimal(text);
    try {
        const std::int32_t value = StrToInt(text);
        FUZZ_CHECK(StrToInt(std::to_string(value)) == value);
        FUZZ_CHECK(text.find_first_not_of(" \t+-$xX0123456789abcdefABCDEF") == std::string_view::npos);
        if (plain)
            FUZZ_CHECK(*plain == value);
    } catch (const PlatformError& error) {
        FUZZ_CHECK(error.Message() == "'" + std::string(text) + "' is not a valid integer value");
        if (plain)
            FUZZ_CHECK(*plain < std::numeric_limits<std::int32_t>::min()
                       || *plain > std::numeric_limits<std::int32_t>::max());
    }
    return 0;
}
