// The collector's two ways of reading a selection that is not empty. Both append to `data`, and throw on failure.
#pragma once

#include <functional>

#include "host/ShapeData.h"

namespace kelo {

struct CollectOptions {
    bool CollectQuiet = false, CollectLengths = false, CollectGeometry = false;
    bool CollectSpare = false, CollectJitter = false;
};

using CollectProgress = std::function<void(int percent)>;

// All items or none.
void CollectViaAutomation(TShapeData& data, const CollectOptions& options, const CollectProgress& progress);

void CollectViaFile(TShapeData& data, const CollectProgress& progress);

}  // namespace kelo
