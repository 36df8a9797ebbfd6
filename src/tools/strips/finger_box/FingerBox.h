// The flat parts of a finger-jointed box, laid out around its bottom.
#pragma once

#include <optional>

#include "shapes/ShapesClass.h"
#include "tools/strips/finger_box/FingerEdge.h"

namespace kelo::finger_box {

// As the user enters them; the defaults are the dialog's.
struct BoxParams {
    double Width = 100, Height = 100;  // of the bottom
    double Depth = 100;                // the height of the walls
    bool InnerSize = false;
    double Thickness = 3;
    double FingerWidth = 20;  // the shortest period; below 1 the panels are butt-jointed
    int Dividers = 0;

    bool WithoutCover = false;  // wins over SlidingLid
    bool SlidingLid = false;
    double GrooveSize = 3;
    bool LidHole = false;
    double LidHoleSize = 30;

    bool CompensateTool = false;  // wins over Overcut and CompensateKerf
    double ToolDiameter = 1;
    ReliefDirection Relief = ReliefDirection::Down;
    bool AddLock = false;
    double LockSize = 0.1;
    bool Overcut = false;
    double OvercutSize = 0.1;
    bool CompensateKerf = false;
    double HalfKerf = 0;
};

constexpr TColor kCutColor = kRed, kGrooveColor = Rgb(0, 0, 1);

// With a sliding lid, first a shape of the grooves. Then one shape of all cuts: bottom, fitted lid, the left, right,
// front and back walls, each divider followed by its holes, the sliding lid and its hole. The shapes come without
// approximation. Nothing when a finger does not fit a side, the tool does not fit a slot, or the fingers are too many.
std::optional<TKeloShapes> BuildFingerJointBox(const BoxParams& params);

}  // namespace kelo::finger_box
