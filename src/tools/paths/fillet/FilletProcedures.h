// The fillet's settings, and the run that replaces the collected items by rounded ones in the document.
#pragma once

#include <string>

#include "host/ShapeData.h"

namespace kelo::fillet {

constexpr char kFilletSection[] = "Main";
std::string FilletSettingsFile();

// Named after their keys. The angle and the factor have no control: they are set in the file by hand.
struct FilletSettings {
    int nnThreshAngle = 170;
    double nnTubeRoundD = 20;  // the radius
    int nnTubeRoundV = 0;      // the method
    bool nnTubeRoundForce = false;
    int nnTubeRoundFactor = 3;
};

FilletSettings LoadFilletSettings();

// A failure is shown and ends the run; the item in hand then stays as it was.
void RunFillet(const TShapeData& data, const FilletSettings& settings);

}  // namespace kelo::fillet
