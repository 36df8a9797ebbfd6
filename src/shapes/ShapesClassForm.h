// Reads the selection behind a small "Wait..." window, since a large one takes a while.
#pragma once

#include "shapes/ShapesClass.h"

namespace kelo {

// As TKeloShapes::CollectDataFromSelection, but a selection that cannot be had just leaves the set as it was.
void CollectSelectionWaiting(TKeloShapes& shapes, bool leaveConvertedToCurves, bool ignoreClipped);
void CollectSelectionWaitingDefault(TKeloShapes& shapes);

}  // namespace kelo
