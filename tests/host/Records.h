// Records as the collector gives them, for tests and benchmarks that have no host.
#pragma once

#include "host/ShapeData.h"

namespace kelo::records {

// A closed subpath repeats its first node at the end, so a square has five nodes and as many
// segments as sides. An empty list stays empty, since there is no first node to repeat.
inline TSbpData Subpath(TBezierNodeDataArr nodes, bool closed) {
    TSbpData subpath;
    subpath.IsCurve = true;
    subpath.Closed = closed;
    if (closed && !nodes.empty()) nodes.push_back(nodes.front());
    subpath.Bezier = std::move(nodes);
    BuildSegments(subpath);
    return subpath;
}

inline TSbpData Polyline(const TNodeSimpleArr& corners, bool closed = false) {
    TBezierNodeDataArr nodes;
    // Both handles lie on the corner, which makes the edges straight.
    for (const TNodeSimple corner : corners) nodes.push_back(BezierNode(corner, corner, corner));
    return Subpath(nodes, closed);
}

inline TSbpData Polygon(const TNodeSimpleArr& corners) {
    return Polyline(corners, true);
}

// Counter-clockwise from the bottom left.
inline TSbpData Rectangle(double left, double bottom, double width, double height) {
    return Polygon({{left, bottom}, {left + width, bottom}, {left + width, bottom + height}, {left, bottom + height}});
}

inline TSbpData Square(double left, double bottom, double size) {
    return Rectangle(left, bottom, size, size);
}

// Counter-clockwise from the right.
inline TSbpData Circle(TNodeSimple centre, double radius) {
    TBezierNodeDataArr nodes;
    for (const TNodeSimple outwards : TNodeSimpleArr{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
        const TNodeSimple anchor = centre + outwards * radius;
        // The outward direction turned a quarter to the left, so the handles follow the travel: at
        // radius 50 the node (50, 0) has handles at (50, -27.615) and (50, 27.615). The factor
        // 0.5523 fits a cubic to a quarter circle.
        const TNodeSimple handle = TNodeSimple{-outwards.Y, outwards.X} * (0.5523 * radius);
        nodes.push_back(BezierNode(anchor, anchor - handle, anchor + handle));
    }
    return Subpath(nodes, true);
}

// Each inner list becomes one item, in the same order; an empty list gives an item without
// subpaths.
inline TShapeData Prepared(const std::vector<TSbpDataArr>& items, int level = 5) {
    TShapeData data;
    for (const TSbpDataArr& subpaths : items) data.Shape.emplace_back().Sbp = subpaths;
    PrepareShapeData(data, level, 0.001);
    return data;
}

inline TOneShapeData PreparedItem(const TSbpDataArr& subpaths) {
    return Prepared({subpaths}).Shape[0];
}

}  // namespace kelo::records
