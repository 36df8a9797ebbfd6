/*
 * Copies shapes into the preview's own form, measures them for fitting, and finds which one lies
 * at a point. A pick goes through the shapes in order and carries the best distance along, so a
 * later shape must be strictly nearer to win. By outline, the distance to the segments decides; by
 * box, the box admits a shape and its nodes settle the choice. Move keeps the box in step with the
 * nodes, because picking by box relies on it.
 */
#include "preview/PreviewShapes.h"

#include <algorithm>

namespace kelo {

namespace {

bool IsNear(const TRectDbl& box, TNodeSimple point, double tolerance) {
    // Top is the larger value here, as y runs upwards, so the tolerance is added to it and taken
    // from Bottom.
    return TRectDbl{box.Left - tolerance, box.Top + tolerance, box.Right + tolerance, box.Bottom - tolerance}.Contains(
        point);
}

// A Bézier curve never leaves the box of its four nodes, so a point far from this box is far from
// the curve. The box may be larger than the curve itself.
TRectDbl ControlBox(const CubicBezier& curve) {
    TRectDbl box = BoxBetween(curve.Start, curve.End);
    box.Include(BoxBetween(curve.StartControl, curve.EndControl));
    return box;
}

// A curve is judged by its ends and the middles of its eight equal pieces.
TNodeSimpleArr PickingPolyline(const TKeloPreviewSegment& segment) {
    constexpr int kPieces = 8;
    TNodeSimpleArr points{segment.StartNode};
    // The parameters are 1/16, 3/16 and so on to 15/16, which with both ends makes ten points. A
    // line skips the loop and keeps its two ends.
    for (int piece = 0; segment.type_ != SegmentTypeLine && piece < kPieces; ++piece) {
        points.push_back(segment.Bezier().PointAt((piece + 0.5) / kPieces));
    }
    points.push_back(segment.EndNode);
    return points;
}

double PickingDistance(const TKeloPreviewSegment& segment, TNodeSimple point, double tolerance) {
    double nearest = kFarAway;
    if (!IsNear(ControlBox(segment.Bezier()), point, tolerance)) return nearest;
    const TNodeSimpleArr polyline = PickingPolyline(segment);
    for (size_t i = 1; i < polyline.size(); ++i) {
        const TNodeSimple a = polyline[i - 1], b = polyline[i];
        // The formula below measures to the endless line through a and b, so this test confines it
        // to the neighbourhood of the piece.
        if (!IsNear(BoxBetween(a, b), point, tolerance)) continue;
        // The cross product divided by the length is the height above the line: from (0,0) to
        // (10,0), the point (4,3) gives 30 / 10 = 3. Equal ends would divide by zero and are
        // measured as a point.
        nearest = std::min(nearest,
                           a == b ? PointDistance(a, point) : std::abs(Cross(b - a, point - a)) / PointDistance(a, b));
    }
    return nearest;
}

bool TakesPart(const TKeloPreviewShape& shape, bool selectableOnly) {
    return shape.Index >= 0 && (shape.Selectable || !selectableOnly);
}

// The path of the shape with the nearest segment, if that is nearer than `best`, which it then becomes.
template <class Distance>
std::optional<int> NearerPath(const TKeloPreviewShape& shape, double& best, const Distance& distanceOf) {
    std::optional<int> nearer;
    for (int path = 0; path < std::ssize(shape.Path); ++path) {
        for (const TKeloPreviewSegment& segment : shape.Path[path].Segment) {
            if (const double distance = distanceOf(segment); distance < best) {
                best = distance;
                nearer = path;
            }
        }
    }
    return nearer;
}

}  // namespace

CubicBezier TKeloPreviewSegment::Bezier() const {
    // The stored control nodes of a line are ignored.
    if (type_ == SegmentTypeLine) return {StartNode, StartNode, EndNode, EndNode};
    return {StartNode, StartControlNode, EndControlNode, EndNode};
}

void TKeloPreviewShape::Move(TNodeSimple offset) {
    for (TKeloPreviewPath& path : Path) {
        for (TKeloPreviewSegment& s : path.Segment) {
            // Neighbouring segments each hold a copy of the node they share, so all copies must
            // move or the outline would break apart.
            for (TNodeSimple* node : {&s.StartNode, &s.StartControlNode, &s.EndControlNode, &s.EndNode})
                *node += offset;
        }
    }
    BoundBox = {BoundBox.Left + offset.X, BoundBox.Top + offset.Y, BoundBox.Right + offset.X,
                BoundBox.Bottom + offset.Y};
}

TColor ShapeColor(const TKeloOneShape& shape, const TKeloOnePath&) {
    return shape.Color.Shown();
}

TColor DirectionColor(const TKeloOneShape&, const TKeloOnePath& path) {
    // A path without area, such as a single line, comes out red.
    return path.Area() > 0 ? kBlue : kRed;
}

PreviewColor FixedColor(TColor color) {
    return [color](const TKeloOneShape&, const TKeloOnePath&) { return color; };
}

TColor VisibleOnWhite(TColor color) {
    constexpr int kBrightest = 224;
    // Each channel is capped by itself: white becomes 224, 224, 224, and darker colours stay as
    // they are.
    return Rgb(std::min(RedOf(color), kBrightest), std::min(GreenOf(color), kBrightest),
               std::min(BlueOf(color), kBrightest));
}

TKeloPreviewPath PreviewPathOf(const TKeloOnePath& path, TColor color, int penWidth) {
    TKeloPreviewPath copy;
    copy.Color = color;
    copy.PenWidth = penWidth;
    copy.Segment.reserve(path.SegmentCount());
    for (const TKeloOneSegment& s : path.Segments()) {
        copy.Segment.push_back({s.Type_, s.StartNode, s.StartControlNode, s.EndControlNode, s.EndNode});
    }
    return copy;
}

void AppendToPreview(TKeloPreviewShapes& preview, const TKeloShapes& shapes, const PreviewColor& colorOf,
                     int penWidth) {
    for (const TKeloOneShape& shape : shapes.Shapes()) {
        TKeloPreviewShape& copy = preview.emplace_back();
        // Counts what the preview already holds: after three shapes the first new one gets 3.
        // Selectable stays false, so a pick of selectable shapes passes over the copy until the
        // caller sets it.
        copy.Index = static_cast<int>(preview.size()) - 1;
        copy.BoundBox = shape.BoundBox();
        for (const TKeloOnePath& path : shape.Curve.Paths()) {
            copy.Path.push_back(PreviewPathOf(path, colorOf(shape, path), penWidth));
        }
    }
}

std::optional<TRectDbl> PreviewBox(const TKeloPreviewShapes& shapes) {
    std::optional<TRectDbl> box;
    const auto include = [&box](const TRectDbl& part) {
        if (!box) box = kEmptyBox;
        box->Include(part);
    };
    for (const TKeloPreviewShape& shape : shapes) {
        for (const TKeloPreviewPath& path : shape.Path) {
            if (path.type_ == PreviewPathType::Circle) {
                // The whole diameter goes on each side, so a circle of 10 mm takes up 20 mm.
                // Bitmaps add nothing, and a drawing of bitmaps alone has no box.
                const TNodeSimple margin{path.CircleD, path.CircleD};
                include(BoxBetween(path.CircleCenter - margin, path.CircleCenter + margin));
            } else if (path.type_ == PreviewPathType::Segments) {
                for (const TKeloPreviewSegment& segment : path.Segment) include(ControlBox(segment.Bezier()));
            }
        }
    }
    return box;
}

PreviewPick PickByOutline(const TKeloPreviewShapes& shapes, TNodeSimple point, double tolerance, bool selectableOnly) {
    const auto distance = [&](const TKeloPreviewSegment& segment) {
        return PickingDistance(segment, point, tolerance);
    };
    PreviewPick pick;
    // Starting at the tolerance rules out anything that far away or farther, and the cap keeps
    // kFarAway from ever counting as nearer.
    double best = std::min(tolerance, kFarAway);
    for (int i = 0; i < std::ssize(shapes); ++i) {
        if (!TakesPart(shapes[i], selectableOnly)) continue;
        if (const auto path = NearerPath(shapes[i], best, distance)) pick = {i, *path};
    }
    return pick;
}

PreviewPick PickByBox(const TKeloPreviewShapes& shapes, TNodeSimple point, double tolerance, bool selectableOnly) {
    constexpr double kFarthestNode = 20000;
    // Start nodes are enough for a closed outline, where each end is the start of the next
    // segment.
    const auto distance = [&](const TKeloPreviewSegment& segment) { return PointDistance(segment.StartNode, point); };
    PreviewPick pick;
    double best = kFarthestNode;
    for (int i = 0; i < std::ssize(shapes); ++i) {
        if (!TakesPart(shapes[i], selectableOnly) || !IsNear(shapes[i].BoundBox, point, tolerance)) continue;
        const auto path = NearerPath(shapes[i], best, distance);
        // A shape without a node within 20000 mm is still taken, with path 0, if nothing has been
        // picked yet. Since `best` is unchanged then, a later shape with a nearer node replaces
        // it.
        if (path || pick.Shape < 0) pick = {i, path.value_or(0)};
    }
    return pick;
}

}  // namespace kelo
