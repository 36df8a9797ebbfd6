/*
 * Keeps each section as its raw lines, with maps from folded names to positions, so that reading
 * and writing find an entry without disturbing its neighbours. The typed readers and writers all
 * pass through ReadString and WriteString. The maps hold indexes into the vectors, so any change
 * to the order of lines or sections must update them too.
 */
#include "platform/IniText.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace kelo {

namespace {

std::string Folded(std::string_view name) {
    return LowerCase(Trim(name));
}

// A line break in a name or a value would start an entry of its own.
std::string OneLine(std::string_view text) {
    std::string line(text);
    std::ranges::replace_if(
        line, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

}  // namespace

TIniText::TIniText(std::string_view text) {
    Section* section = nullptr;
    for (std::string& line : SplitLines(text)) {
        const std::string bare = Trim(line);
        // Blank lines are dropped here, and Text() puts one after each section, so they do not
        // pile up over repeated saves.
        if (bare.empty()) continue;
        // A header ends in "]" or has no "=" at all: "[a] ; note" opens section a, while "[x]=1"
        // is an entry. A repeated header continues the earlier section.
        if (const size_t close = bare.rfind(']');
            bare.front() == '[' && close != bare.npos && (close + 1 == bare.size() || bare.find('=') == bare.npos)) {
            section = &NeedSection(bare.substr(1, close - 1));
        } else if (!section) {
            FPreamble.push_back(std::move(line));
        } else {
            if (const size_t equals = bare.find('='); equals != bare.npos && bare.front() != ';') {
                // Runs before the push, when the size is still the index that this line will get.
                // Comments and later duplicates are kept as lines but not indexed.
                section->LineOfKey.try_emplace(Folded(bare.substr(0, equals)), section->Lines.size());
            }
            section->Lines.push_back(std::move(line));
        }
    }
}

std::string TIniText::Text() const {
    std::string text = JoinLines(FPreamble);
    for (const Section& section : FSections) text += '[' + section.Name + "]\r\n" + JoinLines(section.Lines) + "\r\n";
    return text;
}

std::vector<std::string> TIniText::SectionNames() const {
    std::vector<std::string> names;
    for (const Section& section : FSections) names.push_back(section.Name);
    return names;
}

void TIniText::EraseSection(std::string_view section) {
    const auto erased = FSectionOfName.extract(Folded(section));
    if (!erased) return;
    FSections.erase(FSections.begin() + static_cast<std::ptrdiff_t>(erased.mapped()));
    // Sections behind the erased one move down by one: after erasing index 1, index 2 becomes 1.
    for (auto& [name, index] : FSectionOfName) index -= index > erased.mapped();
}

// Adds the section at the end if it is new. The reference holds only until a section is added or
// erased.
TIniText::Section& TIniText::NeedSection(std::string_view name) {
    const auto [entry, isNew] = FSectionOfName.try_emplace(Folded(name), FSections.size());
    if (isNew) FSections.push_back({Trim(name), {}, {}});
    return FSections[entry->second];
}

std::string TIniText::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
    if (const auto named = FSectionOfName.find(Folded(section)); named != FSectionOfName.end()) {
        const Section& found = FSections[named->second];
        if (const auto entry = found.LineOfKey.find(Folded(key)); entry != found.LineOfKey.end()) {
            const std::string& line = found.Lines[entry->second];
            // Cuts at the first "=", so a value may contain more of them.
            return Trim(line.substr(line.find('=') + 1));
        }
    }
    return std::string(fallback);
}

int TIniText::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
    return ParseInt(ReadString(section, key, "")).value_or(fallback);
}

bool TIniText::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    // The fallback passes through as 0 or 1, and any number but 0 counts as true.
    return ReadInteger(section, key, fallback) != 0;
}

double TIniText::ReadFloat(std::string_view section, std::string_view key, double fallback) const {
    // "1,5" is read as 1.5.
    return ParseFloat(ReplaceAll(ReadString(section, key, ""), ",", "."), '.').value_or(fallback);
}

void TIniText::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Section& target = NeedSection(OneLine(section));
    const auto [entry, isNew] = target.LineOfKey.try_emplace(Folded(key), target.Lines.size());
    // Makes the line that the new index already points to. An existing entry is replaced in place,
    // including the spelling of its key.
    if (isNew) target.Lines.emplace_back();
    target.Lines[entry->second] = OneLine(key) + '=' + OneLine(value);
}

void TIniText::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

void TIniText::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteInteger(section, key, value);
}

void TIniText::WriteFloat(std::string_view section, std::string_view key, double value) {
    WriteString(section, key, FloatToStr(value));
}

}  // namespace kelo
