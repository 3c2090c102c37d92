/*
 * Reads and changes single values in the text of an INI file without building a tree of it.
 * FindProfileValue and WithProfileValue both ask Locate for byte offsets into the caller's text,
 * then cut or splice there. Locate walks the text with LineAt and recognizes section lines with
 * SectionName. One pass serves reading and writing, because it notes where a missing key would go
 * as well as where a found value lies.
 */
#include "IniProfileText.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::string_view LineBreak = "\r\n";
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The result points into the memory of `text`, which Locate relies on when it subtracts data()
// pointers.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Bytes outside A to Z pass unchanged whatever the locale, so accented letters in UTF-8 names must
// match exactly.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// One line of the text: [begin, contentEnd) is its content, [contentEnd, end) its line break.
struct Line {
    std::size_t begin = 0;
    std::size_t contentEnd = 0;
    std::size_t end = 0;
};

// For "a=1\r\nb", the line at 0 has contentEnd 3 and end 5; the one at 5 has both at 6. With
// `begin` inside the text, `end` lies beyond it, so Locate's loop moves on.
Line LineAt(std::string_view text, std::size_t begin)
{
    const std::size_t lf = text.find('\n', begin);
    Line line{begin, lf == std::string_view::npos ? text.size() : lf,
              lf == std::string_view::npos ? text.size() : lf + 1};
    // A CR before the LF, or last in the text, belongs to the line break.
    if (line.contentEnd > begin && text[line.contentEnd - 1] == '\r')
        --line.contentEnd;
    return line;
}

// "[ Game ] x" gives "Game" and "[]" an empty name. A "[" without "]" gives nothing, and Locate
// then treats the line as an ordinary one.
std::optional<std::string_view> SectionName(std::string_view content)
{
    const std::string_view trimmed = Trimmed(content);
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    const std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trimmed(trimmed.substr(1, close - 1));
}

// Where a key is, or where it would go.
struct KeyPlace {
    bool sectionFound = false;
    bool keyFound = false;
    std::size_t valueBegin = 0;  // the value as read, without blanks around it
    std::size_t valueEnd = 0;
    std::size_t insertAt = 0;    // after the last non-blank line of the section
};

std::size_t TextStart(std::string_view text) { return text.starts_with(Utf8Bom) ? Utf8Bom.size() : 0; }

KeyPlace Locate(std::string_view text, std::string_view section, std::string_view key)
{
    KeyPlace place;
    for (std::size_t pos = TextStart(text); pos < text.size();) {
        const Line line = LineAt(text, pos);
        pos = line.end;
        const std::string_view content = text.substr(line.begin, line.contentEnd - line.begin);
        if (const auto name = SectionName(content)) {
            // A second section of the same name ends the search too, so its keys are not seen.
            if (place.sectionFound)
                break; // the end of the section
            if (SameName(*name, section)) {
                place.sectionFound = true;
                place.insertAt = line.end;
            }
            continue;
        }
        // Blank lines leave insertAt alone, so a new key lands above the gap before the next
        // section.
        if (!place.sectionFound || Trimmed(content).empty())
            continue;
        place.insertAt = line.end;
        const std::size_t equals = content.find('=');
        // A line ";Cash=5" has the key ";Cash" and so does not match "Cash".
        if (equals == std::string_view::npos || !SameName(Trimmed(content.substr(0, equals)), key))
            continue;
        const std::string_view after = content.substr(equals + 1);
        const std::string_view value = Trimmed(after);
        // With "Cash = 250" starting at 10, "=" is at 5 and one blank follows: valueBegin is 10 +
        // 5 + 1 + 1 = 17, valueEnd 20.
        place.keyFound = true;
        // An empty value goes right behind the "=".
        place.valueBegin = line.begin + equals + 1
                           + (value.empty() ? 0 : static_cast<std::size_t>(value.data() - after.data()));
        place.valueEnd = place.valueBegin + value.size();
        return place;
    }
    return place;
}

// Ends the last line before `at` when it has no line break yet, so that a line can follow.
void EndLineBefore(std::string& out, std::string_view text, std::size_t at)
{
    // With nothing before `at` but a byte-order mark there is no line to end, and a break would
    // leave an empty first line.
    if (at <= TextStart(text) || text[at - 1] == '\n')
        return;
    // A lone CR at the end of the text is completed to CR LF, not followed by a second break.
    out += text[at - 1] == '\r' ? "\n" : LineBreak;
}

} // namespace

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key)
{
    const KeyPlace place = Locate(text, section, key);
    if (!place.keyFound)
        return std::nullopt;
    return std::string(text.substr(place.valueBegin, place.valueEnd - place.valueBegin));
}

std::string WithProfileValue(std::string_view text, std::string_view section,
                             std::string_view key, std::string_view value)
{
    const KeyPlace place = Locate(text, section, key);
    std::string out;
    out.reserve(text.size() + section.size() + key.size() + value.size() + 8);
    if (place.keyFound) {
        out.append(text.substr(0, place.valueBegin));
        out.append(value);
        out.append(text.substr(place.valueEnd));
    } else if (place.sectionFound) {
        out.append(text.substr(0, place.insertAt));
        EndLineBefore(out, text, place.insertAt);
        out.append(key).append("=").append(value).append(LineBreak);
        out.append(text.substr(place.insertAt));
    } else {
        out.append(text);
        EndLineBefore(out, text, text.size());
        out.append("[").append(section).append("]").append(LineBreak);
        out.append(key).append("=").append(value).append(LineBreak);
    }
    return out;
}
