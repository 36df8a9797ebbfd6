// Reads the paths of a legacy, PostScript-based .ai file into the collector's records.
#pragma once

#include <functional>
#include <string_view>

#include "host/ShapeData.h"

namespace kelo {

// Appends an item for each path, compound path or outermost group on a visible layer. Only Bezier and Closed are set.
// Whatever cannot be understood is passed over. `progress` is told each new value from 1 to 70.
void ReadAI(std::string_view bytes, TShapeData& data, const std::function<void(int percent)>& progress = {});

}  // namespace kelo
