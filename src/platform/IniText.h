// The text of an INI file in memory. Names ignore case; order, comments and unknown entries survive a rewrite.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelo {

class TIniText {
public:
    explicit TIniText(std::string_view text = {});
    std::string Text() const;

    std::vector<std::string> SectionNames() const;
    void EraseSection(std::string_view section);

    // An entry that is missing or does not parse gives the fallback. A number may have "." or "," as its separator.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
    double ReadFloat(std::string_view section, std::string_view key, double fallback) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void WriteFloat(std::string_view section, std::string_view key, double value);

private:
    struct Section {
        std::string Name;
        std::vector<std::string> Lines;
        std::unordered_map<std::string, size_t> LineOfKey;  // by the key in lower case; the first line wins
    };

    Section& NeedSection(std::string_view name);

    std::vector<std::string> FPreamble;
    std::vector<Section> FSections;
    std::unordered_map<std::string, size_t> FSectionOfName;
};

}  // namespace kelo
