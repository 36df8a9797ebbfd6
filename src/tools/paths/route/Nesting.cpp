/*
 * Counts for each shape how many closed shapes hold its first node, and links the shapes that lie
 * one level apart. A box index over all shapes narrows down the candidates, and an exact test
 * against the curve decides. Children takes the result of NestDepths and asks Containers again for
 * each nested shape.
 */
#include "tools/paths/route/Nesting.h"

#include "tools/paths/route/RoutePaths.h"

namespace kelo::route {
namespace {

bool StartsClosed(const TKeloOneShape& shape) {
    return shape.Curve.Path(0).Closed();
}

std::vector<TRectDbl> BoxesOf(const TKeloShapes& shapes) {
    std::vector<TRectDbl> boxes;
    for (const TKeloOneShape& shape : shapes.Shapes()) boxes.push_back(shape.BoundBox());
    return boxes;
}

}  // namespace

Nesting::Nesting(const TKeloShapes& shapes) : FShapes(shapes), FIndex(BoxesOf(shapes)) {}

std::vector<int> Nesting::Containers(int shape) const {
    const TNodeSimple node = StartPoint(FShapes.Shape(shape));
    std::vector<int> containers;
    FIndex.ForEachContaining(node, [&](int other) { containers.push_back(other); });
    std::erase_if(containers, [&](int other) {
        const TKeloOneShape& around = FShapes.Shape(other);
        // A shape's own box can hold its first node too, so the shape itself is dropped here; the
        // costlier curve test comes last.
        return other == shape || !StartsClosed(around) || !around.Curve.IsPointInsideCurve(node);
    });
    return containers;
}

std::vector<int> Nesting::NestDepths() const {
    std::vector<int> depths(FShapes.ShapeCount());
    for (int shape = 0; shape < FShapes.ShapeCount(); ++shape) {
        // An open shape keeps its 0 even inside others, so Children gives it no parent.
        if (StartsClosed(FShapes.Shape(shape))) depths[shape] = static_cast<int>(Containers(shape).size());
    }
    return depths;
}

// The containers are found again, not kept: for concentric contours their lists would grow with the square.
std::vector<std::vector<int>> Nesting::Children(std::span<const int> nestDepth) const {
    std::vector<std::vector<int>> children(FShapes.ShapeCount());
    for (int shape = 0; shape < FShapes.ShapeCount(); ++shape) {
        if (nestDepth[shape] == 0) continue;
        for (const int parent : Containers(shape)) {
            // With A around B around C the depths are 0, 1 and 2. C lies in A and B, but 1 + 1 ==
            // 2 holds for B alone, so C goes to B.
            if (nestDepth[parent] + 1 == nestDepth[shape]) children[parent].push_back(shape);
        }
    }
    return children;
}

}  // namespace kelo::route
