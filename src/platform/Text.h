// Small operations on UTF-8 text, and its conversion to and from UTF-16.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelo {

// Without the leading and trailing characters of code 32 or less.
std::string Trim(std::string_view text);

// Lower case for Latin, Greek and Cyrillic letters, the same under every locale.
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Always at least one piece: "a,,b" gives three, "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);

// Lines end with CR LF, LF or CR; a line break at the very end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace kelo
