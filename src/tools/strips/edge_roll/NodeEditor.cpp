/*
 * Draws the source with its nodes and the last results, and turns clicks into edits of the source.
 * The mouse callbacks record drags and double clicks; a release that belongs to neither looks up
 * the path and node under the pointer, stores them in FSelPath and FSelNode and opens the menu,
 * whose items act on that pair. FSelPath points into SourceShapes, so it must not be used once
 * those shapes have been replaced.
 */
#include "tools/strips/edge_roll/NodeEditor.h"

#include <algorithm>

#include "shapes/Contours.h"

namespace kelo::edge_roll {
namespace {

// In pixels.
constexpr double kPickDistance = 5, kLongestArrow = 40;
constexpr int kFirstNodeSize = 5, kPlainNodeSize = 3, kSmoothNodeSize = 7, kSharpNodeSize = 6;

constexpr TColor kGreen = Rgb(0, 128, 0), kMagenta = Rgb(255, 0, 255), kYellow = Rgb(255, 255, 0);

}  // namespace

TNodeEditor::TNodeEditor(TKeloPreviewImage& preview, TEdgeRollVars& vars) : FPreview(preview), FVars(vars) {
    // The callbacks capture `this`, so the editor must stay at its address and outlive every call
    // the preview can make.
    preview.OnDrawOverlay = [this](TCanvas& canvas) { DrawEdgeRollNodes(canvas); };
    preview.OnMouseDown = [this](const TMouseEvent&) { FPreviewMouseMoved = false; };
    preview.OnMouseMove = [this](const TMouseEvent&) { FPreviewMouseMoved = true; };
    preview.OnMouseUp = [this](const TMouseEvent&) { PreviewImageMouseUp(); };
    preview.OnDblClick = [this] { PreviewImageDblClick(); };
    // The menu items dereference FSelPath without a test. They can rely on it because
    // PreviewImageMouseUp opens the menu only after it has found a path and a node.
    FFirstNode.OnClick = [this] { RestartClosedPath(*FSelPath, FSelNode); };
    FSmoothNode.OnClick = [this] { SetKindOfNode(*FSelPath, FSelNode, kSmoothNode); };
    FSharpNode.OnClick = [this] { SetKindOfNode(*FSelPath, FSelNode, kSharpNode); };
}

void TNodeEditor::ShowEdgeRollPreview(bool recalculate) {
    TKeloPreviewShapes& shapes = FPreview.Shapes;
    shapes.clear();
    // The source comes first, so that its shapes have the same indexes in the preview.
    AppendToPreview(shapes, FVars.SourceShapes, DirectionColor);
    AppendToPreview(shapes, FVars.ContourShapes, FixedColor(kBlack));
    AppendToPreview(shapes, FVars.BendLineShapes, FixedColor(kRed));
    AppendToPreview(shapes, FVars.LegendShapes, FixedColor(kGreen));
    AppendToPreview(shapes, FVars.ProblemSegments, FixedColor(kRed), 3);
    AppendToPreview(shapes, FVars.FixedFaceShapes, FixedColor(kMagenta), 2);
    if (recalculate) FPreview.ReCalculateConst();
    FPreview.DrawShapes();
}

void TNodeEditor::SetMethod(Method method) {
    // Only the drawing of the nodes depends on the method, so a redraw is enough, and none is made
    // when the method stays the same.
    if (std::exchange(FMethod, method) != method) FPreview.DrawShapes();
}

void TNodeEditor::DrawEdgeRollNodes(TCanvas& canvas) const {
    const TSize size = canvas.Size();
    for (const TKeloOneShape& shape : std::as_const(FVars.SourceShapes).Shapes()) {
        for (const TKeloOnePath& path : shape.Curve.Paths()) {
            // One mark is drawn for each segment's start, so the far end of an open path gets
            // none.
            for (int node = 0; node < path.SegmentCount(); ++node) {
                const TPoint at = FPreview.GetCanvasCoordinate(path.Segment(node).StartNode);
                // A first node outside the canvas loses its arrow along with its mark.
                if (at.X < 0 || at.X > size.Width || at.Y < 0 || at.Y > size.Height) continue;
                if (node == 0) DrawDirectionArrow(canvas, path.Segment(0));
                DrawNode(canvas, at, node == 0, KindOfNode(path, node));
            }
        }
    }
}

void TNodeEditor::DrawDirectionArrow(TCanvas& canvas, const TKeloOneSegment& first) const {
    constexpr double kWingDistance = 0.7, kWingAngle = 18_deg;
    const TCanvasPoint tail = OnCanvas(FPreview.GetCanvasCoordinate(first.StartNode));
    const TCanvasPoint next = OnCanvas(FPreview.GetCanvasCoordinate(first.EndNode));
    // The arrow is as long as the first segment appears on screen, but at most 40 pixels. At that
    // length the wings end 28 pixels from the tail, 18 degrees to either side.
    const double length = std::min(std::hypot(next.X - tail.X, next.Y - tail.Y), kLongestArrow);
    // The first step of the approximation gives the direction in which a curve really sets out,
    // which its end node would not.
    const double direction = VectorAngle(first.ApproxNode(0), first.ApproxNode(1));
    const auto ahead = [&](double distance, double turn) {
        const TNodeSimple step = Step({}, distance * length, direction + turn);
        // Y is subtracted because it grows downwards on the canvas but upwards in the shapes.
        return TCanvasPoint{tail.X + step.X, tail.Y - step.Y};
    };
    canvas.Line(tail, ahead(1, 0), {});
    canvas.Polygon({ahead(1, 0), ahead(kWingDistance, kWingAngle), ahead(kWingDistance, -kWingAngle)}, kNoColor, {});
}

void TNodeEditor::DrawNode(TCanvas& canvas, TPoint at, bool first, NodeKind kind) const {
    const auto draw = [&](int size, TColor fill) { canvas.Ellipse(SquareAround(at, size), fill, {}); };
    if (first) return draw(kFirstNodeSize, kRed);
    switch (kind) {
        case kPlainNode: return draw(kPlainNodeSize, kWhite);
        // Yellow sets smooth nodes apart from sharp ones; under the other methods both are red.
        case kSmoothNode: return draw(kSmoothNodeSize, FMethod == Method::SmoothEdge ? kYellow : kRed);
        case kSharpNode: return draw(kSharpNodeSize, kRed);
    }
}

// Null also when the nearest outline is one of the results.
TKeloOnePath* TNodeEditor::PathUnderMouse() {
    const int shapeIndex = FPreview.GetSelectedShape(kPickDistance);
    // Indexes from ShapeCount on belong to the results, which follow the source in the preview and
    // cannot be edited.
    if (shapeIndex < 0 || shapeIndex >= FVars.SourceShapes.ShapeCount()) return nullptr;
    TKeloOneShape& shape = FVars.SourceShapes.Shape(shapeIndex);
    const int pathIndex = NearestPath(shape.Curve, FPreview.RealPointCoordinates);
    return pathIndex < 0 ? nullptr : &shape.Curve.Path(pathIndex);
}

void TNodeEditor::PreviewImageMouseUp() {
    // The exchange has to come first. If the drag were tested before it, a release that ends a
    // drag could leave the double-click flag set, and the next plain click would be swallowed.
    if (std::exchange(FPreviewDblClicked, false) || FPreviewMouseMoved) return;
    FSelPath = PathUnderMouse();
    if (!FSelPath || !FSelPath->Closed()) return;
    // The pick distance is in pixels and is converted to the units of the shapes: at a scale of 2,
    // 5 pixels become 2.5.
    FSelNode = NearestNode(*FSelPath, FPreview.RealPointCoordinates, kPickDistance / FPreview.Scale());
    if (FSelNode < 0) return;

    const NodeKind kind = KindOfNode(*FSelPath, FSelNode);
    FSmoothNode.Checked = kind == kSmoothNode;
    FSharpNode.Checked = kind == kSharpNode;
    // A plain node cannot be made smooth or sharp from the menu, although it can still become the
    // first node.
    FSmoothNode.Enabled = FSharpNode.Enabled = FMethod == Method::SmoothEdge && kind != kPlainNode;
    FMenu.Popup();
    FPreview.DrawShapes();
}

void TNodeEditor::PreviewImageDblClick() {
    TKeloOnePath* const path = PathUnderMouse();
    if (!path) return;
    InsertNode(*path, FPreview.RealPointCoordinates);
    ShowEdgeRollPreview(false);
    FPreviewDblClicked = true;
}

}  // namespace kelo::edge_roll
