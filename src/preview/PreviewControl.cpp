/*
 * Holds the drawing steps that the preview controls share, from sizing the bitmap to putting each
 * path on it. DrawShapes prepares the canvas and then leaves the content to DrawImage, which can
 * call DrawSegments for its paths. FollowMouse notes the mouse position that ZoomAtMouse later
 * uses, since a wheel step brings none of its own.
 */
#include "preview/PreviewControl.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace kelo {
namespace {

// Smoothing more segments than this would make every zoom step a wait.
constexpr std::size_t kMostSmoothSegments = 5000;

std::size_t SegmentCount(const TKeloPreviewShapes& shapes) {
    std::size_t count = 0;
    for (const TKeloPreviewShape& shape : shapes) {
        for (const TKeloPreviewPath& path : shape.Path) count += path.Segment.size();
    }
    return count;
}

}  // namespace

TCanvasBox SquareAround(TPoint centre, int side) {
    // Halved in whole pixels: a side of 5 around 10 starts at 8 and covers 8 to 12.
    const int half = side / 2;
    const TCanvasPoint middle = OnCanvas(centre);
    return {middle.X - half, middle.Y - half, static_cast<double>(side), static_cast<double>(side)};
}

void TPreviewControl::ReCalculateConst() {
    // Fit computes the scale from Area, so the size has to be current first. Nothing is drawn
    // here; the caller follows with DrawShapes.
    SizeImage(Bounds().Size());
    Fit(PreviewBox(Shapes));
}

void TPreviewControl::DrawShapes() {
    SizeImage(Bounds().Size());
    TCanvas canvas(Image);
    canvas.Font = ScaledFont();
    // Counted over the whole drawing and set before DrawImage, because DrawSegments reads it for
    // each path.
    FCrowded = SegmentCount(Shapes) > kMostSmoothSegments;
    DrawImage(canvas);
    Invalidate();
}

void TPreviewControl::DrawSegments(TCanvas& canvas, const TKeloPreviewPath& path, TNodeSimple shift) const {
    if (path.Segment.empty()) return;
    std::vector<TCanvasPoint> points;
    // A chain of n curves has 3n + 1 points, as each curve starts at the end of the one before.
    points.reserve(3 * path.Segment.size() + 1);
    TRectDbl box = kEmptyBox;  // in pixels, so its Bottom is the upper edge
    const auto add = [&](TNodeSimple point) {
        points.push_back(OnCanvas(Placement(point + shift)));
        box.Include(TNodeSimple{points.back().X, points.back().Y});
    };
    add(path.Segment.front().StartNode);
    for (const TKeloPreviewSegment& segment : path.Segment) {
        const CubicBezier curve = segment.Bezier();
        for (const TNodeSimple point : {curve.StartControl, curve.EndControl, curve.End}) add(point);
    }
    // Paths wholly outside the view are skipped; the margin allows for the width of the pen.
    if (!BoundBoxesOverlap(box, BoxBetween({}, {1.0 * Area.Width, 1.0 * Area.Height}), path.PenWidth + 1)) return;

    const TPen pen{path.Color, static_cast<double>(path.PenWidth)};
    const bool rough = FCrowded && path.PenWidth <= 1;
    // Boxes are quick enough to follow the mouse.
    if (PrStartM && rough) {
        return canvas.Frame({Round(box.Left), Round(box.Bottom), Round(box.Width()) + 1, Round(box.Height()) + 1},
                            path.Color);
    }
    if (PrStartM) return canvas.Rectangle({box.Left, box.Bottom, box.Width(), box.Height()}, kNoColor, pen);
    if (rough) return canvas.RoughBeziers(points, path.Color);
    // GDI+ slows down badly on long chains.
    constexpr size_t kLongestRun = 1501;
    // A run of 1501 points is 500 curves, and the next run starts on its last point so that the
    // chain stays unbroken. With 600 segments there are 1801 points, drawn as points 0 to 1500 and
    // 1500 to 1800.
    for (size_t first = 0; first + 1 < points.size(); first += kLongestRun - 1) {
        canvas.Beziers(std::span(points).subspan(first, std::min(kLongestRun, points.size() - first)), pen);
    }
}

void TPreviewControl::ZoomAtMouse(double step, bool out) {
    const TRect bounds = Bounds();
    ZoomAt({prMousePos.X - bounds.Width / 2, prMousePos.Y - bounds.Height / 2}, step, out);
    DrawShapes();
}

void TPreviewControl::FollowMouse(TPoint position) {
    prMousePos = position;
    if (ContinuePan(position)) DrawShapes();
    // The running pan is not in this value, since the conversion uses PrSP, which changes only
    // when the pan ends.
    if (!Shapes.empty()) RealPointCoordinates = GetRealPointCoordinate(position);
}

}  // namespace kelo
