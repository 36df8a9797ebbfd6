// Regroups a selection into faces.
#pragma once

#include "shapes/ShapesClass.h"

namespace kelo::finger_shapes {

// Of each selected shape, one shape for every open path, then one for every outer contour with its holes, the smallest
// first. With `lockOrder` the shapes stay as they are. The result is finely approximated.
TKeloShapes PrepareFingerJointShapes(TKeloShapes selection, bool lockOrder);

}  // namespace kelo::finger_shapes
