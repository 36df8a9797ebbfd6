// Facade cassettes whose top and bottom flanges are mitred. The side flanges run on past the face's corners and fold
// into those mitres.
#include "tools/cassette/Accessories.h"
#include "tools/cassette/Builders.h"

namespace kelo::cassette {
namespace {

// A side deeper than the flange that it meets also completes that flange's lip.
EndCut RunOnCut(const FlangeEnd& end) {
    const TNodeSimple tip = end.OnBend(-end.Pass);
    const EndCut corner{end.Corner, Knob(end.Corner, tip)};
    if (end.Pass <= end.NeighbourPass) return corner + EndCut{tip};

    const double mitre = end.NeighbourPass, withLip = mitre + end.NeighbourLip;
    return corner + EndCut{end.At(-mitre, mitre), end.At(-withLip, mitre), end.OnBend(-withLip)};
}

EndCut PlainMitreCut(const FlangeEnd& end) {
    return MitreCut(end);
}

// On a narrow face the two mitres meet within the first pass, and there is no lip.
void AddMitredFlange(CassetteBuild& build, const Flange& flange, double faceWidth,
                     const EndCutter& startCut = PlainMitreCut, const EndCutter& finishCut = PlainMitreCut) {
    const auto& [start, finish] = flange;
    if (faceWidth > 2 * start.Pass) return AddFlange(build, startCut(start), finishCut(finish));

    const auto toApex = [](const FlangeEnd& end) {
        return EndCut{end.Corner, Recess(end.Corner, end.OnBend(end.Pass))};
    };
    AddFlange(build, flange, toApex, {{start.At(faceWidth / 2, faceWidth / 2)}});
}

struct Face {
    double Left, Right, Width;
};

void AddBendLines(CassetteBuild& build, const std::vector<Face>& faces) {
    const auto& p = build.Params;
    build.AddLine({0, p.Y1}, {p.X4, p.Y1});
    build.AddLine({0, p.Y2}, {p.X4, p.Y2});
    for (const Face& face : faces) build.AddLine({face.Left, p.Y1}, {face.Left, p.Y2});
    build.AddLine({p.X2, p.Y1}, {p.X2, p.Y2});

    // The lips' bends, clockwise: on each flange that has a lip, and on each side that completes one.
    const auto top = [&](double fromX, double toX) { build.AddBend(p.PT * p.ZT, {fromX, p.Y3}, {toX, p.Y3}); };
    const auto bottom = [&](double fromX, double toX) { build.AddBend(p.PB * p.ZB, {fromX, p.Y0}, {toX, p.Y0}); };
    if (p.PB < p.PL) bottom(0, p.X1 - p.PB);
    if (p.PT < p.PL) top(0, p.X1 - p.PT);
    for (const Face& face : faces) {
        if (2 * p.PT < face.Width) top(face.Left + p.PT, face.Right - p.PT);
    }
    if (p.PT < p.PR) top(p.X2 + p.PT, p.X4);
    if (p.PB < p.PR) bottom(p.X2 + p.PB, p.X4);
    for (auto face = faces.rbegin(); face != faces.rend(); ++face) {
        if (2 * p.PB < face->Width) bottom(face->Right - p.PB, face->Left + p.PB);
    }
}

}  // namespace

void BuildFacadeOverlap2HoleOnEdge(CassetteBuild& build) {
    const auto& p = build.Params;
    build.Lock = CreateLockPath(build, LockPass::First);
    const SideNotches notches = AddFacadeMounts(build);

    const auto [left, top, right, bottom] = FaceFlanges(p);
    AddFlange(build, left, RunOnCut, notches.Left);
    AddMitredFlange(build, top, p.PW);
    AddFlange(build, right, RunOnCut, notches.Right);
    AddMitredFlange(build, bottom, p.PW);

    AddBendLines(build, {{p.X1, p.X2, p.PW}});
    build.CreateContourAndLinesShapes();
    CreateLegend(build);
}

// Two faces that fold round a corner of the building.
void BuildFacadeOverlapDouble(CassetteBuild& build) {
    const auto& p = build.Params;
    const SideNotches notches = AddFacadeMounts(build);
    const auto atFold = [&p](const FlangeEnd& end) { return FoldCut(p, end); };

    const auto [left, top, right, bottom] = FaceFlanges(p);
    const auto [topLeft, topRight] = SplitAtFold(p, top);
    const auto [bottomRight, bottomLeft] = SplitAtFold(p, bottom);
    AddFlange(build, left, RunOnCut, notches.Left);
    AddMitredFlange(build, topLeft, p.PW2, PlainMitreCut, atFold);
    AddMitredFlange(build, topRight, p.PW, atFold, PlainMitreCut);
    AddFlange(build, right, RunOnCut, notches.Right);
    AddMitredFlange(build, bottomRight, p.PW, PlainMitreCut, atFold);
    AddMitredFlange(build, bottomLeft, p.PW2, atFold, PlainMitreCut);

    const double fold = p.X1 + p.PW2;
    AddBendLines(build, {{p.X1, fold, p.PW2}, {fold, p.X2, p.PW}});
    build.CreateContourAndLinesShapes();
    CreateLegend(build);
}

}  // namespace kelo::cassette
