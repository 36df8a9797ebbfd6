/*
 * Draws a finished route and adds up its idle travel. The tool position is carried from cut to
 * cut, starting at the origin corner, and each step becomes a line with an arrowhead. The entries
 * of the preview have a fixed order, idle moves before shapes before strokes, and both the marking
 * of picks and the hiding of shapes find their entries by it.
 */
#include "tools/paths/route/RoutePreview.h"

#include "tools/paths/route/RoutePaths.h"

namespace kelo::route {
namespace {

constexpr int kFirstShapeEntry = 1;
constexpr int kPickedPenWidth = 2, kStrokePenWidth = 3;
constexpr double kLeastMove = 0.001, kMovePerArrowSize = 100, kWingAngle = kPi / 8;

// Draws four straight lines: to the tip, out to one wing, across to the other and back to the tip.
// The wings lie 22.5 degrees to either side of the backward direction.
TKeloPreviewPath MoveWithArrowhead(TNodeSimple from, TNodeSimple tip, double backwards, double size) {
    TKeloPreviewPath move;
    move.Color = kIdleMoveColor;
    for (const TNodeSimple to :
         {tip, Step(tip, size, backwards + kWingAngle), Step(tip, size, backwards - kWingAngle), tip}) {
        move.Segment.push_back({SegmentTypeLine, from, from, to, to});
        from = to;
    }
    return move;
}

RoutePreview IdleMoves(const RouteJob& job) {
    RoutePreview preview{TKeloPreviewShapes(1)};
    TNodeSimple tool = CornerOf(job.RouteWorkShapes.BoundBox(), job.Params.RouteOrigin);
    double arrowSize = 1;
    for (const int shape : job.RouteOrder) {
        for (const TKeloOnePath& path : job.RouteWorkShapes.Shape(shape).Curve.Paths()) {
            const TNodeSimple start = path.StartNode();
            const double length = PointDistance(tool, start);
            const bool moves = std::abs(start.X - tool.X) > kLeastMove || std::abs(start.Y - tool.Y) > kLeastMove;
            // A move of 250 gets an arrowhead of 2.5. Where the tool does not move, the previous
            // size is kept, or 1 before the first move.
            if (moves) arrowSize = length / kMovePerArrowSize;
            // Without a move the arrowhead points along the cut.
            const double backwards =
                moves ? VectorAngle(start, tool) : VectorAngle(path.Segment(0).StartDirectionPoint(), start);
            preview.Shapes.front().Path.push_back(MoveWithArrowhead(tool, start, backwards, arrowSize));
            preview.Travel += length;
            tool = path.EndNode();
        }
    }
    return preview;
}

TColor PathColor(const TKeloOneShape&, const TKeloOnePath& path) {
    return VisibleOnWhite(path.Color.Shown());
}

}  // namespace

RoutePreview BuildRoutePreview(const RouteJob& job, const PreviewOptions& options) {
    RoutePreview preview = IdleMoves(job);
    AppendToPreview(preview.Shapes, job.RouteWorkShapes, PathColor);
    // Runs before the strokes are appended, so ShapesShown does not affect them here.
    ShowShapes(preview.Shapes, options.ShapesShown);
    if (options.MarksPicks && !job.Grouped()) {
        for (const int path : job.Picks.ManualOrder) {
            // Entry 0 holds the idle moves, so pick 4 is found in entry 5.
            preview.Shapes[kFirstShapeEntry + path].Path.front().PenWidth = kPickedPenWidth;
        }
    }
    AppendToPreview(preview.Shapes, job.SearchPathShapes, FixedColor(kRed), kStrokePenWidth);
    return preview;
}

void ShowShapes(TKeloPreviewShapes& preview, bool shown) {
    for (std::size_t entry = kFirstShapeEntry; entry < preview.size(); ++entry) {
        for (TKeloPreviewPath& path : preview[entry].Path) path.Enabled = shown;
    }
}

}  // namespace kelo::route
