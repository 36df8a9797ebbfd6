// An INI file on disk: read whole when opened, replaced in one step when saved.
#pragma once

#include <string>

#include "platform/Files.h"
#include "platform/IniText.h"

namespace kelo {

class TIniFile : public TIniText {
public:
    // A file that is missing or cannot be read counts as empty.
    explicit TIniFile(std::string path);
    bool Unreadable() const { return !FReadError.empty(); }

    // Creates the folder when needed. Throws when the file cannot be written, or exists but could not be read.
    void UpdateFile() const;

private:
    std::string FPath;
    TextEncoding FEncoding = TextEncoding::SystemCodePage;
    std::string FReadError;
};

}  // namespace kelo
