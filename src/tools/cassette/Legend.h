// Sizes as text in the chosen unit: for the legend on a face and for the caption on the preview.
#pragma once

#include <string>

#include "shapes/ShapesClass.h"

namespace kelo::cassette {

// `units` is an item index of the unit selector (TUnits).
std::string FormatLengthInUnits(double millimetres, int units);

// What follows "Shape size: " on the preview, such as "330 x 430 mm". It keeps its text over a build without a result.
class TShapeSizeCaption {
public:
    void Measure(const TKeloShapes& result, int units);
    const std::string& Text() const { return FText; }

private:
    std::string FText = "0 x 0";
};

}  // namespace kelo::cassette
