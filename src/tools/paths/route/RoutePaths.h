// What the route optimizer does to the paths apart from ordering them: splitting, start nodes and directions.
// Throughout the tool every shape has a path and every path a segment, as the selection reader delivers them.
#pragma once

#include "shapes/ShapesClass.h"
#include "tools/paths/route/RouteParameters.h"

namespace kelo::route {

// One shape for each path, in the colour of the shape that it came from.
TKeloShapes SplitIntoPaths(const TKeloShapes& shapes);

// 0, 1, ... for every shape.
std::vector<int> OwnOrder(const TKeloShapes& shapes);

TNodeSimple CornerOf(const TRectDbl& box, Corner corner);

// Where the tool enters and leaves a shape.
TNodeSimple StartPoint(const TKeloOneShape& shape, bool useCenter = false);
TNodeSimple EndPoint(const TKeloOneShape& shape, bool useCenter = false);

// If the parameters name a corner, every closed path starts at its node nearest to that corner of its own box.
void ChangeFirstPointToCorner(TKeloShapes& shapes, const RouteParameters& params);

// Turns every closed path by the number of closed paths, of any shape, that lie around it.
void ChangeCurveDirections(TKeloShapes& shapes, CurveDirection direction);

}  // namespace kelo::route
