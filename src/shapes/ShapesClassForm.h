// Reads the selection behind a small "Wait..." window, since a large one takes a while.
#pragma once

#include "shapes/ShapesClass.h"

namespace kelo {

// As TKeloShapes::CollectDataFromSelection, but a host that fails before the items are read leaves the set as it was
// and is reported once. The result is false wherever the user has been told why, so that the tool adds no message of
// its own.
bool CollectSelectionWaiting(TKeloShapes& shapes, bool leaveConvertedToCurves, bool ignoreClipped);
bool CollectSelectionWaitingDefault(TKeloShapes& shapes);

}  // namespace kelo
