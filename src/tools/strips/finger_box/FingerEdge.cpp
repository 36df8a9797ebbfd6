/*
 * Builds the outlines of finger-jointed panels and slot holes as chains of nodes for cubic curves,
 * in which straight lines have their control nodes on their ends. An edge is first drawn up the y
 * axis, finger by finger or slot by slot, and then turned and moved into place. Four such edges,
 * in order around the panel, are joined by moving their ends to common corners. Tool and kerf
 * compensation shifts the lines while they are drawn, and the inner corners get their relief or
 * overcut at the same time.
 */
#include "tools/strips/finger_box/FingerEdge.h"

#include <algorithm>

namespace kelo::finger_box {
namespace {

// A chain's end holds one control node, and a corner within it two.
constexpr int kEndCopies = 2, kVertexCopies = 3;
constexpr double kQuarterCircleHandle = 0.55;

void AppendNodeCopies(TNodeSimpleArr& nodes, TNodeSimple point, int count) {
    nodes.insert(nodes.end(), count, point);
}

void AppendVertex(TNodeSimpleArr& nodes, TNodeSimple point) {
    AppendNodeCopies(nodes, point, kVertexCopies);
}

// A right angle, with the directions of travel before and after it.
struct Corner {
    TNodeSimple Point, In, Out;
};

// Three quarters of a circle around the corner, through the material.
void AppendOvercut(TNodeSimpleArr& nodes, const Corner& corner, double radius) {
    // The arc starts one radius before the corner on the way in and ends one radius after it on
    // the way out. The quarter left open is the one between the two lines.
    const TNodeSimple spokes[] = {-corner.In * radius, -corner.Out * radius, corner.In * radius, corner.Out * radius};
    // These two copies are the incoming control node and the arc's start. Each quarter adds two
    // control nodes and an end, and the last copy below is the outgoing control node, so that
    // whole triples are added, as by a vertex.
    AppendNodeCopies(nodes, corner.Point + spokes[0], kEndCopies);
    for (int quarter = 0; quarter < 3; ++quarter) {
        const TNodeSimple from = spokes[quarter], to = spokes[quarter + 1];
        nodes.push_back(corner.Point + from + to * kQuarterCircleHandle);
        nodes.push_back(corner.Point + to + from * kQuarterCircleHandle);
        nodes.push_back(corner.Point + to);
    }
    nodes.push_back(nodes.back());
}

// `across` is the axis in which the finger's thickness or depth lies.
void AppendInnerCorner(TNodeSimpleArr& nodes, const Machining& machining, const Corner& corner, TNodeSimple across) {
    if (machining.OvercutRadius > 0) return AppendOvercut(nodes, corner, machining.OvercutRadius);
    AppendVertex(nodes, corner.Point);
    if (machining.ToolRadius > 0) {
        const TNodeSimple axis = machining.Relief == ReliefDirection::Down ? across : TNodeSimple{across.Y, across.X};
        // In - Out points diagonally into the material, and its product with the axis picks the
        // sign. At a slot's first corner, In is right and Out is up, which gives (1, -1): the
        // relief goes right along the x axis, or down along the y axis. The outline runs out and
        // back on the same line.
        AppendVertex(nodes, corner.Point + axis * (Dot(corner.In - corner.Out, axis) * machining.ToolRadius));
        AppendVertex(nodes, corner.Point);
    }
}

// A bump over the middle third of the finger's side that starts at this corner.
void AppendLock(TNodeSimpleArr& nodes, const Machining& machining, const Corner& corner, TNodeSimple outwards) {
    if (machining.LockHeight <= 0) return;
    const TNodeSimple side = corner.Out * machining.Thickness, crest = corner.Point + outwards * machining.LockHeight;
    AppendVertex(nodes, corner.Point + side / 3);
    // The crest is a node with level control nodes on both sides, which makes the bump smooth. On
    // a side of length 3 it rises from 1, peaks at 1.5 and is back at 2.
    nodes.insert(nodes.end(), {crest + side * 3 / 8, crest + side / 2, crest + side * 5 / 8});
    AppendVertex(nodes, corner.Point + side * 2 / 3);
}

// Fingers and slots are drawn on an edge that runs up the y axis, with the panel on its right.

void AppendFinger(TNodeSimpleArr& nodes, const Machining& machining, double from, double to) {
    // The finger grows by the outset on both sides and at its tip, so that the cut brings it back
    // to size. From 5 to 15 with thickness 3 and outset 0.5, it is drawn from 4.5 to 15.5, with
    // its root at -0.5 and its tip at -3.5.
    const double outset = machining.Outset(), root = -outset, tip = root - machining.Thickness;
    const Corner firstRoot{{root, from - outset}, kUp, kLeft}, secondTip{{tip, to + outset}, kUp, kRight};
    AppendInnerCorner(nodes, machining, firstRoot, kRight);
    AppendLock(nodes, machining, firstRoot, kDown);
    AppendVertex(nodes, {tip, from - outset});
    AppendVertex(nodes, secondTip.Point);
    AppendLock(nodes, machining, secondTip, kUp);
    AppendInnerCorner(nodes, machining, {{root, to + outset}, kRight, kUp}, kRight);
}

void AppendSlot(TNodeSimpleArr& nodes, const Machining& machining, double from, double to) {
    // A slot shrinks where a finger grows: the same 5 to 15 is drawn from 5.5 to 14.5, with its
    // floor at 2.5. The corners at its mouth point outwards and need no relief.
    const double outset = machining.Outset(), mouth = -outset, floor = mouth + machining.Thickness;
    AppendVertex(nodes, {mouth, from + outset});
    AppendInnerCorner(nodes, machining, {{floor, from + outset}, kRight, kUp}, kRight);
    AppendInnerCorner(nodes, machining, {{floor, to - outset}, kUp, kLeft}, kRight);
    AppendVertex(nodes, {mouth, to - outset});
}

}  // namespace

PanelEdge BuildFingerEdge(const Machining& machining, TNodeSimple start, TNodeSimple direction, Periods periods,
                          EdgeKind kind) {
    TNodeSimpleArr nodes;
    AppendNodeCopies(nodes, {-machining.Outset(), 0}, kEndCopies);
    for (int period = 0; kind != EdgeKind::Straight && period < periods.Count; ++period) {
        // A finger or slot takes the middle half of its period: with a step of 20, 5 to 15 and
        // then 25 to 35. This is symmetrical, so an edge also matches its partner when that is
        // drawn the opposite way.
        const double from = (period + 0.25) * periods.Step, to = (period + 0.75) * periods.Step;
        (kind == EdgeKind::Fingers ? AppendFinger : AppendSlot)(nodes, machining, from, to);
    }
    AppendNodeCopies(nodes, {-machining.Outset(), periods.Count * periods.Step}, kEndCopies);

    // Turned without sines, so that the lines stay exactly level and upright.
    const TNodeSimple inwards{direction.Y, -direction.X};
    // The direction must have length one, or the edge would be scaled as well.
    for (TNodeSimple& node : nodes) node = start + inwards * node.X + direction * node.Y;
    return {std::move(nodes), direction};
}

TNodeSimpleArr JoinPanelEdges(std::array<PanelEdge, 4> edges) {
    for (std::size_t i = 0; i < edges.size(); ++i) {
        TNodeSimpleArr &before = edges[i].Nodes, &after = edges[(i + 1) % edges.size()].Nodes;
        const TNodeSimple end = before.back(), start = after.front();
        const bool upright = edges[i].Direction.X == 0;
        // The upright edge gives the corner's X and the level one its Y, so upright and level
        // edges must alternate. An upright edge ending at (0, 97) and a level one starting at (3,
        // 100) meet at (0, 100).
        const TNodeSimple corner = upright ? TNodeSimple{end.X, start.Y} : TNodeSimple{start.X, end.Y};
        std::fill_n(before.rbegin(), kEndCopies, corner);
        std::fill_n(after.begin(), kEndCopies, corner);
    }
    TNodeSimpleArr outline{edges[0].Nodes.front()};
    // Neighbouring chains now share their corner node, so the first node of each is left out. The
    // last edge was joined to the first, which closes the outline.
    for (const PanelEdge& edge : edges) outline.insert(outline.end(), edge.Nodes.begin() + 1, edge.Nodes.end());
    return outline;
}

TNodeSimpleArr BuildSlotHole(const Machining& machining, TNodeSimple bottomLeft, double width, double height) {
    const double inset = machining.Outset();
    const double left = bottomLeft.X + inset, right = bottomLeft.X + width - inset;
    const double bottom = bottomLeft.Y + inset, top = bottomLeft.Y + height - inset;
    // Starting in the middle of the bottom side leaves all four corners inside the chain, where
    // they can be given relief or overcuts.
    const TNodeSimple start{bottomLeft.X + width / 2, bottom};
    const Corner corners[] = {{{left, bottom}, kLeft, kUp},
                              {{left, top}, kUp, kRight},
                              {{right, top}, kRight, kDown},
                              {{right, bottom}, kDown, kLeft}};
    TNodeSimpleArr nodes;
    AppendNodeCopies(nodes, start, kEndCopies);
    for (const Corner& corner : corners) AppendInnerCorner(nodes, machining, corner, kUp);
    AppendNodeCopies(nodes, start, kEndCopies);
    return nodes;
}

}  // namespace kelo::finger_box
