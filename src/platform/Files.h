// Files and folders. What can lose data throws std::runtime_error with the path and the system's message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

bool FileExists(const std::string& path);

// Up to and including the last backslash.
std::string FolderOf(const std::string& path);

// One level, or every missing level. Failures are left for the later open or write to report.
void CreateFolder(const std::string& path);
void ForceDirectoriesPath(const std::string& path);

// The names of the files in a folder that end in the extension (".kps", in any case), sorted without case.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

std::string ReadFileBytes(const std::string& path);

// In bytes, without reading the file. Throws as reading it would where it cannot be looked at.
std::int64_t FileSize(const std::string& path);

// Replaces the file in one step: after a failure the old one is still whole.
void WriteFileBytes(const std::string& path, std::string_view bytes);

// A file that does not exist is no failure.
void RemoveFile(const std::string& path);

// Every encoding but the first is known by its byte-order mark.
enum class TextEncoding { SystemCodePage, Utf8, Utf16, Utf16BigEndian };

struct TextFile {
    std::string Text;
    TextEncoding Encoding = TextEncoding::SystemCodePage;
};

TextFile ReadTextFile(const std::string& path);

// In one step. Text that the system code page cannot hold is written as UTF-8 rather than lost.
void WriteTextFile(const std::string& path, const TextFile& file);

// In the system code page; the file is created when missing.
void AppendLine(const std::string& path, const std::string& line);

}  // namespace kelo
