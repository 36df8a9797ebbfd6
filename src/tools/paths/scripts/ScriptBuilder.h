// Turns a script into shapes: once, or many times from a table of option values. Errors are thrown as ECalc.
#pragma once

#include "tools/paths/scripts/ScriptText.h"

namespace kelo::scripts {

// Appends one shape per path and circle; after an error those made so far stay.
void BuildShapesFromScript(const Lines& script, const Options& options, double unitLength, TKeloShapes& shapes);

// The table's first row: the options' values and one copy, separated by tabs.
std::string DefaultTableRow(const Options& options);

// The copies of all rows in lines from left to right, 100 mm apart and centred on the origin. A row that does not hold
// one value per option and then a number of copies is skipped.
TKeloShapes BuildTableLayout(const Lines& script, Options options, double unitLength, const Lines& table);

}  // namespace kelo::scripts
