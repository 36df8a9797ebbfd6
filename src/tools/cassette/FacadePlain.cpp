// Facade cassettes whose flanges are plain rectangles, some with ears.
#include "tools/cassette/Accessories.h"
#include "tools/cassette/Builders.h"

namespace kelo::cassette {
namespace {

// The lip runs on sideways by the depth of the side's lip. Without a lip of its own the ear has no height, and its
// nodes would only run back along the edge beside it.
EndCut LipEarCut(const FlangeEnd& end) {
    if (end.Lip <= 0) return SquareCut(end);
    return {end.Corner, end.OnBend(0), end.OnBend(-end.NeighbourLip), end.OnEdge(-end.NeighbourLip), end.OnEdge(0)};
}

// The first pass runs on sideways and folds inside the side flange, so it keeps one thickness clear of every bend.
// Beside a side without a first pass it has no width, and its reliefs would only cut into the flange.
EndCut PassEarCut(const FlangeEnd& end, double thickness) {
    if (end.NeighbourPass <= 0) return SquareCut(end);
    const double tip = thickness - end.NeighbourPass;
    const EndCut nearFace{end.Corner, end.At(thickness, 0), end.At(thickness, thickness), end.At(tip, thickness)};
    // Without a lip the ear ends on the flange's edge. Beside a side narrower than the thickness that end lies past the
    // face's corner line, and going back to it would cut the edge twice.
    if (end.Lip <= 0)
        return tip < 0 ? nearFace + EndCut{end.OnBend(tip), end.OnEdge(0)} : nearFace + EndCut{end.OnBend(tip)};

    const double belowBend = end.Pass - thickness / 2, aboveBend = end.Pass + thickness / 2;
    return nearFace + EndCut{end.At(tip, belowBend), end.At(thickness, belowBend), end.At(thickness, aboveBend),
                             end.At(0, aboveBend), end.OnEdge(0)};
}

// The ears bend one thickness inside the face's sides.
void AddPassEarBendLines(CassetteBuild& build) {
    const auto& p = build.Params;
    const double leftEar = p.X1 + p.DCW, rightEar = p.X2 - p.DCW;
    build.AddBend(p.PT, {p.X1, p.Y2}, {p.X2, p.Y2});
    build.AddBend(p.PB, {p.X2, p.Y1}, {p.X1, p.Y1});
    build.AddBend(p.PL, {leftEar, p.Y0}, {leftEar, p.Y1});
    build.AddBend(p.PL, {p.X1, p.Y1}, {p.X1, p.Y2});
    build.AddBend(p.PL, {leftEar, p.Y2}, {leftEar, p.Y3});
    build.AddBend(p.ZT, {p.X1, p.Y3}, {p.X2, p.Y3});
    build.AddBend(p.PR, {rightEar, p.Y3}, {rightEar, p.Y2});
    build.AddBend(p.PR, {p.X2, p.Y2}, {p.X2, p.Y1});
    build.AddBend(p.PR, {rightEar, p.Y1}, {rightEar, p.Y0});
    build.AddBend(p.ZB, {p.X2, p.Y0}, {p.X1, p.Y0});
}

}  // namespace

void BuildFacadeOverlapClassic(CassetteBuild& build) {
    const auto& p = build.Params;
    AddFlanges(build, SquareCut, [&p](const FlangeEnd& end) {
        const bool left = end.AtLeftCorner();
        const bool ear = end.Own == Side::Top ? (left ? p.Ushi_LT : p.Ushi_RT) : (left ? p.Ushi_LB : p.Ushi_RB);
        return ear ? LipEarCut(end) : SquareCut(end);
    });
    AddWideBendFrame(build);
    AddTallBendFrame(build);

    build.CreateContourAndLinesShapes();
    AddWallMounts(build);
    AddHolesFacadeOverlapClassic(build);
    CreateLegend(build);
}

void BuildFacadeWithMounts2(CassetteBuild& build) {
    const auto& p = build.Params;
    const auto cut = [&p](const FlangeEnd& end) {
        return p.N2PE && end.Pass > 0 ? PassEarCut(end, p.DCW) : SquareCut(end);
    };
    AddFlanges(build, SquareCut, cut, AddFacadeMounts(build));
    if (p.N2PE) {
        AddPassEarBendLines(build);
    } else {
        AddWideBendFrame(build);
        AddTallBendFrame(build);
    }

    build.CreateContourAndLinesShapes();
    AddHolesFacadeMounts2(build);
    CreateLegend(build);
}

// An equilateral face, standing on its base.
void BuildFacadeTriangle(CassetteBuild& build) {
    const auto& p = build.Params;
    const TNodeSimple left{p.X1, p.Y1}, right{p.X2, p.Y1};
    const TNodeSimple apex = Step(left, p.PW, 60_deg);
    const Flange flanges[] = {MakeFlange(p, Side::Left, left, apex, Step({}, 1, 60_deg)),
                              MakeFlange(p, Side::Right, apex, right, Step({}, 1, -60_deg)),
                              MakeFlange(p, Side::Bottom, right, left)};

    for (const Flange& flange : flanges) AddFlange(build, flange, SquareCut);
    for (const auto& [start, finish] : flanges) build.AddBend(start.Pass, start.Corner, finish.Corner);
    for (const auto& [start, finish] : flanges) build.AddBend(start.Lip, start.OnBend(0), finish.OnBend(0));
    build.CreateContourAndLinesShapes();
}

}  // namespace kelo::cassette
