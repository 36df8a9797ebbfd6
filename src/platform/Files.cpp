/*
 * Reads and writes whole files through Win32, holding text as UTF-8 in memory and converting it at
 * the edge. ReadTextFile chooses a decoder by the byte-order mark and keeps the encoding with the
 * text, so that Encode can reverse it when WriteTextFile saves. Saving goes through
 * WriteFileBytes, which fills a draft beside the target and then moves it over. Failures end in
 * Fail, which reads the thread's last error, so no other system call may come between the failing
 * one and it.
 */
#include "platform/Files.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/Win32.h"

namespace kelo {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF", kUtf16Mark = "\xFF\xFE", kUtf16BigEndianMark = "\xFE\xFF";
constexpr size_t kChunk = 1 << 16;

[[noreturn]] void Fail(std::string_view action, const std::string& path) {
    // Taken first, because the calls below can overwrite it.
    const DWORD error = GetLastError();
    wchar_t reason[512] = L"";
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, reason,
                   std::size(reason), nullptr);
    // System messages end in a line break, which Trim removes. If no message is found, reason
    // stays empty and the sentence ends after the path.
    throw std::runtime_error("Cannot " + std::string(action) + " file \"" + path + "\". " + Trim(Narrow(reason)));
}

bool LastErrorIsNotFound() {
    const DWORD error = GetLastError();
    // A name that Windows does not allow cannot belong to a file, so it counts as not found.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME;
}

using File = std::unique_ptr<void, decltype(&CloseHandle)>;

File Open(const std::string& path, DWORD access, DWORD disposition) {
    // Others may read and write the file meanwhile, but not delete or rename it while this handle
    // is open.
    const HANDLE handle = CreateFileW(Widen(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure by INVALID_HANDLE_VALUE, not null. Mapping it to null lets
    // callers test `!file` and keeps CloseHandle from being called on it.
    return {handle == INVALID_HANDLE_VALUE ? nullptr : handle, CloseHandle};
}

bool WriteAll(const File& file, std::string_view bytes) {
    for (DWORD written = 0; !bytes.empty(); bytes.remove_prefix(written)) {
        // The limit keeps the count within a DWORD however long the bytes are. The loop moves on
        // by what was really written.
        if (!WriteFile(file.get(), bytes.data(), std::min(bytes.size(), kChunk), &written, nullptr)) return false;
    }
    return true;
}

// Virus scanners and the search index hold a file for a moment after it has been written.
bool Replace(const std::string& path, const std::string& draft) {
    constexpr int kTries = 10;
    constexpr DWORD kPauseMilliseconds = 25;
    for (int tried = 1;; ++tried) {
        if (MoveFileExW(Widen(draft).c_str(), Widen(path).c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
        const DWORD error = GetLastError();
        // Other errors do not pass by waiting. Ten tries have nine pauses between them, so about
        // 225 ms go by before giving up, and the last error is still that of the move.
        if (tried == kTries || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)) return false;
        Sleep(kPauseMilliseconds);
    }
}

std::string FromCodePage(std::string_view bytes) {
    // No character takes more UTF-16 units than it has bytes, so this is room enough. Empty input
    // converts to 0 units and gives an empty string.
    std::wstring wide(bytes.size(), 0);
    wide.resize(MultiByteToWideChar(CP_ACP, 0, bytes.data(), bytes.size(), wide.data(), wide.size()));
    return Narrow(wide);
}

std::string ToCodePage(std::string_view text) {
    const std::wstring wide = Widen(text);
    // Room for the longest case, four bytes for each unit; the resize then cuts it to the length
    // used.
    std::string bytes(4 * wide.size(), 0);
    bytes.resize(
        WideCharToMultiByte(CP_ACP, 0, wide.data(), wide.size(), bytes.data(), bytes.size(), nullptr, nullptr));
    return bytes;
}

std::string FromUtf16Bytes(std::string_view bytes, bool bigEndian) {
    std::u16string wide;
    // MAKEWORD takes the low byte first: the big-endian bytes 00 41 give low 41 and high 00, the
    // letter A. An odd byte at the end is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) wide += MAKEWORD(bytes[i + bigEndian], bytes[i + !bigEndian]);
    return ToUtf8(wide);
}

// The euro sign, U+20AC, becomes AC 20 after the mark FF FE, or 20 AC after FE FF.
std::string ToUtf16Bytes(std::string_view text, bool bigEndian) {
    std::string bytes(bigEndian ? kUtf16BigEndianMark : kUtf16Mark);
    for (const char16_t unit : ToUtf16(text)) {
        bytes += static_cast<char>(bigEndian ? unit >> 8 : unit);
        bytes += static_cast<char>(bigEndian ? unit : unit >> 8);
    }
    return bytes;
}

std::string Encode(const TextFile& file) {
    if (file.Encoding == TextEncoding::Utf16) return ToUtf16Bytes(file.Text, false);
    if (file.Encoding == TextEncoding::Utf16BigEndian) return ToUtf16Bytes(file.Text, true);
    if (file.Encoding == TextEncoding::SystemCodePage) {
        // The conversion silently replaces characters that the code page lacks, so the bytes are
        // used only if they decode to the same text. Otherwise the text falls through to UTF-8,
        // whose mark lets ReadTextFile recognise it.
        if (std::string bytes = ToCodePage(file.Text); FromCodePage(bytes) == file.Text) return bytes;
    }
    return std::string(kUtf8Mark) + file.Text;
}

}  // namespace

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
    // A file that we may not even look at is there all the same.
    if (attributes == INVALID_FILE_ATTRIBUTES) return !LastErrorIsNotFound();
    return !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string FolderOf(const std::string& path) {
    // Without a backslash rfind gives npos, and adding 1 wraps to 0, so a bare name has an empty
    // folder.
    return path.substr(0, path.rfind('\\') + 1);
}

void CreateFolder(const std::string& path) {
    CreateDirectoryW(Widen(path).c_str(), nullptr);
}

void ForceDirectoriesPath(const std::string& path) {
    // Parents come before children: "C:\a\b" tries "C:", "C:\a" and "C:\a\b". Levels that exist
    // already just fail without effect.
    for (size_t end = 1; end <= path.size(); ++end) {
        if (end == path.size() || path[end] == '\\') CreateFolder(path.substr(0, end));
    }
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    const HANDLE first = FindFirstFileW(Widen(folder + (folder.ends_with('\\') ? "*" : "\\*")).c_str(), &found);
    if (first == INVALID_HANDLE_VALUE) return names;
    // A search handle is closed by FindClose, not CloseHandle, hence a type other than File.
    const std::unique_ptr<void, decltype(&FindClose)> search(first, FindClose);
    do {
        std::string name = Narrow(found.cFileName);
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && LowerCase(name).ends_with(LowerCase(extension))) {
            names.push_back(std::move(name));
        }
    } while (FindNextFileW(search.get(), &found));
    std::ranges::sort(names, {}, LowerCase);
    return names;
}

std::string ReadFileBytes(const std::string& path) {
    const File file = Open(path, GENERIC_READ, OPEN_EXISTING);
    if (!file) Fail("open", path);
    std::string bytes, chunk(kChunk, 0);
    // Starts at 1 just to enter the loop; a read of 0 bytes marks the end of the file.
    for (DWORD count = 1; count > 0; bytes.append(chunk, 0, count)) {
        if (!ReadFile(file.get(), chunk.data(), chunk.size(), &count, nullptr)) Fail("read", path);
    }
    return bytes;
}

std::int64_t FileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(Widen(path).c_str(), GetFileExInfoStandard, &data)) Fail("open", path);
    // Widened before the shift, which would otherwise push the high half out of 32 bits. High 1
    // and low 0 make 4294967296.
    return (std::int64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    // The process id keeps two processes that save the same file from sharing a draft.
    const std::string draft = path + '.' + std::to_string(GetCurrentProcessId()) + ".tmp";
    try {
        File file = Open(draft, GENERIC_WRITE, CREATE_ALWAYS);
        // Flushed before the move, so that the old file is not given up for contents still waiting
        // in the cache.
        if (!file || !WriteAll(file, bytes) || !FlushFileBuffers(file.get())) Fail("write", path);
        // The draft must be closed before it is moved, since its handle does not share deletion.
        file.reset();
        if (!Replace(path, draft)) Fail("write", path);
    } catch (...) {
        // The handle is closed by now even after a failed write, because leaving the try block
        // destroyed it; the deletion depends on that.
        DeleteFileW(Widen(draft).c_str());
        throw;
    }
}

void RemoveFile(const std::string& path) {
    if (!DeleteFileW(Widen(path).c_str()) && !LastErrorIsNotFound()) Fail("delete", path);
}

TextFile ReadTextFile(const std::string& path) {
    const std::string bytes = ReadFileBytes(path);
    if (bytes.starts_with(kUtf8Mark)) return {bytes.substr(kUtf8Mark.size()), TextEncoding::Utf8};
    if (const bool bigEndian = bytes.starts_with(kUtf16BigEndianMark); bigEndian || bytes.starts_with(kUtf16Mark)) {
        // Both UTF-16 marks are two bytes long, so the size of one serves for either.
        return {FromUtf16Bytes(bytes.substr(kUtf16Mark.size()), bigEndian),
                bigEndian ? TextEncoding::Utf16BigEndian : TextEncoding::Utf16};
    }
    return {FromCodePage(bytes), TextEncoding::SystemCodePage};
}

void WriteTextFile(const std::string& path, const TextFile& file) {
    WriteFileBytes(path, Encode(file));
}

void AppendLine(const std::string& path, const std::string& line) {
    // With append access alone, Windows puts each write at the current end of the file, so no seek
    // is needed.
    const File file = Open(path, FILE_APPEND_DATA, OPEN_ALWAYS);
    if (!file || !WriteAll(file, ToCodePage(line + "\r\n"))) Fail("write", path);
}

}  // namespace kelo
