// The record-based collector: reads the host's selection into `ShapeData` behind a progress window.
#pragma once

#include "host/ShapeData.h"

namespace kelo {

// Holds the last collection, and its references to the host's items, until the next one or the library's unloading.
extern TShapeData& ShapeData;

// Kept for all later collections. `quiet`: no message about an empty selection. `lengths`: ask the host for each path's
// length. `geometry`: read the nodes. `jitter`: add up to 0.00999 mm to every coordinate. `spare` changes nothing.
void SetCollectOptions(bool quiet, bool lengths, bool geometry, bool spare, bool jitter);

// Item by item, or by having the host save a copy of the selection. The file tells nothing but the nodes.
constexpr int kCollectViaAutomation = 1, kCollectViaFile = 2;

// Any other mode collects nothing. When the host fails, the records are empty and no message is shown. A coordinate
// that is not a finite number refuses the whole selection: the records are empty, the user is told, and the result is
// false.
bool CollectShapes(int mode);

// Those of ShapeData.h, on `ShapeData`.
void PrepareShapeData(int recDivMaxLev, double tolerance);
bool PointInShape(int shapeIndex, int sbpIndex, double x, double y);

// How a tool begins: collects and prepares the selection, and tells the user when it is empty or refused (false) or
// holds objects that are not paths.
bool CollectForTool();

// For the library's unloading. At process exit the host is already gone, and its items are left alone.
void ReleaseShapeData();

}  // namespace kelo
