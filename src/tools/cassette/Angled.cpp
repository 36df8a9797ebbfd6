// Cassettes whose left or right flange is not bent at a right angle. Such a flange is wider, to reach the same depth,
// and the top and bottom flanges end at a slant to meet it. Of its two bends one turns by more than a right angle and
// needs a groove wider than the tool: the face's when the angle is acute, the lip's when it is obtuse.
#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "tools/cassette/Builders.h"
#include "tools/cassette/Flange.h"

namespace kelo::cassette {
namespace {

// What is left standing at the bottom of a groove.
constexpr double kSkin = 0.5;

// How many passes of the tool, each its flat bottom's width from the last, clear the groove for an inner angle.
int PassCount(const CassetteParams& p, double innerAngle) {
    const double depth = p.DCW - kSkin, halfTool = p.PassAngleMPAngle / 2, halfInner = innerAngle / 2;
    const double needed =
        (kPi - innerAngle) * std::tan(halfInner) * depth * (1 / std::tan(halfInner) - std::tan(halfTool)) +
        2 * depth / std::cos(halfTool);
    const double onePass = p.PassAngleMPWidth + 2 * depth * std::tan(halfTool);
    return std::max(1, Trunc((needed - onePass) / p.PassAngleMPWidth + 1));
}

struct SideAngle {
    double Sin = 1, Cos = 0;
    bool WideFaceGroove = false;
    int FacePasses = 1, LipPasses = 1;
    double PassStep = 0;

    // The flat width of a flange that reaches `depth`, and how far its outer edge then stands in from the face's.
    double Width(double depth) const { return depth / Sin; }
    double Slant(double depth) const { return depth * Cos / Sin; }
};

SideAngle MakeSideAngle(const CassetteParams& p, bool on, double angle) {
    if (!on || angle == 90_deg) return {};
    SideAngle side{.Sin = std::sin(angle), .Cos = std::cos(angle)};
    if (!p.PassAngleMPCB) return side;

    side.PassStep = p.PassAngleMPWidth;
    side.WideFaceGroove = angle < 90_deg;
    if (side.WideFaceGroove) {
        side.FacePasses = PassCount(p, angle);
    } else {
        side.LipPasses = PassCount(p, kPi - angle);
    }
    return side;
}

struct SideAngles {
    SideAngle Left, Right;

    explicit SideAngles(const CassetteParams& p)
        : Left(MakeSideAngle(p, p.PassAngleLeftCB, p.PassAngleLeft)),
          Right(MakeSideAngle(p, p.PassAngleRightCB, p.PassAngleRight)) {}

    const SideAngle& At(const FlangeEnd& end) const { return end.AtLeftCorner() ? Left : Right; }

    // The end of the bend between first pass and lip, for a flange whose first pass ends on the face's corner.
    TNodeSimple BendEnd(const FlangeEnd& end) const {
        return end.OnSideFlange() ? end.At(0, At(end).Width(end.Pass)) : end.OnBend(At(end).Slant(end.Pass));
    }

    // The end of a mitred lip's outer edge.
    TNodeSimple LipEnd(const FlangeEnd& end) const { return BendEnd(end) + (end.Inward + end.Outward) * end.Lip; }
};

// A bend milled in `count` passes, `step` apart along x. `before` of them precede the one on the bend itself.
void AddGroove(CassetteBuild& build, double depth, TNodeSimple start, TNodeSimple end, int count, double step,
               int before = 0) {
    for (int pass = 0; pass < count; ++pass) {
        const TNodeSimple shift{(pass - before) * step, 0};
        build.AddBend(depth, start + shift, end + shift);
    }
}

// The corners of an angled "hole on edge" cassette. The overhang of the top or bottom flange is turned with the
// flange's slanted end.
struct HoleOnEdgeEnds : SideAngles {
    using SideAngles::SideAngles;

    // How far the side flange's mitre draws in, which is how far the overhang reaches. Beyond 45 degrees from square
    // the mitre follows the side's angle.
    double Reach(const FlangeEnd& end) const {
        const SideAngle& side = At(end);
        return side.Width(end.Pass) * (std::abs(side.Cos) > side.Sin ? side.Sin / std::abs(side.Cos) : 1);
    }

    TNodeSimple OnSideFlange(const FlangeEnd& end, double beyondBend) const {
        return end.At(Reach(end), At(end).Width(end.Pass) + beyondBend);
    }

    TNodeSimple OnOverhang(const FlangeEnd& end, double across, double beyondBend) const {
        const SideAngle& side = At(end);
        return BendEnd(end) + end.Inward * (beyondBend * side.Cos - across * side.Sin) +
               end.Outward * (beyondBend * side.Sin + across * side.Cos);
    }

    TNodeSimple MitreEnd(const FlangeEnd& end) const { return OnSideFlange(end, 0); }
    TNodeSimple OverhangTip(const FlangeEnd& end) const { return OnOverhang(end, Reach(end), 0); }

    EndCut Cut(const FlangeEnd& end) const {
        if (end.OnSideFlange()) return {end.Corner, MitreEnd(end), OnSideFlange(end, end.Lip)};
        // A deeper ear would cross its own mitre.
        const double ear = std::min(end.NeighbourLip, Reach(end));
        return {end.Corner,   OverhangTip(end), OnOverhang(end, Reach(end), ear), OnOverhang(end, ear, ear),
                BendEnd(end), LipEnd(end)};
    }
};

}  // namespace

void AddAngledClassic(CassetteBuild& build) {
    const auto& p = build.Params;
    const SideAngles angles(p);
    const auto cut = [&](const FlangeEnd& end) { return EndCut{end.Corner, angles.BendEnd(end), angles.LipEnd(end)}; };
    AddFlanges(build, cut, cut);

    const auto [left, top, right, bottom] = FaceFlanges(p);
    const SideAngle &leftAngle = angles.Left, &rightAngle = angles.Right;
    const TNodeSimple bottomLeft = angles.BendEnd(left.Start), topLeft = angles.BendEnd(left.Finish);
    const TNodeSimple topRight = angles.BendEnd(right.Start), bottomRight = angles.BendEnd(right.Finish);
    AddGroove(build, p.ZL, bottomLeft, topLeft, leftAngle.LipPasses, leftAngle.PassStep, leftAngle.LipPasses - 1);
    build.AddBend(p.PT, topLeft, topRight);
    AddGroove(build, p.ZR, topRight, bottomRight, rightAngle.LipPasses, rightAngle.PassStep);
    build.AddBend(p.PB, bottomRight, bottomLeft);

    const auto addSlantedFlange = [&](const Flange& flange) {
        const auto& [start, finish] = flange;
        build.AddBend(start.Pass, start.Corner, angles.BendEnd(start));
        build.AddBend(start.Lip, angles.BendEnd(start), angles.BendEnd(finish));
        build.AddBend(start.Pass, angles.BendEnd(finish), finish.Corner);
    };
    AddGroove(build, p.PL, {p.X1, p.Y1}, {p.X1, p.Y2}, leftAngle.FacePasses, leftAngle.PassStep,
              leftAngle.FacePasses / 2);
    addSlantedFlange(top);
    if (rightAngle.WideFaceGroove) {
        AddGroove(build, p.PR, {p.X2, p.Y1}, {p.X2, p.Y2}, rightAngle.FacePasses, rightAngle.PassStep);
    } else {
        build.AddBend(p.PR, {p.X2, p.Y2}, {p.X2, p.Y1});
    }
    addSlantedFlange(bottom);
}

void AddAngledHoleOnEdge(CassetteBuild& build) {
    const auto& p = build.Params;
    const HoleOnEdgeEnds ends(p);
    const auto cut = [&ends](const FlangeEnd& end) { return ends.Cut(end); };
    AddFlanges(build, cut, cut);

    // A side's extra passes lie away from the face.
    const auto addSide = [&](const Flange& side, const FlangeEnd& before, const FlangeEnd& after) {
        const FlangeEnd &start = side.Start, &finish = side.Finish;
        const SideAngle& angle = ends.At(start);
        const auto addGroove = [&](double depth, TNodeSimple from, TNodeSimple to, int count) {
            AddGroove(build, depth, from, to, count, angle.PassStep, start.AtLeftCorner() ? count - 1 : 0);
        };
        addGroove(start.Lip, ends.MitreEnd(start), ends.MitreEnd(finish), angle.LipPasses);
        build.AddBend(start.Pass, ends.BendEnd(before), start.Corner);
        addGroove(start.Pass, start.Corner, finish.Corner, angle.FacePasses);
        build.AddBend(start.Pass, finish.Corner, ends.BendEnd(after));
    };
    // An ear bends with the side's lip. Its passes lie a step apart square to the slanted bend.
    const auto addEarGroove = [&](const FlangeEnd& end, TNodeSimple from, TNodeSimple to) {
        const SideAngle& angle = ends.At(end);
        const double step = angle.LipPasses > 1 ? end.Inward.X * angle.PassStep / angle.Cos : 0;
        AddGroove(build, end.Lip, from, to, angle.LipPasses, step);
    };
    const auto addOverhanging = [&](const Flange& flange) {
        const auto& [start, finish] = flange;
        addEarGroove(start, ends.OverhangTip(start), ends.BendEnd(start));
        build.AddBend(start.Lip, ends.BendEnd(start), ends.BendEnd(finish));
        addEarGroove(finish, ends.BendEnd(finish), ends.OverhangTip(finish));
        build.AddBend(start.Pass, start.Corner, finish.Corner);
    };
    const auto [left, top, right, bottom] = FaceFlanges(p);
    addSide(left, bottom.Finish, top.Start);
    addSide(right, top.Finish, bottom.Start);
    addOverhanging(bottom);
    addOverhanging(top);
}

}  // namespace kelo::cassette
