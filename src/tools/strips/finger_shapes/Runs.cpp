/*
 * Cuts an outline where its direction changes by more than THAngle and records how the material
 * turns there. Both runs at a corner get the same RunEnd, and on a closed outline the first run's
 * start and the last run's end share that of the closing node.
 */
#include "tools/strips/finger_shapes/Runs.h"

#include "shapes/Contours.h"

namespace kelo::finger_shapes {
namespace {

constexpr double kWidestRightAngle = 91_deg, kWidestConvexCorner = 175_deg;
constexpr double kAllowanceFactor = 4;

int SideOf(const TKeloOnePath& outline) {
    // A hole has its material on the other side for the same direction of travel, so the test is
    // reversed. Zero area gives 1.
    return (outline.Type_ == PathTypeHole ? outline.Area() > 0 : outline.Area() < 0) ? -1 : 1;
}

// `angle` lies between the two edges, and is positive where the material's corner is convex.
double TurnFactor(double angle) {
    // An angle of 120 degrees gives -0.87 here; further down 60 gives -1, -90 gives 1, and both
    // 178 and -120 give 0.
    if (90_deg < angle && angle <= kWidestConvexCorner) return -std::sin(angle);
    if (angle == 0 || std::abs(angle) > kWidestRightAngle) return 0;
    return angle > 0 ? -1 : 1;
}

double CornerAllowance(double angle, const JointParams& params) {
    if (!params.ProcessCorners || angle <= 0 || angle >= 90_deg) return 0;
    // With 4 mm at 30 degrees this is (8 - 4) * 4 = 16. It shrinks to nothing towards a right
    // angle.
    return (params.MaterialWidth / std::sin(angle) - params.MaterialWidth) * kAllowanceFactor;
}

double VertexAngle(const TKeloOneSegment& incoming, const TKeloOneSegment& outgoing) {
    return AngleAtVertex(incoming.EndDirectionPoint(), incoming.EndNode, outgoing.StartDirectionPoint());
}

}  // namespace

double TurnBetween(const TKeloOneSegment& incoming, const TKeloOneSegment& outgoing) {
    return std::remainder(outgoing.StartDirection() - incoming.EndDirection(), 360_deg);
}

std::vector<Run> SplitIntoRuns(const TKeloOnePath& outline, const JointParams& params) {
    const int side = SideOf(outline);
    TKeloOnePath merged = outline;
    MergeDoubledNodes(merged);
    const auto segments = merged.Segments();
    if (segments.empty()) return {};
    const auto meeting = [&](const TKeloOneSegment& incoming, const TKeloOneSegment& outgoing) {
        const double angle = VertexAngle(incoming, outgoing) * side;
        return RunEnd{TurnFactor(angle), CornerAllowance(angle, params)};
    };
    const RunEnd closing = outline.Closed() ? meeting(segments.back(), segments.front()) : RunEnd{};

    std::vector<Run> runs{{{}, side, closing, closing}};
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0 && std::abs(TurnBetween(segments[i - 1], segments[i])) > DegToRad(params.THAngle) + kRoundingError) {
            const RunEnd corner = runs.back().End = meeting(segments[i - 1], segments[i]);
            // The closing end is provisional: the next corner, if there is one, overwrites it.
            runs.push_back({{}, side, corner, closing});
        }
        runs.back().Path.AddSegment(segments[i]);
    }
    for (const Run& run : runs) run.Path.ApproximatePath(kFineLevel);
    return runs;
}

}  // namespace kelo::finger_shapes
