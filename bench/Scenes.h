// Input that several benchmarks share.
#pragma once

#include <random>

#include "shapes/ShapesClass.h"

namespace kelo::bench {

// Small circles and squares on a sheet that grows with their number, so that the density stays the same. Every fourth
// is a hole in the one before it.
inline std::vector<TKeloOnePath> ScatteredPaths(int count) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> onSheet(0, 30 * std::sqrt(count));
    std::vector<TKeloOnePath> paths(count);
    TNodeSimple center;
    for (int i = 0; i < count; ++i) {
        const bool hole = i % 4 == 3;
        if (!hole) center = {onSheet(random), onSheet(random)};
        if (i % 2 == 1) {
            paths[i].CreatePathCircle(center, hole ? 2 : 5);
        } else {
            paths[i].CreatePathRectangle(BoxBetween(center - TNodeSimple{4, 4}, center + TNodeSimple{4, 4}));
        }
    }
    return paths;
}

// One shape for each path.
inline TKeloShapes ShapesOf(const std::vector<TKeloOnePath>& paths) {
    TKeloShapes shapes;
    for (const TKeloOnePath& path : paths) shapes.AddShapeFromPath(path);
    return shapes;
}

}  // namespace kelo::bench
