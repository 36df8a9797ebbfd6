// The text of a script: its sections and options, and writing it anew. docs/script-language.md has the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shapes/ShapesClass.h"

namespace kelo::scripts {

using Lines = std::vector<std::string>;

inline constexpr char kPathTag[] = "<path>", kCircleTag[] = "<circle>", kColorSetTag[] = "<colorset>";

struct TOption {
    std::string Name, Caption, Value;
    bool operator==(const TOption&) const = default;
};
using Options = std::vector<TOption>;

struct Section {
    std::string Tag;
    Lines Rows{};                    // trimmed; lines of less than two characters are left out
    std::vector<size_t> RowLines{};  // where each row stands
    size_t FirstLine = 0;            // the tag's
    bool Closed = false;             // another section follows; only then does a section count
};
std::vector<Section> SplitSections(const Lines& script);

// Empty fields are kept. A field that opens with a double quote runs to the closing one; two in a row stand for one.
std::vector<std::string> SplitFields(std::string_view text, char delimiter);

// A row such as "caption=Hole (d=6)": the key, and the text after the first "=" that is not quoted.
struct KeyText {
    std::string Key, Text;
    bool AsWritten = false;  // the text holds an "=" and is the rest of the row itself, quotes and all
};
std::optional<KeyText> SplitKeyRow(std::string_view row);

// The text of the first "name" row of the information: of its sections, wherever they stand, and of the rows before
// any section, which a rewrite files under it.
std::optional<std::string> DisplayName(const Lines& script);

// A key that an option leaves out keeps the text of the option before it.
Options ParseScriptOptions(const Lines& script);

// The options as they now stand in the script, with the values that the user has changed in the list since they were
// `read` into it. Options are told apart by name, and those of one name by their order.
Options WithListedValues(Options current, const Options& read, const std::vector<std::string>& listed);

// A new head with the information's "name" row, if it has one, and the options, and then the script's geometry. What
// the head holds besides, such as other rows of the information, rows of an option that are no name, caption or value,
// and sections that nothing reads, is kept as the user wrote it. Without geometry the text stays as it is. Either way
// the script keeps its DisplayName.
Lines RewriteScript(const Lines& script, const Options& options);

// A script that redraws the shapes when it runs in the same unit.
Lines ScriptFromShapes(const TKeloShapes& shapes, const std::string& name, const Options& options, double unitLength);
std::string FormatScriptValue(double millimetres, double unitLength);

Lines ExampleScript();

}  // namespace kelo::scripts
