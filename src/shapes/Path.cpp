// Making, editing, approximating and copying a path.
#include <algorithm>

#include "shapes/ShapesClass.h"

namespace kelo {
namespace {

// AddPoint takes a hit this close to a segment's end, measured along the approximation, as the
// existing node there, so no sliver segment is cut off.
constexpr double kSnapToNode = 0.01;

}  // namespace

// Item 0 is the start node, then each segment gives three: its two control nodes and its end node.
// Item 5 has (5 - 1) / 3 = 1 and (5 - 1) % 3 = 1, so it is the EndControlNode of segment 1. An
// item out of range gives the start node.
TNodeSimple TKeloOnePath::ArrayOfNodes(int item) const {
    if (item < 1 || item >= ArrayOfNodesCount()) return StartNode();
    const TKeloOneSegment& segment = FSegment[(item - 1) / 3];
    const TNodeSimple nodes[] = {segment.StartControlNode, segment.EndControlNode, segment.EndNode};
    return nodes[(item - 1) % 3];
}

void TKeloOnePath::CreatePathFromTwoPoints(TNodeSimple start, TNodeSimple end) {
    FSegment = {LineSegment(start, end)};
    FPathApproximatedWasMade = false;
    FLength = LengthFromCDR = PointDistance(start, end);
    FClosed = false;
    Type_ = PathTypeOpen;
}

// Four quarter arcs run counterclockwise from the top around the origin and are then shifted to
// the centre.
void TKeloOnePath::CreatePathCircle(TNodeSimple center, double radius) {
    const TNodeSimple top{0, radius}, left{-radius, 0}, bottom{0, -radius}, right{radius, 0};
    FSegment = {ArcSegment(top, left, 90_deg), ArcSegment(left, bottom, 90_deg), ArcSegment(bottom, right, 90_deg),
                ArcSegment(right, top, 90_deg)};
    // Move also sums up FLength, so LengthFromCDR can only be taken after it.
    Move(center);
    LengthFromCDR = FLength;
    FClosed = true;
    Type_ = PathTypeOpen;
}

void TKeloOnePath::CreatePathRectangle(const TRectDbl& box) {
    const TNodeSimple bottomLeft{box.Left, box.Bottom}, bottomRight{box.Right, box.Bottom};
    const TNodeSimple topLeft{box.Left, box.Top}, topRight{box.Right, box.Top};
    FSegment = {LineSegment(bottomLeft, bottomRight), LineSegment(bottomRight, topRight),
                LineSegment(topRight, topLeft), LineSegment(topLeft, bottomLeft)};
    // LineSegment leaves its segments unapproximated, so FLength has to be measured here before it
    // is copied.
    ApproximatePath();
    LengthFromCDR = FLength;
    FClosed = true;
    Type_ = PathTypeOpen;
}

// The copy starts with Tag 0. The reference points into FSegment and holds only until the next
// segment is added.
TKeloOneSegment& TKeloOnePath::AddSegment(const TKeloOneSegment& segment) {
    return FSegment.emplace_back(segment.GetCopy());
}

void TKeloOnePath::ClosePath() {
    if (!FSegment.empty() && !Closed()) AddSegment(LineSegment(EndNode(), StartNode()));
}

// Returns the node at the place on the path nearest to `point`, splitting a segment if need be.
// Segment i runs from node i to node i + 1, which is why a hit at the end of a segment answers
// index + 1. Null when there is no segment to hit.
std::optional<PathNode> TKeloOnePath::AddPoint(TNodeSimple point) {
    const NearestPoint nearest = GetNearestPoint(point);
    const int index = nearest.SegmentIndex;
    if (index < 0) return std::nullopt;
    const TKeloOneSegment& hit = FSegment[index];
    if (nearest.SegmentOffset < kSnapToNode) return PathNode{hit.StartNode, index};
    if (nearest.SegmentOffset > hit.ApproxLength() - kSnapToNode) return PathNode{hit.EndNode, index + 1};

    // Both halves are made before FSegment changes, because `hit` refers into it: the assignment
    // overwrites it and the insertion may move it.
    auto [before, after] = hit.BreakAtPoint(nearest.SegmentOffset / hit.ApproxLength());
    FSegment[index] = std::move(before);
    FSegment.insert(FSegment.begin() + index + 1, std::move(after));
    for (TKeloOneSegment& segment : FSegment) segment.Tag = 0;
    FPathApproximatedWasMade = false;
    return PathNode{FSegment[index].EndNode, index + 1};
}

// The segments that end and start at a node; null past the ends of an open path.
std::pair<TKeloOneSegment*, TKeloOneSegment*> TKeloOnePath::SegmentsAround(int node) {
    const int count = SegmentCount();
    // On a closed path the first and last node are one joint. With 4 segments, node 0 and node 4
    // both give segment 3 as the one before and segment 0 as the one after.
    if (Closed()) return {&FSegment[(node + count - 1) % count], &FSegment[node % count]};
    return {node > 0 ? &FSegment[node - 1] : nullptr, node < count ? &FSegment[node] : nullptr};
}

void TKeloOnePath::MovePoint(int index, TNodeSimple position) {
    if (index < 0 || index > SegmentCount()) return;
    const auto [before, after] = SegmentsAround(index);
    // std::exchange hands back the old node, so the control node moves by the same offset and the
    // handle keeps its length and direction.
    if (after) after->StartControlNode += position - std::exchange(after->StartNode, position);
    if (before) before->EndControlNode += position - std::exchange(before->EndNode, position);
    // A path not yet approximated is left so; the first query that needs it will measure it.
    if (FPathApproximatedWasMade) ApproximatePath();
}

void TKeloOnePath::MoveNode(int index, TNodeSimple offset) {
    if (index < 0 || index > SegmentCount()) return;
    const auto [before, after] = SegmentsAround(index);
    if (after) {
        after->StartNode += offset;
        after->StartControlNode += offset;
    }
    if (before) {
        before->EndNode += offset;
        before->EndControlNode += offset;
    }
    ApproximatePath();
}

// Each segment measures itself again as it moves, so only the path's totals are left to renew.
// Flip and Rotate work the same way.
void TKeloOnePath::Move(TNodeSimple offset) {
    for (TKeloOneSegment& segment : FSegment) segment.Move(offset);
    SumUpSegments();
}

void TKeloOnePath::Flip(TNodeSimple center, FlipDirection direction) {
    for (TKeloOneSegment& segment : FSegment) segment.Flip(center, direction);
    SumUpSegments();
}

void TKeloOnePath::Rotate(TNodeSimple center, double alpha) {
    for (TKeloOneSegment& segment : FSegment) segment.Rotate(center, alpha);
    SumUpSegments();
}

// Both the order of the segments and the ends of each one are turned round; with only one of the
// two, neighbours would no longer meet.
void TKeloOnePath::ReverseDirection() {
    std::ranges::reverse(FSegment);
    for (TKeloOneSegment& segment : FSegment) {
        std::swap(segment.StartNode, segment.EndNode);
        std::swap(segment.StartControlNode, segment.EndControlNode);
        std::swap(segment.StartNodeType, segment.EndNodeType);
    }
    // Swapping the nodes leaves the approximated points in the old direction, so they are made
    // anew.
    ApproximatePath();
}

// Approximates every segment again, even those already done, so new limits take effect. It is
// const because the results are a cache.
void TKeloOnePath::ApproximatePath(int recDivMaxLev, double tolerance) const {
    for (const TKeloOneSegment& segment : FSegment) segment.ApproximateSegment(recDivMaxLev, tolerance);
    SumUpSegments();
}

// For a path whose segments have all just been approximated.
void TKeloOnePath::SumUpSegments() const {
    FPathApproximatedWasMade = true;
    FLength = 0;
    FPathBoundBox = kEmptyBox;
    for (const TKeloOneSegment& segment : FSegment) {
        FLength += segment.ApproxLength();
        FPathBoundBox.Include(segment.BoundBox());
    }
}

void TKeloOnePath::EnsureApproximated() const {
    if (!FPathApproximatedWasMade) ApproximatePath();
}

TKeloOnePath TKeloOnePath::GetCopy() const {
    // The approximation is copied along, so the copy can be queried at once.
    TKeloOnePath copy = *this;
    copy.LengthFromCDR = FLength;
    for (TKeloOneSegment& segment : copy.FSegment) segment.Tag = 0;
    return copy;
}

// The segments keep their nodes and Tag but lose their approximated points, which are made again
// on first need.
TKeloOnePath TKeloOnePath::GetCopyBeziers() const {
    TKeloOnePath copy = *this;
    copy.LengthFromCDR = FLength;
    for (TKeloOneSegment& segment : copy.FSegment) segment = segment.GetCopyBeziers();
    // Left marked as approximated, the copy would have no area and contain no point.
    copy.FPathApproximatedWasMade = false;
    return copy;
}

}  // namespace kelo
