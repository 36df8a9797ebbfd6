// One segment: making, approximating, transforming and measuring it.
#include <algorithm>

#include "geometry/Flatten.h"
#include "shapes/ShapesClass.h"

namespace kelo {
namespace {

// In radians. Below it the sine in MakeARC nears zero and the radius would grow without bound, so
// the arc becomes a line.
constexpr double kStraightSweep = 1e-5;

// Changes the four nodes in place and nothing else. The approximation is then out of date, so
// callers must measure again or mark it as not made.
template <typename Map>
void MapNodes(TKeloOneSegment& segment, Map map) {
    for (TNodeSimple* node :
         {&segment.StartNode, &segment.StartControlNode, &segment.EndControlNode, &segment.EndNode}) {
        *node = map(*node);
    }
}

void SetNodes(TKeloOneSegment& segment, const CubicBezier& nodes) {
    segment.StartNode = nodes.Start;
    segment.StartControlNode = nodes.StartControl;
    segment.EndControlNode = nodes.EndControl;
    segment.EndNode = nodes.End;
}

TKeloOneSegment CurveThrough(const CubicBezier& nodes) {
    return CurveSegment(nodes.Start, nodes.StartControl, nodes.EndControl, nodes.End);
}

}  // namespace

// The control nodes sit at the middle but play no part in approximating a line. The length is
// exact, so the approximation can wait.
void TKeloOneSegment::MakeLine(TNodeSimple start, TNodeSimple end) {
    Type_ = SegmentTypeLine;
    StartNodeType = EndNodeType = 0;
    SetNodes(*this, {start, Midpoint(start, end), Midpoint(start, end), end});
    FSegmentApproximationWasMade = false;
    FLengthFromCDR = PointDistance(start, end);
}

void TKeloOneSegment::MakeCurve(TNodeSimple start, TNodeSimple startControl, TNodeSimple endControl, TNodeSimple end) {
    Type_ = SegmentTypeCurve;
    StartNodeType = EndNodeType = 1;
    SetNodes(*this, {start, startControl, endControl, end});
    Remeasure();
}

// `alpha` is the sweep in radians, positive for counterclockwise. From (1, 0) to (0, 1) with
// 90_deg, half the chord is 0.707, the radius 0.707 / sin 45° = 1 and the centre (0, 0); the
// handles are 4 / 3 * tan 22.5° = 0.552 long, which puts the control nodes at (1, 0.552) and
// (0.552, 1).
void TKeloOneSegment::MakeARC(TNodeSimple start, TNodeSimple end, double alpha) {
    if (std::abs(alpha) < kStraightSweep) {
        Type_ = SegmentTypeLine;
        StartNodeType = EndNodeType = 1;
        SetNodes(*this, {start, start, end, end});
        Remeasure();
        return;
    }
    const double sense = alpha >= 0 ? 1 : -1;
    // One curve covers at most a quarter turn. A larger sweep is drawn as a quarter turn over the
    // same chord.
    const double sweep = std::clamp(alpha, -90_deg, 90_deg);
    const double halfChord = PointDistance(start, end) / 2;
    // Negative for a clockwise sweep. The square and std::abs below drop that sign, and `sense`
    // alone decides the side.
    const double radius = halfChord / std::sin(sweep / 2);
    const double toCenter = std::sqrt(radius * radius - halfChord * halfChord);
    const TNodeSimple center = Step(Midpoint(start, end), toCenter, VectorAngle(start, end) + sense * 90_deg);
    const double handle = sense * std::abs(radius * 4 / 3 * std::tan(sweep / 4));
    MakeCurve(start, Step(start, handle, VectorAngle(center, start) + 90_deg),
              Step(end, handle, VectorAngle(center, end) - 90_deg), end);
}

void TKeloOneSegment::ApproximateSegment(int recDivMaxLev, double tolerance) const {
    FSegmentApproximationWasMade = true;
    FApproxNode.clear();
    FApproxNode.reserve(2);
    FApproxNode.push_back(StartNode);
    if (!IsLine()) {
        // Only the points between the ends come from the ToGrid values. Both ends are stored
        // exactly, so neighbouring segments still meet in the same point.
        FlattenBezier({ToGrid(StartNode), ToGrid(StartControlNode), ToGrid(EndControlNode), ToGrid(EndNode)},
                      {recDivMaxLev, tolerance}, FApproxNode);
    }
    FApproxNode.push_back(EndNode);
    // Length and box are those of the points between which straight edges run, not of the true
    // curve.
    FApproxLength = PolylineLength(FApproxNode);
    FSegmentBoundBox = PolylineBox(FApproxNode);
}

// To be called once the nodes are final; it also replaces the length read or computed earlier.
void TKeloOneSegment::Remeasure() {
    ApproximateSegment();
    FLengthFromCDR = FApproxLength;
}

// An item out of range gives the first point, and a segment not yet approximated gives a default
// node.
TNodeSimple TKeloOneSegment::ApproxNode(int item) const {
    if (0 <= item && item < ApproxNodeCount()) return FApproxNode[item];
    return FApproxNode.empty() ? TNodeSimple{} : FApproxNode.front();
}

// Length and box are not renewed here, and an item out of range is ignored.
void TKeloOneSegment::SetApproxNode(int item, TNodeSimple node) {
    if (0 <= item && item < ApproxNodeCount()) FApproxNode[item] = node;
}

void TKeloOneSegment::Move(TNodeSimple offset) {
    MapNodes(*this, [&](TNodeSimple node) { return node + offset; });
    Remeasure();
}

void TKeloOneSegment::Flip(TNodeSimple center, FlipDirection direction) {
    MapNodes(*this, [&](TNodeSimple node) {
        // Mirrors across the centre: with center.X = 5, X = 7 becomes 5 - (7 - 5) = 3.
        if (direction == FlipDirection::LeftRight) node.X = center.X - (node.X - center.X);
        if (direction == FlipDirection::UpDown) node.Y = center.Y - (node.Y - center.Y);
        return node;
    });
    Remeasure();
}

void TKeloOneSegment::Rotate(TNodeSimple center, double alpha) {
    MapNodes(*this, [&](TNodeSimple node) { return RotatePoint(center, node, alpha); });
    Remeasure();
}

// `relativeOffset` is a share of the length, from 0 to 1. On a curve equal steps of the parameter
// are not equal lengths, so the share is first turned into a parameter.
TNodeSimple TKeloOneSegment::GetPointPosition(double relativeOffset) const {
    const double fraction = std::clamp(relativeOffset, 0.0, 1.0);
    return IsLine() ? Lerp(StartNode, EndNode, fraction) : Bezier().PointAt(Bezier().ParameterAtLength(fraction));
}

// The two parts share the break point exactly. They are new segments: curve parts come back
// approximated, line parts do not.
std::pair<TKeloOneSegment, TKeloOneSegment> TKeloOneSegment::BreakAtPoint(double relativeOffset) const {
    if (IsLine()) {
        const TNodeSimple point = GetPointPosition(relativeOffset);
        return {LineSegment(StartNode, point), LineSegment(point, EndNode)};
    }
    const auto [before, after] = Bezier().SplitAt(Bezier().ParameterAtLength(std::clamp(relativeOffset, 0.0, 1.0)));
    return {CurveThrough(before), CurveThrough(after)};
}

double TKeloOneSegment::GetDistanceToSegment(TNodeSimple point) const {
    // Without points the loop would find no edge and answer kFarAway.
    if (!Approximated()) ApproximateSegment();
    double shortest = kFarAway;
    for (int i = 1; i < ApproxNodeCount(); ++i) {
        shortest = std::min(shortest, NearestOnEdge(FApproxNode[i - 1], FApproxNode[i], point).Distance);
    }
    return shortest;
}

TKeloOneSegment TKeloOneSegment::GetCopy() const {
    TKeloOneSegment copy = *this;
    copy.Tag = 0;
    return copy;
}

// Assigning a new array drops the copied points; the length and box of the old approximation
// remain.
TKeloOneSegment TKeloOneSegment::GetCopyBeziers() const {
    TKeloOneSegment copy = *this;
    copy.FSegmentApproximationWasMade = false;
    copy.FApproxNode = TNodeSimpleArr();
    return copy;
}

TKeloOneSegment LineSegment(TNodeSimple start, TNodeSimple end) {
    TKeloOneSegment segment;
    segment.MakeLine(start, end);
    return segment;
}

TKeloOneSegment CurveSegment(TNodeSimple start, TNodeSimple startControl, TNodeSimple endControl, TNodeSimple end) {
    TKeloOneSegment segment;
    segment.MakeCurve(start, startControl, endControl, end);
    return segment;
}

TKeloOneSegment ArcSegment(TNodeSimple start, TNodeSimple end, double alpha) {
    TKeloOneSegment segment;
    segment.MakeARC(start, end, alpha);
    return segment;
}

void CreateFromSegment(TKeloOneSegment& segment, const CubicBezier& hostPoints) {
    // A handle lying exactly on its anchor counts as no handle, and this is compared before
    // scaling can round. One handle apart from its anchor is enough for a curve; with none the
    // segment is a line.
    segment.StartNodeType = hostPoints.Start != hostPoints.StartControl;
    segment.EndNodeType = hostPoints.End != hostPoints.EndControl;
    segment.Type_ = segment.StartNodeType || segment.EndNodeType ? SegmentTypeCurve : SegmentTypeLine;
    segment.SetApproximated(false);
    SetNodes(segment, hostPoints);
    // From the host's unit to the model's; NodeOf divides by the same factor on the way back.
    MapNodes(segment, [](TNodeSimple node) { return node * UnitFactor; });
}

}  // namespace kelo
