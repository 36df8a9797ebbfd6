// What the tools ask of a path. Every answer is measured on the approximation.
#include "shapes/ShapesClass.h"

namespace kelo {
namespace {

// Used for both the box test and the edge test in GetIntersections, so the two allow the same
// slack.
constexpr double kCrossingTolerance = 1e-5;

// Into is the distance from Start to the wanted place, out of the edge's whole Length.
struct EdgeAtOffset {
    TNodeSimple Start, End;
    double Into, Length;
};

// The first edge that holds the place at `offset` along the segments.
std::optional<EdgeAtOffset> FindEdge(std::span<const TKeloOneSegment> segments, double offset) {
    double walked = 0;
    for (const TKeloOneSegment& segment : segments) {
        // Whole segments are skipped by their length. With segments of 10 and 5, offset 12 skips
        // the first and is found 2 into the second. An offset exactly on a joint belongs to the
        // earlier segment.
        if (offset > walked + segment.ApproxLength()) {
            walked += segment.ApproxLength();
            continue;
        }
        const auto nodes = segment.ApproxNodes();
        for (std::size_t i = 1; i < nodes.size(); ++i) {
            const double length = PointDistance(nodes[i - 1], nodes[i]);
            if (walked <= offset && offset <= walked + length) {
                return EdgeAtOffset{nodes[i - 1], nodes[i], offset - walked, length};
            }
            walked += length;
        }
    }
    return std::nullopt;
}

// Tests each edge against each other edge. Nothing merges equal results, so a crossing at a node
// shared by two edges can be listed more than once.
void AppendCrossings(std::span<const TNodeSimple> own, std::span<const TNodeSimple> other, TNodeSimpleArr& crossings) {
    for (std::size_t i = 1; i < own.size(); ++i) {
        for (std::size_t j = 1; j < other.size(); ++j) {
            if (const auto point =
                    SegmentIntersection(own[i - 1], own[i], other[j - 1], other[j], kCrossingTolerance)) {
                crossings.push_back(*point);
            }
        }
    }
}

}  // namespace

double TKeloOnePath::Length() const {
    EnsureApproximated();
    return FLength;
}

double TKeloOnePath::Area() const {
    EnsureApproximated();
    // The sum below is an area only when the edges form a ring.
    if (!Closed()) return 0;
    double area = 0;
    for (const TKeloOneSegment& segment : FSegment) {
        const auto nodes = segment.ApproxNodes();
        for (std::size_t i = 1; i < nodes.size(); ++i) {
            // The signed area between the edge and the Y axis. Counterclockwise paths come out
            // negative: a rectangle from (0, 0) to (2, 3) made by CreatePathRectangle gets (2 + 2)
            // * (0 - 3) / 2 = -6 from its right edge and 0 from the others.
            area += (nodes[i - 1].X + nodes[i].X) * (nodes[i - 1].Y - nodes[i].Y) / 2;
        }
    }
    return area;
}

// Relies on the segments having been approximated already, as it does not do so itself. An offset
// past the end gives the last point.
TNodeSimple TKeloOnePath::GetPointPositionAt_New(double offset) const {
    if (FSegment.empty()) return {};
    if (const auto edge = FindEdge(FSegment, offset)) {
        // An edge between two equal points has no length to divide by.
        return edge->Length == 0 ? edge->Start : edge->Start + (edge->End - edge->Start) * edge->Into / edge->Length;
    }
    const auto lastNodes = FSegment.back().ApproxNodes();
    return lastNodes.empty() ? EndNode() : lastNodes.back();
}

// In degrees, and the direction of an edge of the approximation, so it is constant along the edge
// and changes in steps at its ends. Past the end the last edge decides; without any edge the
// answer is 0.
double TKeloOnePath::GetTangentAt_New(double offset) const {
    if (const auto edge = FindEdge(FSegment, offset)) return RadToDeg(VectorAngle(edge->Start, edge->End));
    if (FSegment.empty() || FSegment.back().ApproxNodeCount() < 2) return 0;
    const auto lastEdge = FSegment.back().ApproxNodes().last(2);
    return RadToDeg(VectorAngle(lastEdge[0], lastEdge[1]));
}

TNodeSimpleArr TKeloOnePath::GetIntersections(const TKeloOnePath& targetPath, double /*hotArea*/) const {
    // Both paths need their segment boxes and points before any pair can be compared.
    EnsureApproximated();
    targetPath.EnsureApproximated();
    TNodeSimpleArr crossings;
    for (const TKeloOneSegment& own : FSegment) {
        for (const TKeloOneSegment& other : targetPath.FSegment) {
            // A cheap test first, since the edge test costs the product of both point counts.
            if (BoundBoxesOverlap(own.BoundBox(), other.BoundBox(), kCrossingTolerance)) {
                AppendCrossings(own.ApproxNodes(), other.ApproxNodes(), crossings);
            }
        }
    }
    return crossings;
}

bool TKeloOnePath::IsPointInsidePath(TNodeSimple point) const {
    EnsureApproximated();
    // The box rules out most points without walking the edges, and an open path has no inside.
    if (!FPathBoundBox.Contains(point) || !Closed()) return false;
    int crossings = 0;
    for (const TKeloOneSegment& segment : FSegment) crossings += CountRayCrossings(segment.ApproxNodes(), point);
    // The even-odd rule: a ray that crosses the outline 3 times starts inside, one that crosses it
    // twice starts outside.
    return crossings % 2 == 1;
}

NearestPoint TKeloOnePath::GetNearestPoint(TNodeSimple point) const {
    EnsureApproximated();
    NearestPoint nearest;
    double alongPath = 0;
    for (int index = 0; index < SegmentCount(); ++index) {
        const auto nodes = FSegment[index].ApproxNodes();
        double alongSegment = 0;
        for (std::size_t i = 1; i < nodes.size(); ++i) {
            const EdgePoint onEdge = NearestOnEdge(nodes[i - 1], nodes[i], point);
            // On a tie the earlier edge stays, so a point nearest to a joint is reported at the
            // end of the segment before it.
            if (onEdge.Distance < nearest.Distance) {
                // The place is given twice: as distance along the whole path and as distance
                // within its segment. AddPoint splits by the latter.
                nearest = {onEdge.Distance, onEdge.Point, alongPath + onEdge.Offset, index,
                           alongSegment + onEdge.Offset};
            }
            const double length = PointDistance(nodes[i - 1], nodes[i]);
            alongPath += length;
            alongSegment += length;
        }
    }
    return nearest;
}

}  // namespace kelo
