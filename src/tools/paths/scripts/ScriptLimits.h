// How large a script may be. The editor that shows a script slows down with every line and, on long lines, with their
// square, so a script is measured before it reaches the editor or the builder; what is too large is refused once, with
// a message that says what and where.
#pragma once

#include <cstdint>

#include "tools/paths/scripts/Calculator.h"
#include "tools/paths/scripts/ScriptText.h"

namespace kelo::scripts {

// Scripts written by hand are a few kilobytes; one written from a selection holds a row per node.
inline constexpr std::int64_t kLargestScriptBytes = 1'000'000;
inline constexpr std::int64_t kMostScriptLines = 50'000;
inline constexpr std::int64_t kLongestScriptLine = 1'000;  // characters
inline constexpr std::int64_t kMostOptions = 1'000;
// The table's first row holds every option's value.
inline constexpr std::int64_t kLongestTableRow = 10'000;
// Millimetres from the origin, in x and in y: past any sheet, and within the range of the shape model.
inline constexpr double kFarthestPoint = 100'000;

// A refusal for size, which leaves the script's file as it was.
class EScriptLimit : public ECalc {
public:
    using ECalc::ECalc;
};

// Throws EScriptLimit. For the size of a file before it is read.
void RequireScriptBytes(std::int64_t bytes);
// Throws EScriptLimit, and names the first line that is too long or nests too deep.
void RequireWorkableScript(const Lines& script);
// Throws EScriptLimit unless a script of that many lines could be shown.
void RequireScriptLines(std::int64_t lines);

// "Line 12 of the script", counted from 1 as the editor shows them.
std::string LineName(std::size_t index);

}  // namespace kelo::scripts
