/*
 * Keeps the state of one hot-wire run: the working shapes, the source pick and up to three earlier
 * versions for undo. The first pick becomes the source, and a pick on another path joins the two.
 * A pick holds indices into WorkShapes, so whatever replaces the shapes must also renew or drop
 * it.
 */
#include "tools/paths/hot_wire/HotWireJob.h"

#include <algorithm>

#include "shapes/Contours.h"

namespace kelo::hot_wire {
namespace {

constexpr std::size_t kUndoSteps = 3;

}  // namespace

// Members are initialised in the order of the class, so OriginalShapes is copied after the
// preparation. Reset therefore returns to turned contours with their corner points, not to the raw
// selection.
HotWireJob::HotWireJob(TKeloShapes selection)
    : WorkShapes(std::move(selection)), SelectionBox(PrepareHotWireShapes(WorkShapes)), OriginalShapes(WorkShapes) {}

void HotWireJob::Pick(int shape, TNodeSimple point, double tolerance, bool shapeNodesOnly) {
    const THotWirePick pick = PickOnShape(WorkShapes, shape, point, tolerance);
    if (SourcePick && (SourcePick->Shape != pick.Shape || SourcePick->Path != pick.Path)) {
        Join(pick, shapeNodesOnly);
    } else {
        SourcePick = pick;
    }
}

void HotWireJob::PickNothing() {
    if (!SemiautomaticMode) SourcePick.reset();
}

void HotWireJob::Join(const THotWirePick& targetPick, bool shapeNodesOnly) {
    if (SemiautomaticMode) {
        const TKeloOnePath& source = PickedPath(WorkShapes, *SourcePick);
        // Moves the source to its node nearest the target's; a negative result, for none found,
        // becomes node 0.
        SourcePick->Node = std::max(NearestNode(source, PickedNode(WorkShapes, targetPick)), 0);
        if (!shapeNodesOnly) SourcePick->Point = source.GetNearestPoint(targetPick.Point).Point;
    }
    if (UndoShapes.size() == kUndoSteps) UndoShapes.pop_front();
    UndoShapes.push_back(WorkShapes);
    // The returned pick refers to the joined path, which lets semiautomatic mode go on from it.
    SourcePick = JoinPathsAtPickedNodes(WorkShapes, *SourcePick, targetPick, shapeNodesOnly);
    if (!SemiautomaticMode) SourcePick.reset();
}

void HotWireJob::AddHelper(HelperSide side) {
    // Appended at the end, so the indices in a standing source pick stay valid.
    WorkShapes.AddShapeRectangle(HelperBox(SelectionBox, side));
}

void HotWireJob::Undo() {
    if (!CanUndo()) return;
    SourcePick.reset();
    WorkShapes = std::move(UndoShapes.back());
    UndoShapes.pop_back();
}

void HotWireJob::Reset() {
    SourcePick.reset();
    WorkShapes = OriginalShapes;
    UndoShapes.clear();
}

const char* HotWireJob::Prompt() const {
    if (SourcePick) return "Pick node on target path";
    return SemiautomaticMode ? "Pick source path" : "Pick node on source path";
}

TNodeSimpleArr HotWireJob::OutsideNodes() const {
    TNodeSimpleArr nodes;
    for (const TKeloOneShape& shape : WorkShapes.Shapes()) {
        if (shape.BoundBox().Right < SelectionBox.Left || shape.BoundBox().Left > SelectionBox.Right) {
            nodes.push_back(shape.Curve.Path(0).StartNode());
        }
    }
    return nodes;
}

}  // namespace kelo::hot_wire
