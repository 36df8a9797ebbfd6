// What a preview control shows: its own copy of the drawing, in millimetres with y upwards, and how a point picks from
// it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shapes/ShapesClass.h"

namespace kelo {

struct TKeloPreviewSegment {
    SegmentType type_ = SegmentTypeLine;
    TNodeSimple StartNode, StartControlNode, EndControlNode, EndNode;

    // A line has its ends for control points.
    CubicBezier Bezier() const;
};

enum class PreviewPathType { Segments, Circle, Bitmap };

struct TKeloPreviewPath {
    bool Enabled = true;  // a path that is not drawn still counts in fitting and picking
    PreviewPathType type_ = PreviewPathType::Segments;
    std::vector<TKeloPreviewSegment> Segment;  // each starts where the one before it ends
    TColor Color = kBlack;
    int PenWidth = 1;

    TNodeSimple CircleCenter;
    double CircleD = 0;

    std::string BitMapFileName;
    TRectDbl BitMapBoundBox;
};

struct TKeloPreviewShape {
    int Index = 0;  // in the dialog's own data; a negative one is never picked
    std::vector<TKeloPreviewPath> Path;

    // For the control that lets the user select and drag.
    TRectDbl BoundBox;
    bool Selectable = false, Selected = false;

    void Move(TNodeSimple offset);
};

using TKeloPreviewShapes = std::vector<TKeloPreviewShape>;

// Chooses the colour in which a path of a shape is shown.
using PreviewColor = std::function<TColor(const TKeloOneShape& shape, const TKeloOnePath& path)>;

TColor ShapeColor(const TKeloOneShape& shape, const TKeloOnePath&);
// Blue when the path runs clockwise, else red.
TColor DirectionColor(const TKeloOneShape&, const TKeloOnePath& path);
PreviewColor FixedColor(TColor color);
// No channel above 224, so that a white path shows on the white ground.
TColor VisibleOnWhite(TColor color);

TKeloPreviewPath PreviewPathOf(const TKeloOnePath& path, TColor color, int penWidth = 1);

// Appends one preview shape per shape; each one's Index is its position in the preview.
void AppendToPreview(TKeloPreviewShapes& preview, const TKeloShapes& shapes, const PreviewColor& colorOf = ShapeColor,
                     int penWidth = 1);

// The box around all nodes, control nodes and circles, if there are any.
std::optional<TRectDbl> PreviewBox(const TKeloPreviewShapes& shapes);

struct PreviewPick {
    int Shape = -1, Path = -1;
    bool operator==(const PreviewPick&) const = default;
};

// The outline that passes nearest to the point, within the tolerance. Ties keep the earlier shape.
PreviewPick PickByOutline(const TKeloPreviewShapes& shapes, TNodeSimple point, double tolerance,
                          bool selectableOnly = false);

// Of the shapes whose box holds the point, within the tolerance, the one with the nearest node.
PreviewPick PickByBox(const TKeloPreviewShapes& shapes, TNodeSimple point, double tolerance,
                      bool selectableOnly = false);

}  // namespace kelo
