// Decides into which pieces the paths of one collected item fall.
#pragma once

#include "host/ShapeData.h"

namespace kelo::divide {

// Indices of subpaths: an outer contour followed by its holes from the narrowest up, or one path alone.
using Piece = std::vector<int>;

// Holds every path of the prepared item once: the outer contours from the narrowest up, then the holes that none took.
std::vector<Piece> DivideItem(const TOneShapeData& item);

}  // namespace kelo::divide
