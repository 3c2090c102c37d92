// An INI file on disk, read and written by the profile rules of IniProfileText. Nothing stays
// open between calls: every read and every write works on the file as it is at that moment.
#pragma once

#include "IniProfile.h"

#include <string>

class IniFile final : public IniProfile {
public:
    explicit IniFile(std::string path);

    const std::string& FileName() const { return path_; }

    // A file that cannot be opened for reading counts as missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const override;

    // Writes the whole new text into a temporary file beside the old one and renames it over
    // the old one, so that a failure at any point leaves the old file as it was. Throws
    // PlatformError "Unable to write to <path>" when the file or its directory is read-only,
    // when an existing file cannot be read, or when the system refuses the write (a full
    // disk, a quota, an I/O error); no temporary file is left behind.
    void WriteString(std::string_view section, std::string_view key,
                     std::string_view value) override;

private:
    std::string path_;
};
