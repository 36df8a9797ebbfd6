/*
 * Writes ini files byte by byte, changes them through TIniFile and compares the bytes on disk. An
 * update keeps the encoding it found, and one that fails must leave both the file and its folder
 * as they were.
 */
#include "platform/Files.h"

#include "platform/IniFile.h"
#include "support/GuiTest.h"

namespace kelo {

namespace {

using namespace std::string_literals;
using Files = GuiTest;
const std::string kFolder = R"(c:\Kelo\a\b\)", kFile = kFolder + "x.ini";

}  // namespace

TEST_F(Files, AnIniFileKeepsItsEncodingUnlessTheCodePageLosesText) {
    // Every Before holds é, as a code page byte, UTF-8 or UTF-16. Я has no place in the code page,
    // so the second file turns into UTF-8 with its mark, while the UTF-16 file can hold it as 2F
    // 04 and stays.
    const struct {
        std::string Before, Written, After;
    } cases[] = {
        {"[s]\r\nk=\xE9", "\xC3\xA9", "[s]\r\nk=\xE9\r\n\r\n"},
        {"[s]\r\nk=\xE9", "Я", "\xEF\xBB\xBF[s]\r\nk=Я\r\n\r\n"},
        {"\xEF\xBB\xBF[s]\r\nk=\xC3\xA9", "a", "\xEF\xBB\xBF[s]\r\nk=a\r\n\r\n"},
        {"\xFF\xFE[\0s\0]\0\n\0k\0=\0\xE9\0"s, "Я", "\xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0\x2F\x04\r\0\n\0\r\0\n\0"s},
    };
    ForceDirectoriesPath(kFolder);
    for (const auto& c : cases) {
        WriteFileBytes(kFile, c.Before);
        TIniFile file(kFile);
        EXPECT_EQ(file.ReadString("s", "k", ""), "\xC3\xA9");
        file.WriteString("s", "k", c.Written);
        file.UpdateFile();
        EXPECT_EQ(ReadFileBytes(kFile), c.After);
    }
}

TEST_F(Files, AFileThatCannotBeReadOrReplacedStaysWhole) {
    ForceDirectoriesPath(kFolder);
    WriteFileBytes(kFile, "[s]\r\nk=1");
    const TIniFile readable(kFile);
    // Sharing mode 0 keeps others from opening the file until the handle is closed.
    const HANDLE lock = CreateFileA(kFile.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    const TIniFile unreadable(kFile);
    EXPECT_THROW(readable.UpdateFile(), std::runtime_error);
    CloseHandle(lock);
    // The lock is gone, but this object never read the file, and writing it would lose the
    // contents.
    EXPECT_THROW(unreadable.UpdateFile(), std::runtime_error);

    EXPECT_EQ(ReadFileBytes(kFile), "[s]\r\nk=1");
    // No temporary file may be left beside it.
    EXPECT_EQ(ListFiles(kFolder, ""), std::vector<std::string>{"x.ini"});
}

}  // namespace kelo
