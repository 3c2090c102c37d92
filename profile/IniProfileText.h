// The profile rules of an INI file, worked on the file's text as bytes, so that whatever the
// program does not change stays exactly as it was: other sections, other keys, comments,
// blank lines, line ends, and bytes that are not text at all.
//
// The text is made of lines ending in LF, CR LF or the end of the text. A line whose first
// non-blank character is "[" and which has a "]" after it starts a section named by what lies
// between the two. A line of a section with an "=" is a key line: the key is the text before
// the first "=", the value the text after it, both without blanks (space, tab) around them.
// Names match in any ASCII letter case; the first matching section and key count. A UTF-8
// byte-order mark at the start of the text is passed over.
//
// Section, key and value given by the caller are single lines; the section has no "]".
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The value of `key` in `section`; nothing when the section or the key is missing. A key with
// nothing behind its "=" gives the empty text.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// `text` with `key` of `section` set to `value`. An existing key's value is replaced on its
// own line, the blanks around it kept; a missing key is added after the last non-blank line
// of its section, a missing section at the end of the text. Added lines end in CR LF.
std::string WithProfileValue(std::string_view text, std::string_view section,
                             std::string_view key, std::string_view value);
