// Turns a text into a signed 32-bit integer, as the saved-game file's numbers are read.
//
// Accepted: optional leading blanks (space or tab), then either an optional sign and decimal
// digits within the signed 32-bit range, or hexadecimal digits of any letter case behind "$",
// "x" or "0x" (prefix in any letter case, no sign), at most eight of them significant, giving
// the 32-bit pattern ("$FFFFFFFF" is -1). Nothing may follow the digits.
#pragma once

#include <cstdint>
#include <string_view>

// Throws PlatformError "'<text>' is not a valid integer value" for any other text.
std::int32_t StrToInt(std::string_view text);
