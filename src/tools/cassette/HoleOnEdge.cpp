// The "hole on edge" cassettes. At each corner one flange is mitred; the other overhangs the corner by as much, folds
// round it into that mitre, and carries an ear that completes the mitred flange's lip.
#include <algorithm>

#include "tools/cassette/Accessories.h"
#include "tools/cassette/Builders.h"

namespace kelo::cassette {
namespace {

EndCut Mitre(const FlangeEnd& end) {
    return {end.Corner, Recess(end.Corner, end.OnBend(end.Pass)), end.OnBend(end.Pass)};
}

EndCut Overhang(const FlangeEnd& end) {
    const TNodeSimple tip = end.OnBend(-end.NeighbourPass);
    return {end.Corner, Knob(end.Corner, tip), tip};
}

// From the face's corner line on, the overhanging flange's own lip is mitred.
EndCut LipBesideEar(const FlangeEnd& end) {
    return {end.OnBend(0), end.OnEdge(end.Lip)};
}

// The lip ends square against the ear, and in a mitre where it is deeper than the ear can be.
EndCut MitredEnd(const FlangeEnd& end) {
    if (end.Lip <= end.Pass) return MitreCut(end);
    return Mitre(end) + EndCut{end.At(end.Pass, 2 * end.Pass), end.OnEdge(end.Lip)};
}

// The ear is as deep as the lip that it completes, unless its mitre closes it into a triangle first.
EndCut OverhangingEnd(const FlangeEnd& end) {
    const double width = end.NeighbourPass, depth = std::min(end.NeighbourLip, width);
    const EndCut ear{end.At(-width, end.Pass + depth), end.At(-depth, end.Pass + depth)};
    return Overhang(end) + ear + LipBesideEar(end);
}

EndCut MitredEndV2(const FlangeEnd& end) {
    return Mitre(end) + EndCut{end.OnEdge(end.Pass + end.Lip)};
}

// The ear is a parallelogram that leans outwards, as wide as the overhang. Without a first pass beside it, it would be
// a line cut out and back.
EndCut OverhangingEndV2(const FlangeEnd& end) {
    if (end.NeighbourPass <= 0) return Overhang(end) + LipBesideEar(end);
    return Overhang(end) + EndCut{end.OnEdge(-end.NeighbourPass - end.Lip), end.OnEdge(-end.Lip)} + LipBesideEar(end);
}

// When the top and bottom flanges overhang.
void AddBendLines(CassetteBuild& build) {
    const auto& p = build.Params;
    build.AddBend(p.ZL, {p.X0, p.Y1 + p.PL}, {p.X0, p.Y2 - p.PL});
    build.AddBend(p.PL, {p.X1, p.Y0}, {p.X1, p.Y3});
    build.AddBend(p.ZR, {p.X3, p.Y1 + p.PR}, {p.X3, p.Y2 - p.PR});
    build.AddBend(p.PR, {p.X2, p.Y0}, {p.X2, p.Y3});
    build.AddBend(p.ZB, {p.X0, p.Y0}, {p.X3, p.Y0});
    build.AddBend(p.PB, {p.X1, p.Y1}, {p.X2, p.Y1});
    build.AddBend(p.ZT, {p.X0, p.Y3}, {p.X3, p.Y3});
    build.AddBend(p.PT, {p.X1, p.Y2}, {p.X2, p.Y2});
}

void Finish(CassetteBuild& build, void (*addHoles)(CassetteBuild&)) {
    build.CreateContourAndLinesShapes();
    AddWallMounts(build);
    addHoles(build);
    CreateLegend(build);
}

}  // namespace

void BuildHoleOnEdge(CassetteBuild& build) {
    build.Lock = CreateLockPath(build, LockPass::First);
    if (build.Params.HasPassAngle()) {
        AddAngledHoleOnEdge(build);
    } else {
        AddFlanges(build, MitredEnd, OverhangingEnd);
        AddBendLines(build);
    }
    Finish(build, AddHolesHoleOnEdge);
}

// The top overhangs the sides, and the sides overhang the bottom, like roof tiles.
void BuildHoleOnEdgeNonAsymmetric(CassetteBuild& build) {
    const auto& p = build.Params;
    build.Lock = CreateLockPath(build, LockPass::First);
    const auto cut = [](const FlangeEnd& end) {
        return end.Own == Side::Top || end.Neighbour == Side::Bottom ? OverhangingEnd(end) : MitredEnd(end);
    };
    AddFlanges(build, cut, cut);

    build.AddBend(p.ZL, {p.X0, p.Y0}, {p.X0, p.Y2 - p.PL});
    build.AddBend(p.PL, {p.X1, p.Y1}, {p.X1, p.Y3});
    build.AddBend(p.ZR, {p.X3, p.Y0}, {p.X3, p.Y2 - p.PR});
    build.AddBend(p.PR, {p.X2, p.Y1}, {p.X2, p.Y3});
    build.AddBend(p.ZB, {p.X1 + p.PB, p.Y0}, {p.X2 - p.PB, p.Y0});
    build.AddBend(p.PB, {p.X0, p.Y1}, {p.X3, p.Y1});
    build.AddBend(p.ZT, {p.X0, p.Y3}, {p.X3, p.Y3});
    build.AddBend(p.PT, {p.X1, p.Y2}, {p.X2, p.Y2});
    Finish(build, AddHolesHoleOnEdgeNonAsymmetric);
}

void BuildHoleOnEdgeV2(CassetteBuild& build) {
    build.Lock = CreateLockPath(build, LockPass::First);
    AddFlanges(build, MitredEndV2, OverhangingEndV2);
    AddBendLines(build);
    Finish(build, AddHolesHoleOnEdgeV2);
}

}  // namespace kelo::cassette
