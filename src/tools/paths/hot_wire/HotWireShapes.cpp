/*
 * Prepares closed contours for the hot wire and merges two of them into one closed path. For a
 * join, each picked path is copied and restarted at its bridge point, the two are strung together,
 * and the shape set is rebuilt around the result. Picks are plain indices, so after a join the old
 * ones no longer fit and only the returned pick should be used.
 */
#include "tools/paths/hot_wire/HotWireShapes.h"

#include <algorithm>

#include "shapes/Contours.h"

namespace kelo::hot_wire {
namespace {

// Outside the selection, in millimetres: the corner points and the helpers' two long sides.
constexpr double kClearance = 1, kHelperFarSide = 1.001;

// The picked path, starting at the place where the bridge meets it.
TKeloOnePath OpenedAtPick(const TKeloShapes& shapes, const THotWirePick& pick, bool shapeNodesOnly) {
    TKeloOnePath path = PickedPath(shapes, pick);
    int node = pick.Node;
    if (!shapeNodesOnly && PointDistance(PickedNode(shapes, pick), pick.Point) > pick.Tolerance) {
        // Works on a copy, so the set stays untouched. If no point is added, the nearest node
        // serves instead.
        if (const std::optional<PathNode> added = path.AddPoint(pick.Point)) node = added->Index;
    }
    // Comes after the insertion, because the index of an added node counts in the extended path.
    RestartClosedPath(path, node);
    return path;
}

TKeloOnePath Bridged(const TKeloOnePath& source, const TKeloOnePath& target) {
    TKeloOnePath joined;
    for (const TKeloOneSegment& segment : source.Segments()) joined.AddSegment(segment);
    // Both paths are closed and start at the bridge, so each run ends where the next line begins.
    // A source of 4 segments and a target of 3 give 4 + 1 + 3 + 1 = 9.
    joined.AddSegment(LineSegment(source.StartNode(), target.StartNode()));
    for (const TKeloOneSegment& segment : target.Segments()) joined.AddSegment(segment);
    joined.AddSegment(LineSegment(target.StartNode(), source.StartNode()));
    return joined;
}

}  // namespace

bool AllPathsClosed(const TKeloShapes& shapes) {
    return std::ranges::all_of(shapes.Shapes(), [](const TKeloOneShape& shape) {
        return std::ranges::all_of(shape.Curve.Paths(), &TKeloOnePath::Closed);
    });
}

TRectDbl PrepareHotWireShapes(TKeloShapes& shapes) {
    OrientContours(shapes, Reversal::AsCurves);
    // Taken before the corner points are appended, which would widen it by the clearance on each
    // side.
    const TRectDbl box = shapes.BoundBox();
    const double left = box.Left - kClearance, right = box.Right + kClearance;
    const double bottom = box.Bottom - kClearance, top = box.Top + kClearance;
    for (const TNodeSimple corner : {TNodeSimple{left, bottom}, {left, top}, {right, top}, {right, bottom}}) {
        TKeloOneShape& shape = shapes.AddShapeLine(corner, corner);
        TKeloOnePath& point = shape.Curve.Path(0);
        // The line has no length and is entered twice, so the point is a path of two segments that
        // ends where it starts.
        point.AddSegment(point.Segment(0));
        shape.ApproximateShape();
    }
    return box;
}

TRectDbl HelperBox(const TRectDbl& selectionBox, HelperSide side) {
    // Binds by position, so it depends on the order of the fields in TRectDbl.
    const auto [left, top, right, bottom] = selectionBox;
    switch (side) {
        // With the left side at 10 the helper spans 9 to 8.999, a thousandth of a millimetre. Its
        // near side is level with the corner points.
        case HelperSide::Left: return BoxBetween({left - kClearance, bottom}, {left - kHelperFarSide, top});
        case HelperSide::Top: return BoxBetween({left, top + kClearance}, {right, top + kHelperFarSide});
        case HelperSide::Right: return BoxBetween({right + kClearance, top}, {right + kHelperFarSide, bottom});
        case HelperSide::Bottom: break;
    }
    return BoxBetween({right, bottom - kClearance}, {left, bottom - kHelperFarSide});
}

THotWirePick PickOnShape(const TKeloShapes& shapes, int shape, TNodeSimple point, double tolerance) {
    const TKeloOneCurve& curve = shapes.Shape(shape).Curve;
    // A negative index, for nothing found, becomes 0, so the pick can be used as an index.
    const int path = std::max(NearestPath(curve, point), 0), node = std::max(NearestNode(curve.Path(path), point), 0);
    return {.Shape = shape, .Path = path, .Node = node, .Point = point, .Tolerance = tolerance};
}

const TKeloOnePath& PickedPath(const TKeloShapes& shapes, const THotWirePick& pick) {
    return shapes.Shape(pick.Shape).Curve.Path(pick.Path);
}

TNodeSimple PickedNode(const TKeloShapes& shapes, const THotWirePick& pick) {
    return PickedPath(shapes, pick).Segment(pick.Node).StartNode;
}

THotWirePick JoinPathsAtPickedNodes(TKeloShapes& shapes, const THotWirePick& source, const THotWirePick& target,
                                    bool shapeNodesOnly) {
    // Built before anything is replaced, since both picks index the old set.
    const TKeloOnePath joined =
        Bridged(OpenedAtPick(shapes, source, shapeNodesOnly), OpenedAtPick(shapes, target, shapeNodesOnly));

    TKeloShapes result;
    for (int shape = 0; shape < shapes.ShapeCount(); ++shape) {
        if (shape != source.Shape && shape != target.Shape) result.AddShape(shapes.Shape(shape), false);
    }
    const auto addWithoutTarget = [&](int shape, TKeloOneCurve curve) {
        // Also covers two paths of one shape: the target is then deleted from the curve that
        // already holds the joined path. A shape left without paths is dropped.
        if (shape == target.Shape) curve.DeletePath(target.Path);
        if (!curve.HasPath()) return;
        TKeloOneShape& added = result.AddShape({}, false);
        added.Curve = std::move(curve);
        added.ApproximateShape();
    };

    THotWirePick onJoined = source;
    // The source's shape is added next, so the present count is its index.
    onJoined.Shape = result.ShapeCount();
    // Deleting an earlier path of the same shape moves the later ones down by one: with source 2
    // and target 0 the joined path ends up as 1.
    onJoined.Path -= source.Shape == target.Shape && target.Path < source.Path;
    onJoined.Node = 0;

    TKeloOneCurve withJoined = shapes.Shape(source.Shape).Curve.GetCopy();
    // Must precede the deletion of the target, which could shift the source's index.
    withJoined.SetPath(source.Path, joined);
    addWithoutTarget(source.Shape, std::move(withJoined));
    if (target.Shape != source.Shape) addWithoutTarget(target.Shape, shapes.Shape(target.Shape).Curve.GetCopy());
    result.SetBoundBox(shapes.BoundBox());
    shapes = std::move(result);
    return onJoined;
}

}  // namespace kelo::hot_wire
