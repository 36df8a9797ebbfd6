// The geometry of the hot wire, which cannot be lifted: contours are joined by bridges that it runs there and back.
#pragma once

#include "shapes/ShapesClass.h"

namespace kelo::hot_wire {

struct THotWirePick {
    int Shape = 0, Path = 0;
    int Node = 0;          // the one nearest to Point
    TNodeSimple Point;     // under the mouse
    double Tolerance = 0;  // so near to the node, the pick means the node
};

// In the order of the menu.
enum class HelperSide { Left, Top, Right, Bottom };

bool AllPathsClosed(const TKeloShapes& shapes);

// Turns outer contours clockwise and holes counter-clockwise, and appends a point outside each corner of the selection,
// from which the wire can enter the block. Returns the box of the selection without those.
TRectDbl PrepareHotWireShapes(TKeloShapes& shapes);

// A hair-thin rectangle along one side of the selection, for a way in at any place there.
TRectDbl HelperBox(const TRectDbl& selectionBox, HelperSide side);

// The path of this shape, and the node of that path, nearest to the point.
THotWirePick PickOnShape(const TKeloShapes& shapes, int shape, TNodeSimple point, double tolerance);

const TKeloOnePath& PickedPath(const TKeloShapes& shapes, const THotWirePick& pick);
TNodeSimple PickedNode(const TKeloShapes& shapes, const THotWirePick& pick);

// Replaces two paths by one that runs round the source, across, round the target and back. Unless `shapeNodesOnly`,
// a pick away from its node gets a new one. The source's shape moves to the end of the set, followed by what is left
// of the target's. Returns the source pick as it reads on the joined path.
THotWirePick JoinPathsAtPickedNodes(TKeloShapes& shapes, const THotWirePick& source, const THotWirePick& target,
                                    bool shapeNodesOnly);

}  // namespace kelo::hot_wire
