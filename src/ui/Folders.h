// Where the library keeps its files.
#pragma once

#include <string>
#include <string_view>

namespace kelo {

inline constexpr char kIniFolder[] = R"(c:\Kelo\ini)";
inline constexpr char kSettingsFolder[] = R"(c:\Kelo\ini\AI)";
inline constexpr char kTempFolder[] = R"(c:\Kelo\temp)";
inline constexpr char kCommonSettingsFile[] = R"(C:\Kelo\ini\AI\TKeloMainFm\config.ini)";

// A file in one tool's own folder under the settings folder.
inline std::string SettingsFile(std::string_view folder, std::string_view file) {
    return std::string(kSettingsFolder).append("\\").append(folder).append("\\").append(file);
}

}  // namespace kelo
