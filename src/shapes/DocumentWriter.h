// Puts the shape model into the current layer of the host's document.
#pragma once

#include "shapes/ShapesClass.h"

namespace kelo {

// TKeloShapes::CreateShapeInDocument for a caller that wants to know: true when every shape was written. Otherwise the
// user has been told why, and what was written before the failure stays in the document.
bool PlaceShapes(const TKeloShapes& shapes);

}  // namespace kelo
