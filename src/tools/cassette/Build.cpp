#include "tools/cassette/Build.h"

namespace kelo::cassette {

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

TKeloOnePath CirclePath(TNodeSimple center, double diameter) {
    TKeloOnePath circle;
    circle.CreatePathCircle(center, diameter / 2);
    return circle;
}

}  // namespace kelo::cassette
