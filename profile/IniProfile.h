// Named text values in sections, as an INI file keeps them. IniFile is the one on disk; tests
// give the saved game other ones.
#pragma once

#include <string>
#include <string_view>

class IniProfile {
public:
    virtual ~IniProfile() = default;

    // The value of `key` in `section`, or `defaultValue` when the file, the section or the key
    // is missing.
    virtual std::string ReadString(std::string_view section, std::string_view key,
                                   std::string_view defaultValue) const = 0;
    // Sets `key` in `section` to `value`; throws PlatformError when that cannot be done.
    virtual void WriteString(std::string_view section, std::string_view key,
                             std::string_view value) = 0;
};
