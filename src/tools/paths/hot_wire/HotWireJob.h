// One run of the hot-wire tool without its window: the shapes, the picks, and the way back.
#pragma once

#include <deque>

#include "tools/paths/hot_wire/HotWireShapes.h"

namespace kelo::hot_wire {

class HotWireJob {
public:
    // Every path of the selection is closed.
    explicit HotWireJob(TKeloShapes selection);

    // A click on this shape picks the source or, on another path than the source's, the target, and joins the two.
    void Pick(int shape, TNodeSimple point, double tolerance, bool shapeNodesOnly);
    // A click on empty space.
    void PickNothing();

    void AddHelper(HelperSide side);
    bool CanUndo() const { return !UndoShapes.empty(); }
    void Undo();
    void Reset();

    // What the user is to do next; not translated.
    const char* Prompt() const;
    // The first nodes of the shapes to the left and right of the selection, which are too thin to be seen.
    TNodeSimpleArr OutsideNodes() const;

    TKeloShapes WorkShapes;
    const TRectDbl SelectionBox;
    std::optional<THotWirePick> SourcePick;
    // The source stays picked after a join, and each bridge starts from its place nearest to the target.
    bool SemiautomaticMode = false;

private:
    void Join(const THotWirePick& targetPick, bool shapeNodesOnly);

    const TKeloShapes OriginalShapes;
    std::deque<TKeloShapes> UndoShapes;  // from before the last joins, the latest at the back
};

}  // namespace kelo::hot_wire
