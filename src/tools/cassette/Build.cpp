#include "tools/cassette/Build.h"

#include <algorithm>
#include <cmath>

#include "geometry/Geometry.h"

namespace kelo::cassette {
namespace {

// Millimetres: points of an approximation this near are one.
constexpr double kSamePoint = 1e-9;
// The sine of the angle within which a cut that turns back runs along the same line.
constexpr double kSameLine = 1e-9;
constexpr double kParallel = 1e-9;
// Millimetres: an end of an edge this near another edge's line touches it rather than lies beyond it.
constexpr double kOnLine = 1e-6;

bool Same(TNodeSimple a, TNodeSimple b) {
    return PointDistance(a, b) <= kSamePoint;
}

bool TurnsBack(TNodeSimple from, TNodeSimple corner, TNodeSimple to) {
    const TNodeSimple in = corner - from, out = to - corner;
    return Dot(in, out) < 0 &&
           std::abs(Cross(in, out)) <= kSameLine * PointDistance(from, corner) * PointDistance(corner, to);
}

TNodeSimpleArr ApproximationOf(const TKeloOnePath& contour) {
    if (!contour.Approximated()) contour.ApproximatePath();
    TNodeSimpleArr nodes;
    for (const TKeloOneSegment& segment : contour.Segments()) {
        if (!segment.Approximated()) segment.ApproximateSegment();
        for (const TNodeSimple node : segment.ApproxNodes()) {
            if (nodes.empty() || !Same(nodes.back(), node)) nodes.push_back(node);
        }
    }
    return nodes;
}

// The outline as it is left when every slit is taken out, nested ones and one round the start included.
TNodeSimpleArr WithoutSlits(const TNodeSimpleArr& outline, bool closed) {
    TNodeSimpleArr kept;
    for (const TNodeSimple node : outline) {
        while (kept.size() >= 2 && !Same(node, kept.back()) && TurnsBack(kept.end()[-2], kept.back(), node)) {
            kept.pop_back();
        }
        if (kept.empty() || !Same(node, kept.back())) kept.push_back(node);
    }
    if (!closed || kept.size() < 2) return kept;

    kept.pop_back();  // the ring closes on its first point
    for (bool changed = true; changed && kept.size() >= 3;) {
        changed = true;
        if (TurnsBack(kept.back(), kept.front(), kept[1])) {
            kept.erase(kept.begin());
        } else if (TurnsBack(kept.end()[-2], kept.back(), kept.front())) {
            kept.pop_back();
        } else {
            changed = false;
        }
        if (Same(kept.back(), kept.front())) kept.pop_back();
    }
    kept.push_back(kept.front());
    return kept;
}

// Each end of the one edge lies clearly on its own side of the other's line, and the other way round: the two cross at
// a single point inside both. Edges that run along each other or only touch do not.
bool CrossInside(TNodeSimple a1, TNodeSimple a2, TNodeSimple b1, TNodeSimple b2) {
    const auto apart = [](TNodeSimple from, TNodeSimple to, TNodeSimple p, TNodeSimple q) {
        const double length = PointDistance(from, to);
        const double sideP = Cross(to - from, p - from), sideQ = Cross(to - from, q - from);
        return length > 0 && std::min(std::abs(sideP), std::abs(sideQ)) > kOnLine * length &&
               (sideP < 0) != (sideQ < 0);
    };
    return apart(a1, a2, b1, b2) && apart(b1, b2, a1, a2);
}

// Two edges that cross inside both are a crossing whatever slits start or end at them, so this looks at every edge of
// the outline as it is cut.
bool CrossesThrough(const TNodeSimpleArr& outline, bool closed) {
    return AnyEdgesMeet(outline, closed, [&](int i, int j) {
        return CrossInside(outline[i], outline[i + 1], outline[j], outline[j + 1]);
    });
}

}  // namespace

void AppendPathNodes(TNodes& nodes, const TKeloOnePath& path) {
    // Arriving at a first curve's control point would bend the edge before it, past its end and back.
    nodes.push_back({path.StartNode()});
    for (const TKeloOneSegment& segment : path.Segments()) {
        if (segment.IsLine()) {
            nodes.push_back({segment.StartNode});
            nodes.push_back({segment.EndNode});
        } else {
            nodes.push_back({segment.StartNode, segment.StartControlNode});
            nodes.push_back({segment.EndNode, segment.EndControlNode});
        }
    }
}

void CassetteBuild::AddNodes(std::initializer_list<TNodeSimple> positions) {
    for (const TNodeSimple position : positions) AddNode(position);
}

void CassetteBuild::AddLine(TNodeSimple start, TNodeSimple end) {
    AddLinePoint(start);
    AddLinePoint(end);
}

void CassetteBuild::AddBend(double passDepth, TNodeSimple start, TNodeSimple end) {
    if (passDepth > 0) AddLine(start, end);
}

void CassetteBuild::CreateContourShape() {
    TKeloOnePath contour;
    for (std::size_t i = 1; i < ContourNodes.size(); ++i) {
        const TNode& from = ContourNodes[i - 1];
        const TNode& to = ContourNodes[i];
        if (to.Position == from.Position) continue;
        contour.AddSegment(
            to.Control ? CurveSegment(from.Position, from.Control.value_or(from.Position), *to.Control, to.Position)
                       : LineSegment(from.Position, to.Position));
    }
    if (CrossesItself(contour)) Refused = true;
    AddShape({&contour, 1}, kCutColor);
    ContourNodes.clear();
}

void CassetteBuild::CreateLinesShape(TColor color) {
    std::vector<TKeloOnePath> paths;
    for (std::size_t i = 0; i + 1 < LinePoints.size(); i += 2) {
        if (paths.empty() || paths.back().EndNode() != LinePoints[i]) paths.emplace_back();
        paths.back().AddSegment(LineSegment(LinePoints[i], LinePoints[i + 1]));
    }
    if (!paths.empty()) AddShape(paths, color);
    LinePoints.clear();
}

void CassetteBuild::CreateContourAndLinesShapes() {
    CreateContourShape();
    CreateLinesShape();
}

void CassetteBuild::AddShape(TKeloOneShape shape, TColor color, double width) {
    shape.ColorSetWithPaths(kNoColor, color, width);
    shape.ApproximateShape();
    CassetteResult.AddShape(shape);
}

void CassetteBuild::AddShape(std::span<const TKeloOnePath> paths, TColor color, double width) {
    TKeloOneShape shape;
    for (const TKeloOnePath& path : paths) shape.Curve.AddPath(path);
    AddShape(std::move(shape), color, width);
}

bool CrossesItself(const TKeloOnePath& contour) {
    const TNodeSimpleArr outline = ApproximationOf(contour);
    const bool closed = outline.size() > 2 && Same(outline.front(), outline.back());
    return CrossesThrough(outline, closed) || FindSelfCrossing(WithoutSlits(outline, closed), closed, kParallel);
}

TKeloOnePath CirclePath(TNodeSimple center, double diameter) {
    TKeloOnePath circle;
    circle.CreatePathCircle(center, diameter / 2);
    return circle;
}

}  // namespace kelo::cassette
