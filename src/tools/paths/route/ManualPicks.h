// The order that the user picks by hand. It always refers to the selection split into single paths.
#pragma once

#include "shapes/ShapesClass.h"
#include "tools/paths/route/RouteParameters.h"

namespace kelo::route {

struct ManualPicks {
    explicit ManualPicks(int pathCount) : ManualFree(pathCount, true) {}

    // Picks the first free path that passes nearer than `radius`; a closed one brings its whole family along if the
    // sequence keeps families. False when there is none.
    bool PickAt(const TKeloShapes& paths, TNodeSimple point, double radius, Sequence sequence);

    // The picked paths, then the others.
    std::vector<int> Route() const;

    std::vector<int> ManualOrder;
    std::vector<bool> ManualFree;  // by path
};

}  // namespace kelo::route
