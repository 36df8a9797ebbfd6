/*
 * Loads the file into the base class and remembers its encoding, so that a save writes the same
 * one.
 */
#include "platform/IniFile.h"

#include <stdexcept>

namespace kelo {

TIniFile::TIniFile(std::string path) : FPath(std::move(path)) {
    try {
        if (!FileExists(FPath)) return;
        const TextFile file = ReadTextFile(FPath);
        FEncoding = file.Encoding;
        TIniText::operator=(TIniText(file.Text));
    } catch (const std::exception& error) {
        FReadError = error.what();
    }
}

void TIniFile::UpdateFile() const {
    // Saving now would overwrite content that was never loaded.
    if (Unreadable()) throw std::runtime_error(FReadError);
    ForceDirectoriesPath(FolderOf(FPath));
    WriteTextFile(FPath, {Text(), FEncoding});
}

}  // namespace kelo
