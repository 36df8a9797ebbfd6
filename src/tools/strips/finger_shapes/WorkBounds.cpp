#include "tools/strips/finger_shapes/WorkBounds.h"

#include <algorithm>

#include "tools/strips/finger_shapes/FingerLayout.h"

namespace kelo::finger_shapes {
namespace {

// A run that ends at a convex corner may be laid out a second time, with the sheet's thickness kept free at its end.
PeriodCount MostPeriodsOfEitherLayout(Run& run, const JointParams& params) {
    PeriodCount most = MostPeriods(run, params);
    if (run.End.Turn < 0 && run.End.Allowance < params.MaterialWidth) {
        run.End.Allowance = params.MaterialWidth;
        const PeriodCount again = MostPeriods(run, params);
        most = {std::max(most.All, again.All), std::max(most.Curved, again.Curved)};
    }
    return most;
}

// Slot lines alternate between dashes inset at both ends and one dash more that reaches both edges.
double DashesPerCurvedPeriod(const JointParams& params) {
    return params.Slots ? 2.0 * params.SplineCount * (2 * params.DashCount + 1) : 0;
}

// A box that reaches past kFarAway keeps that for its nearer side.
bool WithinReach(const TRectDbl& box) {
    return -kFarthest <= box.Left && box.Right <= kFarthest && -kFarthest <= box.Bottom && box.Top <= kFarthest;
}

}  // namespace

JointWork CountJointWork(const TKeloShapes& faces, const JointParams& params) {
    JointWork work;
    for (const TKeloOneShape& face : faces.Shapes()) {
        for (const TKeloOnePath& outline : face.Curve.Paths()) {
            work.Nodes += outline.SegmentCount();
            for (Run& run : SplitIntoRuns(outline, params)) {
                const PeriodCount periods = MostPeriodsOfEitherLayout(run, params);
                work.Fingers += periods.All;
                work.SlotDashes += periods.Curved * DashesPerCurvedPeriod(params);
            }
        }
    }
    return work;
}

double FingerBound(double nodes) {
    return std::min(kFingersOfFewNodes + kFingersPerNode * nodes, kMostFingers);
}

std::optional<std::string_view> RefuseOversizedWork(const TKeloShapes& faces, const JointParams& params) {
    for (const TKeloOneShape& face : faces.Shapes()) {
        for (const TKeloOnePath& outline : face.Curve.Paths()) {
            if (outline.SegmentCount() > 0 && !WithinReach(outline.BoundBox())) return kTooFar;
        }
    }
    const JointWork work = CountJointWork(faces, params);
    const double fingers = FingerBound(work.Nodes);
    if (work.Fingers > fingers) return kTooManyFingers;
    if (work.SlotDashes > fingers * kSlotDashesPerFinger) return kTooManySlotDashes;
    return std::nullopt;
}

}  // namespace kelo::finger_shapes
