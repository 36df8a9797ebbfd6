// Which shapes lie around a point. Only a shape whose first path is closed holds anything.
#pragma once

#include "geometry/BoxIndex.h"
#include "shapes/ShapesClass.h"

namespace kelo::route {

class Nesting {
public:
    // Keeps looking at the shapes.
    explicit Nesting(const TKeloShapes& shapes);

    // The other shapes that hold this one's first node, in no particular order.
    std::vector<int> Containers(int shape) const;

    // For each shape the number of its containers; 0 when its own first path is open.
    std::vector<int> NestDepths() const;
    // For each shape those that it holds and that lie one level deeper, ascending.
    std::vector<std::vector<int>> Children(std::span<const int> nestDepth) const;

private:
    const TKeloShapes& FShapes;
    const BoxIndex FIndex;
};

}  // namespace kelo::route
