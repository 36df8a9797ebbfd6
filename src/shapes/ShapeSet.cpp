// The set of shapes: adding to it, its box, and the nesting of its paths.
#include <algorithm>

#include "shapes/Contours.h"
#include "shapes/ShapesClass.h"

namespace kelo {

// Keeps the list of shapes together with a box around them all, and hands the nesting and
// direction of paths to the contour functions. The adding methods end in Append, which extends a
// running box over the leading, settled shapes instead of visiting the whole list. Giving out
// write access, here or through Shape, can make that running box stale, so both drop it and the
// next Append builds it again from the first shape.
std::span<TKeloOneShape> TKeloShapes::Shapes() {
    FSettled = {};
    return FShapesList;
}

bool TKeloShapes::HasSegment() const {
    return std::ranges::any_of(FShapesList, [](const TKeloOneShape& shape) {
        return std::ranges::any_of(shape.Curve.Paths(),
                                   [](const TKeloOnePath& path) { return path.SegmentCount() > 0; });
    });
}

TKeloOneShape& TKeloShapes::Shape(int item) {
    // A shape beyond the settled ones is not in the running box yet, so writing to it costs
    // nothing. With 5 shapes and 4 settled, Shape(4) keeps the running box and Shape(1) discards
    // it.
    if (item < FSettled.Count) FSettled = {};
    return FShapesList.at(item);
}

void TKeloShapes::SetShape(int item, const TKeloOneShape& shape) {
    // The copy is made before the index is checked, and a bad index throws before any shape is
    // replaced.
    Shape(item) = shape.GetCopy();
    CalculateBoundBox();
}

TKeloOneShape& TKeloShapes::Append(TKeloOneShape shape, bool reCalculateBoundBox) {
    // The new shape is handed out, so it settles only with the next one.
    for (; FSettled.Count < ShapeCount(); ++FSettled.Count) {
        // This has to run before the new shape joins the list, or that shape would count as
        // settled while the caller can still change it. With 3 shapes and 2 settled, only the
        // third is visited here.
        FSettled.Box.Include(FShapesList[FSettled.Count].Curve.BoundBox());
    }
    TKeloOneShape& added = FShapesList.emplace_back(std::move(shape));
    if (reCalculateBoundBox) {
        FShapesBoundBox = FSettled.Box;
        FShapesBoundBox.Include(added.Curve.BoundBox());
    }
    return added;
}

TKeloOneShape& TKeloShapes::AppendApproximated(TKeloOneShape shape, bool reCalculateBoundBox) {
    // Append reads the curve's box, which adding a path does not set, so the approximation comes
    // first.
    shape.ApproximateShape();
    return Append(std::move(shape), reCalculateBoundBox);
}

TKeloOneShape& TKeloShapes::AddShape(const TKeloOneShape& shape, bool reCalculateBoundBox) {
    return Append(shape.GetCopy(), reCalculateBoundBox);
}

TKeloOneShape& TKeloShapes::AddShapeFromPath(const TKeloOnePath& path, bool reCalculateBoundBox) {
    TKeloOneShape shape;
    shape.Curve.AddPath(path);
    shape.Color = path.Color;
    return AppendApproximated(std::move(shape), reCalculateBoundBox);
}

TKeloOneShape& TKeloShapes::AddShapeLine(TNodeSimple start, TNodeSimple end, bool reCalculateBoundBox) {
    TKeloOneShape shape;
    shape.Curve.AddPathLine(start, end);
    return AppendApproximated(std::move(shape), reCalculateBoundBox);
}

TKeloOneShape& TKeloShapes::AddShapeRectangle(const TRectDbl& box, bool reCalculateBoundBox) {
    TKeloOneShape shape;
    shape.Curve.AddPathRectangle({box.Left, box.Bottom}, {box.Right, box.Top});
    return AppendApproximated(std::move(shape), reCalculateBoundBox);
}

TKeloOneShape& TKeloShapes::AddShapeCircle(TNodeSimple center, double radius, bool reCalculateBoundBox) {
    TKeloOneShape shape;
    shape.Curve.AddPathCircle(center, radius);
    return AppendApproximated(std::move(shape), reCalculateBoundBox);
}

void TKeloShapes::ApproximateShapes(int recDivMaxLev, double tolerance, bool reCalculateBoundBox) {
    for (TKeloOneShape& shape : Shapes()) shape.ApproximateShape(recDivMaxLev, tolerance);
    if (reCalculateBoundBox) CalculateBoundBox();
}

void TKeloShapes::CalculateBoundBox() {
    FShapesBoundBox = kEmptyBox;
    // Goes by the curve's box, as Append does, so a box given to a shape by its SetBoundBox has no
    // influence here.
    for (const TKeloOneShape& shape : FShapesList) FShapesBoundBox.Include(shape.Curve.BoundBox());
}

void TKeloShapes::CalculateParentCount() {
    ApproximateShapes();
    std::vector<TKeloOnePath*> paths;
    for (TKeloOneShape& shape : Shapes()) {
        // One flat list over all shapes lets a path count as nested in a path of another shape.
        // The pointers hold because nothing is added to a shape or curve before the counts are
        // written back by the same index.
        for (TKeloOnePath& path : shape.Curve.Paths()) paths.push_back(&path);
    }
    const std::vector<int> parents = CountParents(paths);
    for (std::size_t i = 0; i < paths.size(); ++i) paths[i]->ParentCount = parents[i];
}

void TKeloShapes::FixDirections() {
    OrientContours(*this, Reversal::KeepLines);
}

TKeloShapes TKeloShapes::GetCopy() const {
    TKeloShapes copy;
    copy.OnlyBounds = OnlyBounds;
    copy.FShapesBoundBox = FShapesBoundBox;
    // AddShape rebuilds the set's box each time, so the box taken over above lasts only when there
    // are no shapes.
    for (const TKeloOneShape& shape : FShapesList) copy.AddShape(shape);
    return copy;
}

TKeloShapes TKeloShapes::GetCopyBeziers() const {
    TKeloShapes copy = GetCopy();
    // The set's box stays as GetCopy left it, since replacing the shapes does not recalculate it.
    for (TKeloOneShape& shape : copy.Shapes()) shape = shape.GetCopyBeziers();
    return copy;
}

}  // namespace kelo
