// Facade cassettes with mitred side flanges. The top and bottom flanges carry a triangular tab at each end, which
// folds into the mitre.
#include <algorithm>
#include <array>
#include <cmath>
#include <variant>
#include <vector>

#include "tools/cassette/Accessories.h"
#include "tools/cassette/Builders.h"

namespace kelo::cassette {
namespace {

// The knob stands on the tab's full mitre, where it meets the recess in the side flange's mitre after folding.
LockSite TabKnob(const FlangeEnd& end) {
    return Knob(end.Corner, end.OnBend(-end.NeighbourPass));
}

// A tab spreads by `slope` times its height and stops `step` short of its full height, at its tip.
struct TabShape {
    double Full, Height;
    TNodeSimple Tip;

    TabShape(const FlangeEnd& end, double slope, double step)
        : Full(std::min(end.Pass, end.NeighbourPass)), Height(Full - step), Tip(end.At(-slope * Height, Height)) {}
};

// The first pass with its tab.
EndCut Tab(const FlangeEnd& end, double slope = 1, double step = 0) {
    const TabShape tab(end, slope, step);
    return {end.Corner, TabKnob(end), tab.Tip, end.At(0, tab.Height), end.At(0, tab.Full), end.OnBend(0)};
}

// A step can leave the tab's tip short of the knob's end. Such a knob would hang off the tab, and the cut would run
// back along the mitre from it.
bool TabHoldsKnob(const CassetteBuild& build, const FlangeEnd& end, double slope, double step) {
    const TabShape tab(end, slope, step);
    return tab.Height > 0 && LockReach(build, TabKnob(end)) <= PointDistance(end.Corner, tab.Tip);
}

EndCut TabCut(const FlangeEnd& end, double slope = 1, double step = 0) {
    return Tab(end, slope, step) + EndCut{end.OnEdge(0)};
}

// The bottom lip of a hung cassette is shorter, to fit between the side flanges of the one below.
EndCut HungTabCut(const CassetteParams& p, const FlangeEnd& end, double topStep) {
    if (end.Own == Side::Top) return TabCut(end, p.DZAHalfCot, topStep);
    const double inset = p.DCW + std::max(p.NBExtra, 0.0);
    return Tab(end, p.DZAHalfCot) + EndCut{end.OnBend(inset), end.OnEdge(inset)};
}

constexpr char kCannotCreateBottomLip[] = "Cannot create the bottom lip with this parameters.";

// The outer ends of a flange's two cuts bound its lip's edge.
double LipLength(const Flange& flange, const EndCut& start, const EndCut& finish) {
    const auto outer = [](const EndCut& cut) { return std::get<TNodeSimple>(cut.back()); };
    return Dot(outer(finish) - outer(start), flange.Start.Inward);
}

// The cut without what lies beyond the bend, and without what would run along the bend towards the lip's place: the
// flange then ends on its bend.
EndCut ToTheBend(const FlangeEnd& end, EndCut cut) {
    constexpr double kOnTheBend = 1e-7;
    const auto node = [](const EndCut::value_type& step) { return std::get_if<TNodeSimple>(&step); };
    const auto past = [&end](TNodeSimple at) { return Dot(at - end.Corner, end.Outward) - end.Pass; };
    const auto inset = [&end](TNodeSimple at) { return Dot(at - end.Corner, end.Inward); };
    const auto onBend = [&](const EndCut::value_type& step) {
        return node(step) && std::abs(past(*node(step))) <= kOnTheBend;
    };

    const auto beyond =
        std::ranges::find_if(cut, [&](const auto& step) { return node(step) && past(*node(step)) > kOnTheBend; });
    if (beyond != cut.end()) {
        const TNodeSimple first = *node(*beyond);
        cut.erase(beyond, cut.end());
        if (cut.empty() || !onBend(cut.back())) cut.push_back(end.OnBend(inset(first)));
    }
    const auto same = [&](const auto& a, const auto& b) { return node(a) && node(b) && *node(a) == *node(b); };
    cut.erase(std::unique(cut.begin(), cut.end(), same), cut.end());
    // A step along the bend within the face's width only sets the lip in; one from beside the face back to its corner
    // belongs to the tab.
    while (cut.size() >= 2 && onBend(cut.back()) && onBend(cut[cut.size() - 2]) &&
           inset(*node(cut.back())) > std::max(inset(*node(cut[cut.size() - 2])), 0.0)) {
        cut.pop_back();
    }
    return cut;
}

// A bottom flange whose lip is set in at both ends. Where the insets leave the lip no length, its sides would cross
// and its edge be cut twice: the lip is left out, and the flange ends on its bend. Says whether the lip is there.
bool AddHungFlange(CassetteBuild& build, const EndCut& start, const EndCut& finish, const Flange& flange) {
    if (LipLength(flange, start, finish) > 0) {
        AddFlange(build, start, finish);
        return true;
    }
    AddFlange(build, ToTheBend(flange.Start, start), ToTheBend(flange.Finish, finish));
    return false;
}

void ReportMissingLip(CassetteBuild& build, bool lipped) {
    if (!lipped && build.Params.ZB > 0) build.Report({kCannotCreateBottomLip});
}

EndCutter GrooveMitre(const CassetteParams& p) {
    return [&p](const FlangeEnd& end) { return MitreCut(end, p.DZAHalfTan); };
}

// The stretches of the bottom edge, each from right to left, under which the bottom lip is bent.
using LipSpans = std::vector<std::array<double, 2>>;

LipSpans WholeLip(const CassetteParams& p, bool lipped) {
    return lipped ? LipSpans{{p.X2, p.X1}} : LipSpans{};
}

void AddHungBendLines(CassetteBuild& build, bool leftFlange, bool rightFlange, const LipSpans& lips) {
    const auto& p = build.Params;
    AddTallBendFrame(build, leftFlange, rightFlange, false);
    for (const auto& [from, to] : lips) build.AddBend(p.ZB, {from, p.Y0}, {to, p.Y0});
    build.AddBend(p.PB, {p.X1, p.Y1}, {p.X2, p.Y1});
    build.AddBend(p.PT, {p.X1, p.Y2}, {p.X2, p.Y2});
}

void Finish(CassetteBuild& build) {
    build.CreateContourAndLinesShapes();
    AddHolesFacadeOverlap(build);
    CreateLegend(build);
}

// What a T-corner lacks at a lower corner of its face.
struct CutOut {
    double Width, Height;

    bool Exists() const { return Width * Height > 0; }

    bool LeavesRoom(const CassetteParams& p) const {
        return !Exists() || (2 * std::max(p.PL, p.PR) <= std::min(Height, p.PH - Height) &&
                             2 * p.PB <= std::min(Width, p.PW - Width));
    }
};

// What is left: a stem, overhung by a leaf above each cut-out.
struct LeafedFace {
    double StemLeft, StemRight;        // x
    double LeftLeafLow, RightLeafLow;  // y
    bool LeftLeaf, RightLeaf;
};

void AddTCornerContour(CassetteBuild& build, const LeafedFace& face) {
    const auto& p = build.Params;
    const auto tabs = [](const FlangeEnd& end) { return TabCut(end); };
    const auto mitre = [](const FlangeEnd& end) { return EndCut{end.Corner, end.OnBend(end.Pass)}; };
    const auto addSide = [&](Side side, double x, double fromY, double toY) {
        AddFlange(build, MakeFlange(p, side, {x, fromY}, {x, toY}), mitre);
    };

    AddFlange(build, MakeFlange(p, Side::Top, {p.X1, p.Y2}, {p.X2, p.Y2}), tabs);
    addSide(Side::Right, p.X2, p.Y2, face.RightLeafLow);
    if (face.RightLeaf) {
        const auto [outer, inner] =
            MakeFlange(p, Side::Bottom, {p.X2, face.RightLeafLow}, {face.StemRight, face.RightLeafLow});
        AddFlange(build, Tab(outer), mitre(inner));
        addSide(Side::Right, face.StemRight, face.RightLeafLow, p.Y1);
    }
    AddFlange(build, MakeFlange(p, Side::Bottom, {face.StemRight, p.Y1}, {face.StemLeft, p.Y1}), tabs);
    if (face.LeftLeaf) {
        addSide(Side::Left, face.StemLeft, p.Y1, face.LeftLeafLow);
        const auto [inner, outer] =
            MakeFlange(p, Side::Bottom, {face.StemLeft, face.LeftLeafLow}, {p.X1, face.LeftLeafLow});
        AddFlange(build, mitre(inner), Tab(outer));
    }
    addSide(Side::Left, p.X1, face.LeftLeafLow, p.Y2);
}

void AddTCornerBendLines(CassetteBuild& build, const LeafedFace& face) {
    const auto& p = build.Params;
    build.AddBend(p.ZT, {p.X1, p.Y3}, {p.X2, p.Y3});
    build.AddBend(p.PT, {p.X1, p.Y2}, {p.X2, p.Y2});

    if (face.RightLeaf) {
        const TNodeSimple inner{face.StemRight, face.RightLeafLow};
        build.AddBend(p.PR, {p.X2, p.Y3}, {p.X2, inner.Y - p.PB});
        build.AddBend(p.PR, {p.X2, inner.Y}, inner);
        build.AddBend(p.PR, inner, {inner.X, p.Y0});
    } else {
        build.AddBend(p.PR, {p.X2, p.Y3}, {p.X2, p.Y0});
    }

    build.AddBend(p.PB, {face.StemRight, p.Y1}, {face.StemLeft, p.Y1});
    build.AddBend(p.ZB, {face.StemRight, p.Y0}, {face.StemLeft, p.Y0});

    if (face.LeftLeaf) {
        const TNodeSimple inner{face.StemLeft, face.LeftLeafLow};
        build.AddLine({inner.X, p.Y0}, inner);
        build.AddLine(inner, {p.X1, inner.Y});
        build.AddLine({p.X1, inner.Y - p.PB}, {p.X1, p.Y3});
    } else {
        build.AddLine({p.X1, p.Y0}, {p.X1, p.Y3});
    }
}

}  // namespace

void BuildFacadeOverlapHoleOnEdge(CassetteBuild& build) {
    const auto& p = build.Params;
    build.Lock = CreateLockPath(build, LockPass::First);
    AddFlanges(build, GrooveMitre(p), [&p](const FlangeEnd& end) { return TabCut(end, p.DZAHalfCot); });
    AddTallBendFrame(build);
    AddWideBendFrame(build);
    Finish(build);
}

void BuildFacadeWithMounts(CassetteBuild& build) {
    const auto& p = build.Params;
    build.Lock = CreateLockPath(build, LockPass::First);
    // Where the top tabs are too short for their knobs, both top corners go without a lock, recesses and all. The
    // bottom corners keep theirs.
    const auto [left, top, right, bottom] = FaceFlanges(p);
    const bool topLocks = build.Lock.SegmentCount() == 0 || (TabHoldsKnob(build, top.Start, p.DZAHalfCot, p.NTY) &&
                                                             TabHoldsKnob(build, top.Finish, p.DZAHalfCot, p.NTY));
    if (!topLocks) build.Report({kCannotCreateLocks});
    const auto sides = [&p, topLocks](const FlangeEnd& end) {
        const EndCut cut = MitreCut(end, p.DZAHalfTan);
        return topLocks || end.Neighbour != Side::Top ? cut : WithoutLock(cut);
    };
    const auto tabs = [&p, topLocks](const FlangeEnd& end) {
        const EndCut cut = HungTabCut(p, end, p.NTY);
        return topLocks || end.Own != Side::Top ? cut : WithoutLock(cut);
    };
    const SideNotches notches = AddFacadeMounts(build);
    AddFlange(build, left, sides, notches.Left);
    AddFlange(build, top, tabs);
    AddFlange(build, right, sides, notches.Right);
    const bool lipped = AddHungFlange(build, tabs(bottom.Start), tabs(bottom.Finish), bottom);
    ReportMissingLip(build, lipped);
    AddHungBendLines(build, true, true, WholeLip(p, lipped));
    Finish(build);
}

// Two faces that fold round a corner of the building, with either side flange optional.
void BuildFacadeOverlap3(CassetteBuild& build) {
    const auto& p = build.Params;
    const bool folded = std::max(p.PT, p.PB) < std::min(p.PW, p.PW2);
    if (!folded) build.Report({"Cannot create two faces with this parameters."});
    const SideNotches notches = AddFacadeMounts(build);

    const bool hasLeft = p.PW2Style != kRightFlangeOnly, hasRight = p.PW2Style != kLeftFlangeOnly;
    const auto outerCut = [&](const FlangeEnd& end) {
        return (end.AtLeftCorner() ? hasLeft : hasRight) ? HungTabCut(p, end, 0) : EndCut{end.OnEdge(0)};
    };
    const auto [left, top, right, bottom] = FaceFlanges(p);
    build.AddNode(left.Start.Corner);
    if (hasLeft) AddFlange(build, left, GrooveMitre(p), notches.Left);
    if (folded) {
        const auto [first, second] = SplitAtFold(p, top);
        AddFlange(build, outerCut(first.Start), FoldCut(p, first.Finish));
        AddFlange(build, FoldCut(p, second.Start), outerCut(second.Finish));
    } else {
        AddFlange(build, top, outerCut);
    }
    if (hasRight) AddFlange(build, right, GrooveMitre(p), notches.Right);
    // The bottom lip, on each face its own, set in where a side flange stands.
    const double fold = p.X1 + p.PW2;
    LipSpans lips;
    if (folded) {
        const auto [first, second] = SplitAtFold(p, bottom);
        const bool rightLip = AddHungFlange(build, outerCut(first.Start), FoldCut(p, first.Finish), first);
        const bool leftLip = AddHungFlange(build, FoldCut(p, second.Start), outerCut(second.Finish), second);
        lips = rightLip && leftLip ? WholeLip(p, true)
               : rightLip          ? LipSpans{{p.X2, fold}}
               : leftLip           ? LipSpans{{fold, p.X1}}
                                   : LipSpans{};
        ReportMissingLip(build, rightLip && leftLip);
    } else {
        const bool lipped = AddHungFlange(build, outerCut(bottom.Start), outerCut(bottom.Finish), bottom);
        ReportMissingLip(build, lipped);
        lips = WholeLip(p, lipped);
    }
    build.AddNode(left.Start.Corner);

    if (folded) build.AddLine({fold, p.Y1}, {fold, p.Y2});
    AddHungBendLines(build, hasLeft, hasRight, lips);
    Finish(build);
}

void BuildFacadeTCorner(CassetteBuild& build) {
    const auto& p = build.Params;
    const CutOut left{p.PWTL, p.PWTBL}, right{p.PWTR, p.PWTBR};
    const bool overlap = left.Exists() && right.Exists() && p.PW - left.Width - right.Width < 0;
    if (overlap || !left.LeavesRoom(p) || !right.LeavesRoom(p)) {
        build.Refused = true;
        return;
    }

    const LeafedFace face{.StemLeft = left.Exists() ? p.X1 + left.Width : p.X1,
                          .StemRight = right.Exists() ? p.X2 - right.Width : p.X2,
                          .LeftLeafLow = left.Exists() ? p.Y1 + left.Height : p.Y1,
                          .RightLeafLow = right.Exists() ? p.Y1 + right.Height : p.Y1,
                          .LeftLeaf = left.Exists(),
                          .RightLeaf = right.Exists()};
    AddTCornerContour(build, face);
    AddTCornerBendLines(build, face);
    build.CreateContourAndLinesShapes();
}

}  // namespace kelo::cassette
