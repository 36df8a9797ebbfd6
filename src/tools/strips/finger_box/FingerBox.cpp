#include "tools/strips/finger_box/FingerBox.h"

#include <algorithm>
#include <numbers>
#include <numeric>

#include "platform/Numbers.h"

namespace kelo::finger_box {
namespace {

constexpr double kLeastFingerWidth = 1;
constexpr double kHairline = 0.001;
// The dialog's limits allow eight times as many, which would take gigabytes of the host's memory.
constexpr int kMostJoints = 100'000;

enum class LidKind { None, Fitted, Sliding };

// With a sliding lid there is no fitted one before the walls.
enum WallIndex { kLeftWall = 1, kRightWall, kFrontWall, kBackWall };

// What follows from the parameters. The sizes are outer ones, and Depth is that of the front wall.
struct BoxPlan {
    Machining Cut;
    LidKind Lid = LidKind::Fitted;
    bool Straight = false;
    double Width = 0, Height = 0, Depth = 0;
    Periods AlongWidth, AlongHeight, AlongDepth;
    double Gap = 0;  // between parts on the sheet
    int Dividers = 0;
    double Groove = 0;

    PanelEdge Edge(TNodeSimple start, TNodeSimple direction, Periods periods, EdgeKind kind) const {
        return BuildFingerEdge(Cut, start, direction, periods, Straight ? EdgeKind::Straight : kind);
    }
    EdgeKind RimKind() const { return Lid == LidKind::Fitted ? EdgeKind::Slots : EdgeKind::Straight; }
};

double LeastPeriod(const BoxParams& params) {
    return std::max(params.FingerWidth, kLeastFingerWidth);
}

Machining MachiningOf(const BoxParams& params) {
    Machining cut{.Thickness = params.Thickness, .Relief = params.Relief};
    if (params.AddLock) cut.LockHeight = params.LockSize;
    if (params.CompensateTool && params.ToolDiameter > 0) {
        cut.ToolRadius = params.ToolDiameter / 2;
    } else {
        if (params.CompensateKerf) cut.HalfKerf = params.HalfKerf;
        if (params.Overcut) cut.OvercutRadius = params.OvercutSize;
    }
    return cut;
}

BoxPlan PlanBox(const BoxParams& params) {
    const double thickness = params.Thickness, walls = params.InnerSize ? 2 * thickness : 0;
    BoxPlan plan;
    plan.Cut = MachiningOf(params);
    plan.Straight = params.FingerWidth < kLeastFingerWidth;
    plan.Dividers = params.Dividers;
    plan.Groove = params.GrooveSize;
    plan.Width = params.Width + walls;
    plan.Height = params.Height + walls;
    plan.Depth = params.Depth + walls;
    if (params.WithoutCover) {
        plan.Lid = LidKind::None;
        if (!params.InnerSize) plan.Depth -= thickness;
    } else if (params.SlidingLid) {
        plan.Lid = LidKind::Sliding;
        plan.Depth -= params.InnerSize ? thickness : 2 * plan.Groove;
    }

    const auto periodsAlong = [&](double side) {
        const int count = std::max(Trunc((side - 2 * thickness) / LeastPeriod(params)), 1);
        return Periods{(side - 2 * thickness) / count, count};
    };
    plan.AlongWidth = periodsAlong(plan.Width);
    plan.AlongHeight = periodsAlong(plan.Height);
    plan.AlongDepth = periodsAlong(plan.Depth);
    // A cut that is wide for the sheet must not eat into the neighbouring part.
    plan.Gap = std::max(thickness + params.ToolDiameter / 2, 2 * plan.Cut.Outset());
    return plan;
}

double ShortestPeriod(const BoxPlan& plan) {
    return std::min({plan.AlongWidth.Step, plan.AlongHeight.Step, plan.AlongDepth.Step});
}

// Compensation narrows every slot, and every hole of a divider, by twice its amount; it must not close one.
bool SlotsStayOpen(const BoxPlan& plan) {
    if (plan.Straight || plan.Cut.Outset() <= 0) return true;
    const double holes = plan.Dividers > 0 ? plan.Cut.Thickness : kFarAway;
    return 2 * plan.Cut.Outset() <= std::min(ShortestPeriod(plan) / 2, holes);
}

// An overcut clears a circle about its corner. No two of them may meet: across a gap, a finger, a slot or a divider's
// hole, nor where the first fingers of two edges stand side by side at a panel's corner. Nor may one reach past a
// finger's tip or into its lock.
bool OvercutsFit(const BoxPlan& plan) {
    const Machining& cut = plan.Cut;
    if (cut.OvercutRadius <= 0 || plan.Straight) return true;
    const double period = ShortestPeriod(plan);
    const double alongEdges = std::min(period / 2 - 2 * cut.HalfKerf, period * std::numbers::sqrt2 / 4);
    const double acrossHoles = plan.Dividers > 0 ? cut.Thickness - 2 * cut.HalfKerf : kFarAway;
    const double alongSides = cut.LockHeight > 0 ? cut.Thickness / 3 : cut.Thickness;
    return 2 * cut.OvercutRadius <= std::min(alongEdges, acrossHoles) && cut.OvercutRadius <= alongSides;
}

// Evenly spread over the outer height, the first and the last divider must still clear the front and the back wall.
bool DividersFit(const BoxPlan& plan) {
    constexpr double kHalfAndWall = 1.5;
    return plan.Dividers == 0 || plan.Straight || plan.Height / (plan.Dividers + 1) > kHalfAndWall * plan.Cut.Thickness;
}

bool CanBeCut(const BoxParams& params, const BoxPlan& plan) {
    const double period = LeastPeriod(params);
    if (period + 2 * params.Thickness > std::min({params.Width, params.Height, params.Depth})) return false;
    if (2 * plan.Cut.ToolRadius > period / 2) return false;
    if (!SlotsStayOpen(plan) || !OvercutsFit(plan) || !DividersFit(plan)) return false;

    const int across = plan.AlongWidth.Count, along = plan.AlongHeight.Count, up = plan.AlongDepth.Count;
    // Fingers, and as many slots and holes.
    return plan.Straight || 2 * (4 * (across + along + up) + plan.Dividers * (across + 2 * up)) <= kMostJoints;
}

// Each panel is drawn from (0, 0) to its full size, fingers included.

TNodeSimpleArr BottomPanel(const BoxPlan& plan) {
    const double inset = plan.Cut.Thickness, right = plan.Width - inset, top = plan.Height - inset;
    return JoinPanelEdges({plan.Edge({inset, inset}, kUp, plan.AlongHeight, EdgeKind::Fingers),
                           plan.Edge({inset, top}, kRight, plan.AlongWidth, EdgeKind::Fingers),
                           plan.Edge({right, top}, kDown, plan.AlongHeight, EdgeKind::Fingers),
                           plan.Edge({right, inset}, kLeft, plan.AlongWidth, EdgeKind::Fingers)});
}

// It lies on its side, with its rim on the right.
TNodeSimpleArr SideWall(const BoxPlan& plan) {
    const double inset = plan.Cut.Thickness;
    return JoinPanelEdges({plan.Edge({0, inset}, kUp, plan.AlongHeight, EdgeKind::Slots),
                           plan.Edge({inset, plan.Height}, kRight, plan.AlongDepth, EdgeKind::Slots),
                           plan.Edge({plan.Depth, plan.Height - inset}, kDown, plan.AlongHeight, plan.RimKind()),
                           plan.Edge({plan.Depth - inset, 0}, kLeft, plan.AlongDepth, EdgeKind::Slots)});
}

// A panel that stands between the side walls, from the level `foot` to the level `rim`.
TNodeSimpleArr CrossPanel(const BoxPlan& plan, double foot, EdgeKind footKind, double rim, EdgeKind rimKind) {
    const double inset = plan.Cut.Thickness, right = plan.Width - inset;
    return JoinPanelEdges({plan.Edge({inset, inset}, kUp, plan.AlongDepth, EdgeKind::Fingers),
                           plan.Edge({inset, rim}, kRight, plan.AlongWidth, rimKind),
                           plan.Edge({right, plan.Depth - inset}, kDown, plan.AlongDepth, EdgeKind::Fingers),
                           plan.Edge({right, foot}, kLeft, plan.AlongWidth, footKind)});
}

// Makes room for the groove and the strip above it. The outermost nodes are the two corners of the straight rim.
void RaiseSlidingLidEdge(TNodeSimpleArr& outline, double TNodeSimple::*axis, double groove) {
    constexpr int kRimNodes = 6;
    std::vector<int> order(outline.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::partial_sort(order, order.begin() + kRimNodes, {},
                              [&](int node) { return std::pair(-(outline[node].*axis), node); });
    for (const int node : std::span(order).first(kRimNodes)) outline[node].*axis += 2 * groove;
}

void AddRaised(TKeloOneCurve& cuts, TNodeSimpleArr outline, double rise) {
    for (TNodeSimple& node : outline) node.Y += rise;
    cuts.AddPathFromNodesArray(outline);
}

// Once to the left of the bottom, mirrored, and once to its right.
void AddOnBothSides(TKeloOneCurve& cuts, const BoxPlan& plan, TNodeSimpleArr outline) {
    for (const double doubledAxis : {-plan.Gap, plan.Width}) {
        for (TNodeSimple& node : outline) node.X = doubledAxis - node.X;
        cuts.AddPathFromNodesArray(outline);
    }
}

void AddPanels(TKeloOneCurve& cuts, const BoxPlan& plan) {
    const double frontLevel = plan.Height + plan.Gap;
    double level = frontLevel + plan.Depth + plan.Gap;

    const TNodeSimpleArr bottom = BottomPanel(plan);
    cuts.AddPathFromNodesArray(bottom);
    if (plan.Lid == LidKind::Fitted) {
        AddRaised(cuts, bottom, level);
        level += plan.Height + plan.Gap;
    }

    TNodeSimpleArr sideWall = SideWall(plan);
    if (plan.Lid == LidKind::Sliding) RaiseSlidingLidEdge(sideWall, &TNodeSimple::X, plan.Groove);
    AddOnBothSides(cuts, plan, std::move(sideWall));

    TNodeSimpleArr endWall = CrossPanel(plan, 0, EdgeKind::Slots, plan.Depth, plan.RimKind());
    AddRaised(cuts, endWall, frontLevel);
    if (plan.Lid == LidKind::Sliding) RaiseSlidingLidEdge(endWall, &TNodeSimple::Y, plan.Groove);
    AddRaised(cuts, std::move(endWall), level);
}

void AddDividerHoles(TKeloOneCurve& cuts, const BoxPlan& plan, int divider) {
    const double thickness = plan.Cut.Thickness, level = plan.Height * divider / (plan.Dividers + 1) - thickness / 2;
    const auto hole = [&](Periods periods, int period) {
        return BuildSlotHole(plan.Cut, {thickness + (period + 0.25) * periods.Step, level}, periods.Step / 2,
                             thickness);
    };
    for (int i = 0; i < plan.AlongWidth.Count; ++i) cuts.AddPathFromNodesArray(hole(plan.AlongWidth, i));
    for (int i = 0; i < plan.AlongDepth.Count; ++i) AddOnBothSides(cuts, plan, hole(plan.AlongDepth, i));
}

void AddDividers(TKeloOneCurve& cuts, const BoxPlan& plan) {
    const double thickness = plan.Cut.Thickness, rim = plan.Depth - (plan.Lid == LidKind::Fitted ? thickness : 0);
    const TNodeSimpleArr panel = CrossPanel(plan, thickness, EdgeKind::Fingers, rim, EdgeKind::Straight);
    for (int divider = 1; divider <= plan.Dividers; ++divider) {
        AddRaised(cuts, panel, -(plan.Gap + plan.Depth) * divider);
        if (!plan.Straight) AddDividerHoles(cuts, plan, divider);
    }
}

TKeloOneShape BuildGrooves(const TKeloOneCurve& cuts, const BoxPlan& plan) {
    const auto boxOf = [&](WallIndex wall) {
        cuts.Path(wall).ApproximatePath();
        return cuts.Path(wall).BoundBox();
    };
    const TRectDbl left = boxOf(kLeftWall), right = boxOf(kRightWall), back = boxOf(kBackWall);
    const double groove = plan.Groove, fingers = plan.Straight ? 0 : plan.Cut.Thickness;
    TKeloOneShape grooves;
    grooves.Curve.AddPathRectangle({left.Left + groove, left.Bottom}, {left.Left + 2 * groove, left.Top});
    grooves.Curve.AddPathRectangle({right.Right - 2 * groove, right.Bottom}, {right.Right - groove, right.Top});
    grooves.Curve.AddPathRectangle({back.Left + fingers, back.Top - 2 * groove},
                                   {back.Right - fingers, back.Top - groove});
    grooves.ColorSetWithPaths(kNoColor, kGrooveColor, kHairline);
    return grooves;
}

// It reaches halfway into three walls, and lies under the bottom and the dividers.
void AddSlidingLid(TKeloOneCurve& cuts, const BoxPlan& plan, const BoxParams& params) {
    const double top = -plan.Gap - plan.Dividers * (plan.Depth + plan.Gap), front = top - plan.Height;
    const double outset = plan.Cut.Outset(), inset = plan.Cut.Thickness / 2 - outset;
    cuts.AddPathRectangle({inset, front - outset}, {plan.Width - inset, top - inset});
    if (params.LidHole) cuts.AddPathCircle({plan.Width / 2, front + params.LidHoleSize}, params.LidHoleSize / 2);
}

}  // namespace

std::optional<TKeloShapes> BuildFingerJointBox(const BoxParams& params) {
    const BoxPlan plan = PlanBox(params);
    if (!CanBeCut(params, plan)) return std::nullopt;

    TKeloShapes shapes;
    TKeloOneShape panels;
    AddPanels(panels.Curve, plan);
    AddDividers(panels.Curve, plan);
    if (plan.Lid == LidKind::Sliding) {
        shapes.AddShape(BuildGrooves(panels.Curve, plan));
        AddSlidingLid(panels.Curve, plan, params);
    }
    panels.ColorSetWithPaths(kNoColor, kCutColor, kHairline);
    shapes.AddShape({}) = std::move(panels);
    return shapes;
}

}  // namespace kelo::finger_box
