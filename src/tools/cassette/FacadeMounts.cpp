#include <algorithm>

#include "tools/cassette/Accessories.h"

namespace kelo::cassette {
namespace {

// Above the face's bottom edge, from the lowest mount up.
using Heights = std::vector<double>;

// The fourth mount keeps its place when the third is left out.
Heights MountHeights(const std::array<double, 4>& steps, bool third, bool fourth) {
    Heights heights{steps[0], steps[0] + steps[1]};
    if (third) heights.push_back(heights[1] + steps[2]);
    if (fourth) heights.push_back(heights[1] + steps[2] + steps[3]);
    return heights;
}

// A stud enters through a channel from the flange's edge and comes to rest at the top of a slot. Depths count down
// from there.
struct NotchSize {
    double ChannelTop, ChannelBottom;
};

NotchSize StandardNotch(const CassetteParams& p) {
    return {1.5 * p.NSR, 5.5 * p.NSR};
}

NotchSize ChosenNotch(const CassetteParams& p) {
    const double customTop = p.NSCT - p.NSR / 2;
    return p.NSCE ? NotchSize{customTop, customTop + p.NSCB} : StandardNotch(p);
}

// A round slot's straight wall runs from the centre of its end down to where the round of its mouth begins, half the
// slot's width above the channel. A slot shorter than it is wide has no such wall: its cut would run back up past the
// end's centre.
bool SlotHasWalls(const CassetteParams& p) {
    return p.NMethod != kRoundStudNotches || ChosenNotch(p).ChannelTop >= p.NSR / 2;
}

bool MountsFit(const CassetteParams& p, const Heights& left, const Heights& right) {
    const bool mitredSides = p.Method == kFacadeWithMounts || p.Method == kFacadeOverlap3;
    const double mitre = mitredSides ? std::max(p.PL, p.PR) : 0;
    const bool screws = p.NMethod == kScrewHoles;

    const double reach = screws ? p.NIX + p.NID / 2 : p.NSX + p.NSR / 2;
    if (reach + p.DCW > std::min(p.PL, p.PR)) return false;
    if (std::max(left.back(), right.back()) + mitre > p.PH) return false;

    const double notchDepth = std::max(StandardNotch(p).ChannelBottom, ChosenNotch(p).ChannelBottom);
    return screws || (std::min(left.front(), right.front()) - notchDepth - mitre >= 0 && SlotHasWalls(p));
}

void AddScrewHoles(CassetteBuild& build, const Heights& left, const Heights& right) {
    const auto& p = build.Params;
    std::vector<TKeloOnePath> holes;
    const auto addPairs = [&](double x, const Heights& heights) {
        for (const double height : heights) {
            holes.push_back(CirclePath({x, p.Y1 + height - p.NIY / 2}, p.NID));
            holes.push_back(CirclePath({x, p.Y1 + height + p.NIY / 2}, p.NID));
        }
    };
    addPairs(p.X4 - p.NIX, right);
    addPairs(p.NIX, left);
    build.AddShape(holes, kCutColor);
}

// As cut into a left flange `pass` deep, from below, with the resting stud at the origin.
TKeloOnePath StudNotch(const CassetteParams& p, double pass) {
    const NotchSize size = ChosenNotch(p);
    const double radius = p.NSR / 2, edge = p.NSX - pass, top = -size.ChannelTop, bottom = -size.ChannelBottom;

    TKeloOnePath notch;
    TNodeSimple pen{edge, bottom};
    const auto lineTo = [&](TNodeSimple to) { pen = notch.AddSegment(LineSegment(pen, to)).EndNode; };
    const auto arcTo = [&](TNodeSimple to, double sweep) {
        pen = notch.AddSegment(ArcSegment(pen, to, sweep)).EndNode;
    };
    if (p.NMethod == kRoundStudNotches) {
        lineTo({0, bottom});
        arcTo({radius, bottom + radius}, 90_deg);
        lineTo({radius, 0});
        arcTo({0, radius}, 90_deg);
        arcTo({-radius, 0}, 90_deg);
        lineTo({-radius, top + radius});
        arcTo({-2 * radius, top}, -90_deg);
    } else {
        lineTo({radius, bottom});
        lineTo({radius, radius});
        lineTo({-radius, radius});
        lineTo({-radius, top});
    }
    lineTo({edge, top});
    return notch;
}

TNodes PlaceNotches(const TKeloOnePath& notch, TNodeSimple base, const Heights& heights) {
    TNodes nodes;
    for (const double height : heights) {
        TKeloOnePath placed = notch;
        placed.Move({base.X, base.Y + height});
        AppendPathNodes(nodes, placed);
    }
    return nodes;
}

}  // namespace

SideNotches AddFacadeMounts(CassetteBuild& build) {
    const auto& p = build.Params;
    if (p.NMethod == kNoFacadeMounts || !p.TakesFacadeMounts()) return {};

    const Heights left = MountHeights({p.NLY1, p.NLY2, p.NLY3, p.NLY4}, p.NLY3E, p.NLY4E);
    const Heights right = MountHeights({p.NRY1, p.NRY2, p.NRY3, p.NRY4}, p.NRY3E, p.NRY4E);
    if (!MountsFit(p, left, right)) {
        build.Report({kCannotPlaceMounts});
        return {};
    }
    if (p.NMethod == kScrewHoles) {
        AddScrewHoles(build, left, right);
        return {};
    }

    // The contour runs down the right side.
    TKeloOnePath rightNotch = StudNotch(p, p.PR);
    rightNotch.ReverseDirection();
    rightNotch.Flip({}, FlipDirection::LeftRight);
    return {PlaceNotches(StudNotch(p, p.PL), {p.X1 - p.NSX, p.Y1}, left),
            PlaceNotches(rightNotch, {p.X2 + p.NSX, p.Y1}, {right.rbegin(), right.rend()})};
}

}  // namespace kelo::cassette
