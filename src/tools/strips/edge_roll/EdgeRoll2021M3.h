// "Without material thickness": strips of thin sheet, exactly as long as their outlines, with flanges and legends.
#pragma once

#include "tools/strips/edge_roll/EdgeRoll2021Var.h"

namespace kelo::edge_roll {

// Replaces the results by one strip for each path, stacked downwards from below the source. It leaves the source's
// segments approximated more finely.
void BuildEdgeRollM3(TEdgeRollVars& vars);

}  // namespace kelo::edge_roll
