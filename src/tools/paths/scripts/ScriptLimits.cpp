/*
 * Refuses a script that is too large to work with, by an EScriptLimit that gives the limit. The
 * full check counts bytes, lines and characters first and splits the script into sections only
 * when these pass; nesting, options and the table row come after. The byte and line checks take
 * plain counts, so they can also run before the lines exist.
 */
#include "tools/paths/scripts/ScriptLimits.h"

#include <algorithm>

#include "tools/paths/scripts/ScriptBuilder.h"

namespace kelo::scripts {

namespace {

constexpr char kOptionTag[] = "<option>";

// Of UTF-8 text: every byte that does not continue a character.
std::int64_t CharacterCount(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx, so a letter stored as C3 A9 counts once.
    return std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

int NestingDepth(std::string_view row) {
    int depth = 0, deepest = 0;
    for (const char c : row) {
        // A closing parenthesis without an opening one is ignored and cannot offset a later one:
        // "())((" is 2 deep, not 1.
        depth += c == '(' ? 1 : c == ')' && depth > 0 ? -1 : 0;
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

// Rows that are not calculated may hold any number of parentheses. Of an option, just the row with
// its value counts.
bool IsEvaluated(const Section& section, const std::string& row) {
    if (section.Tag == kPathTag || section.Tag == kCircleTag || section.Tag == kColorSetTag) return true;
    const std::optional<KeyText> split = section.Tag == kOptionTag ? SplitKeyRow(row) : std::nullopt;
    return split && split->Key == "value";
}

}  // namespace

std::string LineName(std::size_t index) {
    return "Line " + std::to_string(index + 1) + " of the script";
}

void RequireScriptBytes(std::int64_t bytes) {
    if (bytes > kLargestScriptBytes) {
        throw EScriptLimit("The script is too large: " + std::to_string(bytes) + " bytes, more than " +
                           std::to_string(kLargestScriptBytes) + ".");
    }
}

void RequireScriptLines(std::int64_t lines) {
    if (lines > kMostScriptLines) {
        throw EScriptLimit("The script is too long: " + std::to_string(lines) + " lines, more than " +
                           std::to_string(kMostScriptLines) + ".");
    }
}

void RequireWorkableScript(const Lines& script) {
    std::int64_t bytes = 0;
    // Two bytes beyond the text make empty lines count as well: ten of them are 20 bytes.
    for (const std::string& line : script) bytes += std::ssize(line) + 2;
    RequireScriptBytes(bytes);
    RequireScriptLines(std::ssize(script));
    for (std::size_t number = 0; number < script.size(); ++number) {
        if (const std::int64_t length = CharacterCount(script[number]); length > kLongestScriptLine) {
            throw EScriptLimit(LineName(number) + " is too long: " + std::to_string(length) +
                               " characters, more than " + std::to_string(kLongestScriptLine) + ".");
        }
    }

    const std::vector<Section> sections = SplitSections(script);
    for (const Section& section : sections) {
        for (std::size_t row = 0; row < section.Rows.size(); ++row) {
            // The calculator has the same limit, but here the message can name the line; 100
            // levels pass and 101 do not.
            if (IsEvaluated(section, section.Rows[row]) && NestingDepth(section.Rows[row]) > kDeepestNesting) {
                throw EScriptLimit(LineName(section.RowLines[row]) + " nests parentheses more than " +
                                   std::to_string(kDeepestNesting) + " deep.");
            }
        }
    }
    const auto options =
        std::ranges::count_if(sections, [](const Section& s) { return s.Tag == kOptionTag && s.Closed; });
    if (options > kMostOptions) {
        throw EScriptLimit("The script has too many options: " + std::to_string(options) + ", more than " +
                           std::to_string(kMostOptions) + ".");
    }
    // Measures the row as the table would show it, with separators and the count: values of 3 and
    // 2 characters make 3 + 1 + 2 + 1 + 1 = 8.
    if (const std::int64_t row = CharacterCount(DefaultTableRow(ParseScriptOptions(script))); row > kLongestTableRow) {
        throw EScriptLimit("The values of the options are too long for the table: " + std::to_string(row) +
                           " characters together, more than " + std::to_string(kLongestTableRow) + ".");
    }
}

}  // namespace kelo::scripts
