// The cassette on an outline from the document. Closed outlines are a face, with a flange on every edge. An open one
// is the cross-section of a face that is folded at each of its corners, and unrolls to a strip.
#include <cmath>

#include "tools/cassette/Builders.h"
#include "tools/cassette/CustomFlange.h"

namespace kelo::cassette {
namespace {

// How far the first pass is cut back on each side of the fold at the start of a segment.
double StripTrim(const CassetteParams& p, const TKeloOnePath& profile, int segment) {
    // Below about 3 degrees the notch would grow without bounds.
    constexpr double kSharpestNotch = 0.05236;
    if (segment == 0 || segment == profile.SegmentCount()) return 0;
    const double angle = std::abs(CornerAngle(profile, segment));
    return angle < kSharpestNotch ? 0 : p.PV / std::tan(angle / 2);
}

void BuildStrip(CassetteBuild& build, const TKeloOnePath& profile) {
    const auto& p = build.Params;
    const double bend = -p.PV, edge = -p.PV - p.ZV;
    const auto upper = [&p](TNodeSimple lower) { return TNodeSimple{lower.X, p.PH - lower.Y}; };

    TNodeSimpleArr lowerHalf;
    double fold = 0;
    for (int segment = 0; segment < profile.SegmentCount(); ++segment) {
        const double nextFold = fold + profile.Segment(segment).ApproxLength();
        const double left = fold + StripTrim(p, profile, segment),
                     right = nextFold - StripTrim(p, profile, segment + 1);
        lowerHalf.insert(lowerHalf.end(), {{fold, 0}, {left, bend}, {left, edge}, {right, edge}, {right, bend}});

        if (segment > 0) build.AddLine({fold, 0}, {fold, p.PH});
        build.AddBend(p.PV * p.ZV, {left, bend}, {right, bend});
        build.AddBend(p.PV * p.ZV, upper({right, bend}), upper({left, bend}));
        fold = nextFold;
    }
    lowerHalf.push_back({fold, 0});
    build.AddBend(p.PV + p.ZV, {0, 0}, {fold, 0});
    build.AddBend(p.PV + p.ZV, {fold, p.PH}, {0, p.PH});

    for (const TNodeSimple node : lowerHalf) build.AddNode(node);
    for (auto node = lowerHalf.rbegin(); node != lowerHalf.rend(); ++node) build.AddNode(upper(*node));
    build.AddNode(lowerHalf.front());
    build.CreateContourAndLinesShapes();
}

void AddEdgeFlange(CassetteBuild& build, const TKeloOnePath& path, int edgeNumber) {
    const int index = build.Custom.Edges()[edgeNumber].Segment;
    const TNodeSimple start = path.Segment(index).StartNode, end = path.Segment(index).EndNode;
    CustomEdge edge{PointDistance(start, end), CornerAngle(path, index), CornerAngle(path, index + 1),
                    build.Custom.Joints(edgeNumber)};

    // A concave corner has no room for a flange to run on.
    if (edge.StartAngle < 0) edge.Joints.Start = kCornerJoint;
    if (edge.EndAngle < 0) edge.Joints.End = kCornerJoint;
    build.Custom.SetJoints(edgeNumber, edge.Joints);

    const TNodeSimple along = edge.Length > 0 ? (end - start) / edge.Length : TNodeSimple{0, -1};
    const TNodeSimple outward{-along.Y, along.X};
    const auto placed = [&](TNodeSimple local) { return start + along * local.X + outward * local.Y; };

    CustomFlange flange = MakeCustomFlange(build.Params, edge);
    flange.Outline.pop_back();  // the next flange starts there
    for (const TNodeSimple node : flange.Outline) build.AddNode(placed(node));
    for (const auto& [from, to] : flange.Bends) build.AddLine(placed(from), placed(to));
}

void BuildFlanges(CassetteBuild& build, const TKeloOneCurve& face) {
    for (const TKeloOnePath& path : face.Paths()) {
        for (const TKeloOneSegment& edge : path.Segments())
            build.AddBend(build.Params.PV, edge.StartNode, edge.EndNode);
    }
    build.CreateLinesShape();

    int edgeNumber = 0;
    for (const TKeloOnePath& path : face.Paths()) {
        if (path.SegmentCount() == 0) continue;
        for (int segment = 0; segment < path.SegmentCount(); ++segment) AddEdgeFlange(build, path, edgeNumber++);
        build.AddNode(path.StartNode());
        build.CreateContourAndLinesShapes();
    }
}

}  // namespace

void BuildCustomShape(CassetteBuild& build) {
    if (build.Custom.Source().ShapeCount() != 1 || build.Custom.EdgeCount() == 0) return;
    const TKeloOneCurve& outline = build.Custom.Source().Shape(0).Curve;
    if (outline.Path(0).Closed()) {
        BuildFlanges(build, outline);
    } else {
        BuildStrip(build, outline.Path(0));
    }
}

}  // namespace kelo::cassette
