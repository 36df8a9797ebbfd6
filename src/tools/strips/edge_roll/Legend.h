// What is engraved on and beside the strips, so that the workshop knows where each belongs: small pictures and texts.
#pragma once

#include "tools/strips/edge_roll/EdgeRoll2021Var.h"

namespace kelo::edge_roll {

// Scales about the origin until the larger side of the box is `size`; a side below 1 mm counts as 1 mm.
void ScaleToSize(TKeloOneShape& shape, double size);

struct FacePicture {
    TKeloOneShape Shape;
    int MarkedPath = 0;  // the path for which it was made
};

// The contour that encloses a path (the letter, for a hole in it) with everything inside that, at this size.
FacePicture PictureOfFace(const TKeloOneShape& shape, int pathIndex, double size);

// "Turn=Right  Angle=90", for a corner angle.
std::string TurnText(double angle);
// "2 -  Length=100.0mm  Turn=Right  Angle=90"
std::string RunText(int run, double length, double endAngle, TUnits unit);

}  // namespace kelo::edge_roll
