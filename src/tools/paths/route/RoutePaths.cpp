/*
 * Prepares the geometry that the ordering works on and answers where a shape is entered and left.
 * Splitting gives each path a shape of its own, so that paths can be ordered singly. The corner
 * and direction changes work in place on all paths of the given shapes and pick, for each path, a
 * new start node or sense. The point helpers serve as the common measure for the distances between
 * shapes.
 */
#include "tools/paths/route/RoutePaths.h"

#include <numeric>

#include "shapes/Contours.h"

namespace kelo::route {
namespace {

// In radians, about 0.57 degrees away from going straight on.
constexpr double kLeastSharpTurn = 0.01;

// Unchanged and Nearest name no corner. Nearest is left to the walk, which picks the node as it
// enters the path.
std::optional<Corner> CornerNamedBy(FirstPoint choice) {
    switch (choice) {
        case FirstPoint::LeftBottom: return Corner::LeftBottom;
        case FirstPoint::LeftTop: return Corner::LeftTop;
        case FirstPoint::RightTop: return Corner::RightTop;
        case FirstPoint::RightBottom: return Corner::RightBottom;
        default: return std::nullopt;
    }
}

bool IsSharp(const TKeloOnePath& closedPath, int node) {
    // Node 0 is preceded by the last segment, since the path is closed: of four segments, node 0
    // looks back at 3 and node 2 at 1.
    const TKeloOneSegment& before = closedPath.Segment((node > 0 ? node : closedPath.SegmentCount()) - 1);
    const TKeloOneSegment& after = closedPath.Segment(node);
    const double angle = AngleAtVertex(before.EndDirectionPoint(), after.StartNode, after.StartDirectionPoint());
    return kPi - std::abs(angle) >= kLeastSharpTurn;
}

// Compares squared distances, which rank the nodes just as the distances do. On a tie the lower
// index wins. If only sharp nodes count and there is none, the result is 0 and the path keeps its
// start node.
int NodeNearestTo(TNodeSimple corner, const TKeloOnePath& closedPath, bool sharpOnly) {
    int nearest = 0;
    double leastSquare = kFarAway;
    for (int node = 0; node < closedPath.SegmentCount(); ++node) {
        const double square = PointDistance(corner, closedPath.Segment(node).StartNode, true);
        if (square < leastSquare && (!sharpOnly || IsSharp(closedPath, node))) {
            leastSquare = square;
            nearest = node;
        }
    }
    return nearest;
}

}  // namespace

TKeloShapes SplitIntoPaths(const TKeloShapes& shapes) {
    TKeloShapes split;
    for (const TKeloOneShape& source : shapes.Shapes()) {
        for (const TKeloOnePath& path : source.Curve.Paths()) {
            TKeloOneShape& shape = split.AddShape({}, false);
            shape.Curve.AddPath(path);
            shape.Curve.SetBoundBox(path.BoundBox());
            shape.SetBoundBox(path.BoundBox());
            shape.Name = path.Name;
            shape.Color = source.Color;
            // Paths split from one shape share this pointer, so several entries can lead back to
            // the same source.
            shape.OriginalPointer = source.OriginalPointer;
        }
    }
    split.SetBoundBox(shapes.BoundBox());
    return split;
}

std::vector<int> OwnOrder(const TKeloShapes& shapes) {
    std::vector<int> order(shapes.ShapeCount());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

TNodeSimple CornerOf(const TRectDbl& box, Corner corner) {
    const bool left = corner == Corner::LeftBottom || corner == Corner::LeftTop;
    const bool bottom = corner == Corner::LeftBottom || corner == Corner::RightBottom;
    return {left ? box.Left : box.Right, bottom ? box.Bottom : box.Top};
}

// With useCenter this and EndPoint give the same point, so a shape's own extent adds nothing to
// the distance.
TNodeSimple StartPoint(const TKeloOneShape& shape, bool useCenter) {
    return useCenter ? shape.BoundBox().Center() : shape.Curve.Path(0).StartNode();
}

TNodeSimple EndPoint(const TKeloOneShape& shape, bool useCenter) {
    // The tool leaves by the last path, though it enters by the first; in a shape with several
    // paths these differ.
    return useCenter ? shape.BoundBox().Center() : shape.Curve.Path(shape.Curve.PathCount() - 1).EndNode();
}

void ChangeFirstPointToCorner(TKeloShapes& shapes, const RouteParameters& params) {
    const std::optional<Corner> corner = CornerNamedBy(params.RouteChangeFirstPoint);
    if (!corner) return;
    for (TKeloOneShape& shape : shapes.Shapes()) {
        for (TKeloOnePath& path : shape.Curve.Paths()) {
            if (!path.Closed()) continue;
            RestartClosedPath(path,
                              NodeNearestTo(CornerOf(path.BoundBox(), *corner), path, params.RouteFirstNodeSharp));
        }
    }
}

void ChangeCurveDirections(TKeloShapes& shapes, CurveDirection direction) {
    // Only the four choices of the list name a sense; a list left without a choice changes nothing.
    if (direction < CurveDirection::CwCcw || direction > CurveDirection::CcwCcw) return;
    const bool outerClockwise = direction == CurveDirection::CwCcw || direction == CurveDirection::CwCw;
    const bool holeClockwise = direction == CurveDirection::CcwCw || direction == CurveDirection::CwCw;
    // The counts must be up to date before the loop reads them as nesting depths.
    shapes.CalculateParentCount();
    for (TKeloOneShape& shape : shapes.Shapes()) {
        for (TKeloOnePath& path : shape.Curve.Paths()) {
            // Depth alternates between outer contour and hole: 0 is outer, 1 a hole, 2 an island
            // in that hole and outer again.
            const bool clockwise = path.ParentCount % 2 == 0 ? outerClockwise : holeClockwise;
            // A positive area stands for clockwise here. Paths that already have the wanted sense,
            // or no area, stay as they are.
            if (clockwise ? path.Area() < 0 : path.Area() > 0) path.ReverseDirection();
        }
    }
}

}  // namespace kelo::route
