// Any bytes as the text of the saved-game file: reading and writing must not crash or hang,
// a written value reads back, other values keep theirs, and a write touches one line at most.
#include "FuzzCheck.h"
#include "profile/IniProfileText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto bet = FindProfileValue(text, "Game", "Bet");
    const auto otherCash = FindProfileValue(text, "Window", "Cash");

    const std::string written = WithProfileValue(text, "Game", "Cash", "-123");
    FUZZ_CHECK(FindProfileValue(written, "GAME", "cash") == "-123");
    FUZZ_CHECK(FindProfileValue(written, "Game", "Bet") == bet);
    FUZZ_CHECK(FindProfileValue(written, "Window", "Cash") == otherCash);
    FUZZ_CHECK(WithProfileValue(written, "Game", "Cash", "-123") == written);

    // Between the common start and the common end, the old text loses no line break.
    const auto start = static_cast<std::size_t>(
        std::mismatch(text.begin(), text.end(), written.begin(), written.end()).first - text.begin());
    const std::size_t most = std::min(text.size(), written.size()) - start;
    std::size_t end = 0;
    while (end < most && text[text.size() - 1 - end] == written[written.size() - 1 - end])
        ++end;
    FUZZ_CHECK(text.substr(start, text.size() - end - start).find('\n') == std::string_view::npos);
    return 0;
}
