// "Smooth edge" and "Sharp edge": strips of thick material, with a milled zone or a line at every bend.
#pragma once

#include "tools/strips/edge_roll/EdgeRoll2021Var.h"

namespace kelo::edge_roll {

// Replaces the results by one row of strips for each path, in a block below the source. With `sharpCorner` every bend
// ends its strip. Runs that cannot be made are kept, and get a cross in ProblemSegments. False, with the results left
// empty, when they would take more than kMostResultBytes.
bool BuildEdgeRollM1(TEdgeRollVars& vars, bool sharpCorner);

}  // namespace kelo::edge_roll
