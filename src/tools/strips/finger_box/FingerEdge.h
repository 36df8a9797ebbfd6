// The edges and holes of a box's panels, with everything that the machine needs of them. All are Bezier chains as
// AddPathFromNodesArray takes them, in which a sharp corner is its point three times over.
#pragma once

#include <array>

#include "geometry/Point.h"

namespace kelo::finger_box {

// Where a round tool goes to clear an inner corner: across the edge, or along it.
enum class ReliefDirection { Down, Side };

// A size of 0 switches its option off. A tool radius goes with neither a kerf nor an overcut.
struct Machining {
    double Thickness = 0;
    double ToolRadius = 0;
    ReliefDirection Relief = ReliefDirection::Down;
    double HalfKerf = 0;
    double OvercutRadius = 0;
    double LockHeight = 0;

    // How far the drawn line lies outside the finished part.
    double Outset() const { return HalfKerf + ToolRadius; }
};

// The directions of a panel's edges, which run clockwise.
constexpr TNodeSimple kUp{0, 1}, kRight{1, 0}, kDown{0, -1}, kLeft{-1, 0};

// The middle half of each period is a finger or a slot.
struct Periods {
    double Step = 0;
    int Count = 0;
};

enum class EdgeKind { Fingers, Slots, Straight };

struct PanelEdge {
    TNodeSimpleArr Nodes;
    TNodeSimple Direction;
};

// The panel lies to the right of the base line: fingers stand out to the left, and slots reach in.
PanelEdge BuildFingerEdge(const Machining& machining, TNodeSimple start, TNodeSimple direction, Periods periods,
                          EdgeKind kind);

// The closed outline, in which neighbours meet at the corner of their base lines. It starts between last and first.
TNodeSimpleArr JoinPanelEdges(std::array<PanelEdge, 4> edges);

// The hole for a finger of this size, clockwise from the middle of its bottom.
TNodeSimpleArr BuildSlotHole(const Machining& machining, TNodeSimple bottomLeft, double width, double height);

}  // namespace kelo::finger_box
