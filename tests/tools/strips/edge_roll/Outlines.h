// Sources for the edge-roll tests, and ways to measure what is built from them.
#pragma once

#include "support/GeometryChecks.h"
#include "tools/strips/edge_roll/Nodes.h"

namespace kelo::edge_roll {

inline TEdgeRollVars Prepared(const std::vector<TKeloOneShape>& shapes, double minAngle = 30) {
    TEdgeRollVars vars;
    vars.SelectionShapes = SetOf(shapes);
    vars.MinAngle = minAngle;
    PrepareEdgeRollShapes(vars);
    return vars;
}

inline TEdgeRollVars Prepared(const TKeloOnePath& path, double minAngle = 30) {
    return Prepared({HostShape({path})}, minAngle);
}

inline TKeloOnePath& FirstPath(TEdgeRollVars& vars) {
    return vars.SourceShapes.Shape(0).Curve.Path(0);
}

// 100 x 50 from (0, 0), clockwise from the top left.
inline TKeloOnePath Rectangle() {
    return HostPolygon({{0, 50}, {100, 50}, {100, 0}, {0, 0}});
}

// A letter with a hole, a path that doubles back, doubled nodes, a point, a speck, a loop and a path without segments.
inline std::vector<TKeloOneShape> AwkwardShapes() {
    return {HostLetterP(), HostShape({HostPolygon({{0, 0}, {70, 30}})}),
            HostShape({HostPolygon({{0, 0}, {0, 0}, {9, 0}, {9, 9}, {9, 9}}), HostPolyline({{7, 1}, {7, 1}}), {}}),
            HostShape({HostCircle({3, 3}, 0.01)}), HostShape({HostPath({{0, 0}, {50, 50}, {-50, 50}, {0, 0}})})};
}

inline std::vector<TKeloOnePath> PathsIn(const TKeloShapes& shapes) {
    std::vector<TKeloOnePath> paths;
    for (const TKeloOneShape& shape : shapes.Shapes()) {
        paths.insert(paths.end(), shape.Curve.Paths().begin(), shape.Curve.Paths().end());
    }
    return paths;
}

// For each path, where it begins and ends along x.
inline TNodeSimpleArr SpansOf(const TKeloShapes& shapes) {
    TNodeSimpleArr spans;
    for (const TKeloOnePath& path : PathsIn(shapes)) spans.push_back({path.BoundBox().Left, path.BoundBox().Right});
    return spans;
}

inline double TotalWidth(const TKeloShapes& shapes) {
    double total = 0;
    for (const auto [left, right] : SpansOf(shapes)) total += right - left;
    return total;
}

inline void ExpectFiniteResults(const TEdgeRollVars& vars) {
    for (const TKeloShapes* list : {&vars.ContourShapes, &vars.BendLineShapes, &vars.LegendShapes,
                                    &vars.FixedFaceShapes, &vars.ProblemSegments}) {
        EXPECT_TRUE(AllFinite(*list));
    }
}

}  // namespace kelo::edge_roll
