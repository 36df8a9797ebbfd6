/*
 * Measures and intersects points, lines and polylines with functions that share no state. Rotation
 * and the turn at a vertex both go through VectorAngle and Step. The search for self-crossings
 * hands SegmentIntersection to AnyEdgesMeet, which uses a BoxIndex over groups of edges to avoid
 * trying every pair.
 */
#include "geometry/Geometry.h"

#include <vector>

#include "geometry/BoxIndex.h"

namespace kelo {
namespace {

// The directions are not normalised, so length counts: two perpendicular pieces of 0.03 mm give
// 0.0009 and pass for parallel.
constexpr double kParallelCrossProduct = 0.001;
constexpr double kLiftOffRay = 0.0001;

}  // namespace

double SignedDistanceToLine(TNodeSimple lineStart, TNodeSimple lineEnd, TNodeSimple point) {
    const double length = PointDistance(lineStart, lineEnd);
    if (length == 0) return PointDistance(lineEnd, point);
    // For the line from (0, 0) to (10, 0) and the point (3, -2), the cross product is 20 and the
    // distance 2, positive on the right.
    return Cross(point - lineEnd, lineEnd - lineStart) / length;
}

double VectorAngle(TNodeSimple from, TNodeSimple to) {
    const auto [dx, dy] = to - from;
    if (dx == 0) return dy > 0 ? kPi / 2 : -kPi / 2;
    if (dy == 0) return dx > 0 ? 0 : kPi;
    // The slope's angle lies in the first quadrant and the signs then place it: (-1, 1) gives pi -
    // pi/4, (-1, -1) gives pi/4 - pi.
    const double slope = std::atan(std::abs(dy / dx));
    if (dy > 0) return dx > 0 ? slope : kPi - slope;
    return dx > 0 ? -slope : slope - kPi;
}

double AngleAtVertex(TNodeSimple first, TNodeSimple vertex, TNodeSimple second) {
    const double turn = VectorAngle(vertex, second) - VectorAngle(vertex, first);
    // The difference can leave (-pi, pi], so it is turned into a point and measured again: from
    // 170 to -170 degrees is -340, which comes back as 20. If `second` equals `vertex`, the result
    // is -pi/2.
    return VectorAngle(vertex, Step(vertex, PointDistance(vertex, second), turn));
}

std::optional<TNodeSimple> LineIntersection(TNodeSimple a1, TNodeSimple a2, TNodeSimple b1, TNodeSimple b2) {
    const double cross = Cross(a2 - a1, b2 - b1);
    if (std::abs(cross) < kParallelCrossProduct) return std::nullopt;
    return Lerp(a1, a2, Cross(b2 - b1, a1 - b1) / cross);
}

std::optional<TNodeSimple> SegmentIntersection(TNodeSimple a1, TNodeSimple a2, TNodeSimple b1, TNodeSimple b2,
                                               double tolerance) {
    const double cross = Cross(a1 - a2, b2 - b1);
    if (tolerance > std::abs(cross)) return std::nullopt;
    const double alongA = Cross(a1 - b1, b2 - b1) / cross;
    const double alongB = Cross(a1 - a2, a1 - b1) / cross;
    // Written as a negation so that NaN is refused: with a tolerance of 0, parallel pieces get
    // this far and divide by zero.
    if (!(0 <= alongA && alongA <= 1 && 0 <= alongB && alongB <= 1)) return std::nullopt;
    return Lerp(a1, a2, alongA);
}

TNodeSimpleArr WithoutLoops(const TNodeSimpleArr& points, double parallel) {
    const std::size_t last = points.size() - 1;
    TNodeSimpleArr kept{points.front()};
    for (std::size_t point = 1; point < last; ++point) {
        kept.push_back(points[point]);
        for (std::size_t later = point + 1; later < last; ++later) {
            const auto crossing =
                SegmentIntersection(points[point - 1], points[point], points[later], points[later + 1], parallel);
            if (crossing) {
                // The crossing replaces every node from `point` to `later`. If piece 0-1 crosses
                // piece 2-3, nodes 1 and 2 go, and the loop's increment resumes with node 3.
                kept.back() = *crossing;
                point = later;
                break;
            }
        }
    }
    kept.push_back(points.back());
    return kept;
}

TNodeSimple RotatePoint(TNodeSimple center, TNodeSimple point, double alpha) {
    return Step(center, PointDistance(center, point), VectorAngle(center, point) + alpha);
}

void RotatePointInPlace(TNodeSimple center, TNodeSimple& point, double alpha) {
    point = RotatePoint(center, point, alpha);
}

EdgePoint NearestOnEdge(TNodeSimple start, TNodeSimple end, TNodeSimple point) {
    const double toStart = PointDistance(point, start);
    if (start == end) return {start, toStart, 0};
    const double toEnd = PointDistance(point, end), length = PointDistance(start, end);
    // By Pythagoras, the angle at `end` is then at least a right angle, so the perpendicular from
    // the point misses the edge's interior. The next line does the same for `start`.
    if (toStart >= std::sqrt(toEnd * toEnd + length * length)) return {end, toEnd, length};
    if (toEnd >= std::sqrt(toStart * toStart + length * length)) return {start, toStart, 0};

    const TNodeSimple normal{end.Y - start.Y, start.X - end.X};
    const double height = std::abs(Dot(normal, point) - Dot(normal, start)) / length;
    // Rounding can make the height slightly larger than toStart; without std::abs the root would
    // be NaN. For the edge (0, 0) to (10, 0) and the point (3, 4), toStart is 5, the height 4 and
    // the offset 3.
    const double offset = std::sqrt(std::abs(toStart * toStart - height * height));
    return {start + (end - start) * offset / length, height, offset};
}

double PolylineLength(std::span<const TNodeSimple> nodes) {
    double length = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i) length += PointDistance(nodes[i - 1], nodes[i]);
    return length;
}

TRectDbl PolylineBox(std::span<const TNodeSimple> nodes) {
    // Without nodes the box stays kEmptyBox, whose left is greater than its right.
    TRectDbl box = kEmptyBox;
    for (const TNodeSimple node : nodes) box.Include(node);
    return box;
}

bool RayCrossesEdge(TNodeSimple start, TNodeSimple end, TNodeSimple point) {
    // Only the local copies move. Where edges from y = 0 to 10 and from 10 to 20 share a node, a
    // ray at 10 crosses the first, now ending at 10.0001, and misses the second. A horizontal edge
    // at the ray's height has both ends lifted, one by each line, and is never crossed.
    if (point.Y == std::max(start.Y, end.Y)) (start.Y > end.Y ? start.Y : end.Y) += kLiftOffRay;
    if (point.Y == std::min(start.Y, end.Y)) (end.Y > start.Y ? start.Y : end.Y) += kLiftOffRay;
    if (!(std::min(start.Y, end.Y) < point.Y && point.Y < std::max(start.Y, end.Y))) return false;
    if (point.X > std::max(start.X, end.X)) return true;
    if (point.X < std::min(start.X, end.X)) return false;
    // Compares with the edge's x at the ray's height. The strict test above rules out a zero
    // divisor, and a point exactly on the edge does not cross it.
    return point.X > ((end.X - start.X) * point.Y + start.X * end.Y - end.X * start.Y) / (end.Y - start.Y);
}

bool AnyEdgesMeet(std::span<const TNodeSimple> nodes, bool closed, const std::function<bool(int i, int j)>& meet) {
    // The index of the last edge. It is negative for fewer than two nodes, and then no group is
    // made.
    const int last = static_cast<int>(nodes.size()) - 2;
    closed = closed && last > 0;
    const auto box = [&](int edge) { return BoxBetween(nodes[edge], nodes[edge + 1]); };

    // The index holds one box for a few edges in a row, so that it takes a small share of the polyline's own memory;
    // only edges whose boxes overlap are tried, and only within groups whose boxes overlap.
    constexpr int kEdgesInGroup = 8;
    std::vector<TRectDbl> groups;
    groups.reserve(last / kEdgesInGroup + 1);
    for (int first = 0; first <= last; first += kEdgesInGroup) {
        TRectDbl group = kEmptyBox;
        for (int edge = first; edge <= std::min(first + kEdgesInGroup - 1, last); ++edge) group.Include(box(edge));
        groups.push_back(group);
    }
    const BoxIndex index(groups);
    const auto meetBetween = [&](int group, int other) {
        for (int i = group * kEdgesInGroup; i <= std::min(group * kEdgesInGroup + kEdgesInGroup - 1, last); ++i) {
            const TRectDbl edge = box(i);
            // Starting at i + 2 leaves out the edge itself and its neighbour, also across a group
            // boundary: edge 7 is tried from edge 9 on.
            for (int j = std::max(other * kEdgesInGroup, i + 2);
                 j <= std::min(other * kEdgesInGroup + kEdgesInGroup - 1, last); ++j) {
                if (closed && i == 0 && j == last) continue;
                if (BoxesOverlap(edge, box(j)) && meet(i, j)) return true;
            }
        }
        return false;
    };
    bool met = false;
    for (int group = 0; group < static_cast<int>(groups.size()) && !met; ++group) {
        index.ForEachOverlapping(groups[group], [&](int other) {
            // Overlap is mutual, so taking only groups from this one on tries each pair once. The
            // visitor cannot end the index's walk, so `met` turns the remaining visits into
            // no-ops.
            if (!met && other >= group) met = meetBetween(group, other);
        });
    }
    return met;
}

std::optional<TNodeSimple> FindSelfCrossing(std::span<const TNodeSimple> nodes, bool closed, double parallel) {
    std::optional<TNodeSimple> crossing;
    AnyEdgesMeet(nodes, closed, [&](int i, int j) {
        // Each try overwrites the result. That works because no pair is tried after the first hit,
        // and a miss leaves it empty.
        crossing = SegmentIntersection(nodes[i], nodes[i + 1], nodes[j], nodes[j + 1], parallel);
        return crossing.has_value();
    });
    return crossing;
}

}  // namespace kelo
