// The options of the joints between a face and the strips that are bent along its outlines.
#pragma once

namespace kelo::finger_shapes {

// Strips are as long as the curves that they follow, so this tool approximates more finely than the others.
constexpr int kFineLevel = 8;

// Lengths come through the host's points, yet a side of 120 mm must get the same fingers as the one opposite.
constexpr double kRoundingError = 1e-9;

// The defaults are the dialog's.
struct JointParams {
    double MaterialWidth = 4;
    double Depth = 50;  // of a strip, fingers included
    bool LockDepth = true;

    bool Slots = true;
    int SplineCount = 2;  // slot lines in a quarter of a period
    int DashCount = 1;
    double DashBetween = 1;

    bool Fingers = true;
    double MinFinger = 10, MaxFinger = 20;
    double Bending = 0;            // where a bend is measured: from 0 on its inner face to 1 on its outer face
    bool SeparateFingers = false;  // only together with Fingers

    double THAngle = 30;  // degrees; a vertex that turns by more is a corner
    bool ProcessCorners = true;
    bool Legend = false;

    bool Valid() const { return MinFinger <= MaxFinger && 2 * MaterialWidth < Depth; }
    bool MakesPieces() const { return Fingers && SeparateFingers; }
    double LeastPeriod() const { return 2 * MinFinger; }
};

}  // namespace kelo::finger_shapes
