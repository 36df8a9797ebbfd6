// The grid, and the classic cassette: the corners are notched out square and the lips meet in a mitre.
#include "tools/cassette/Accessories.h"
#include "tools/cassette/Builders.h"

namespace kelo::cassette {
namespace {

// Adds one flange to the contour, from its start corner out round the lip and back to its finish
// corner. Side flanges are as long as the face is high, the others as long as it is wide.
void AddClassicFlange(CassetteBuild& build, const Flange& flange) {
    const auto& p = build.Params;
    const auto& [start, finish] = flange;
    const double length = start.OnSideFlange() ? p.PH : p.PW;

    // Each mitre takes DZAHalfTan times the lip off the outer edge. With a factor of 1, a lip of
    // 30 and a length of 50, the two would need 60, so the lip becomes a triangle with its apex 25
    // along and 25 beyond the bend. This branch returns before any lock is added.
    if (length <= 2 * p.DZAHalfTan * start.Lip) {
        // The lip's two mitres meet before they reach its full depth.
        const TNodeSimple apex = start.At(length / 2, start.Pass + p.DZAHalfCot * length / 2);
        return build.AddNodes({start.Corner, start.OnBend(0), apex, finish.OnBend(0), finish.Corner});
    }
    AddFlange(build, flange, [&p](const FlangeEnd& end) -> EndCut {
        // Every corner joins a side flange to a top or bottom one, so giving knobs to the first
        // and recesses to the second makes each pair fit.
        const auto lock = end.OnSideFlange() ? Knob : Recess;
        return {end.Corner, end.OnBend(0), lock(end.OnBend(0), end.OnEdge(end.Lip)),
                end.OnEdge(p.DZAHalfTan * end.Lip)};
    });
}

void AddClassicContour(CassetteBuild& build) {
    for (const Flange& flange : FaceFlanges(build.Params)) AddClassicFlange(build, flange);
}

void AddClassicAccessories(CassetteBuild& build) {
    AddWallMounts(build);
    AddHolesClassic(build);
    CreateLegend(build);
}

}  // namespace

void BuildGrid(CassetteBuild& build) {
    const auto& p = build.Params;
    build.AddNodes({{0, 0}, {p.X4, 0}, {p.X4, p.Y4}, {0, p.Y4}, {0, 0}});

    // On either side the second pass folds at the outer line and the first pass at the inner one.
    // The bends run right across the blank, since no corners are cut out here.
    const auto upright = [&](double depth, double x) { build.AddBend(depth, {x, 0}, {x, p.Y4}); };
    const auto level = [&](double depth, double y) { build.AddBend(depth, {0, y}, {p.X4, y}); };
    upright(p.ZL, p.X0);
    upright(p.PL, p.X1);
    upright(p.ZR, p.X3);
    upright(p.PR, p.X2);
    level(p.ZB, p.Y0);
    level(p.PB, p.Y1);
    level(p.ZT, p.Y3);
    level(p.PT, p.Y2);

    build.CreateContourAndLinesShapes();
    AddWallMounts(build);
    CreateLegend(build);
}

void BuildClassic(CassetteBuild& build) {
    build.Lock = CreateLockPath(build, LockPass::Second);
    // Both branches only collect nodes and bends; the call after them turns these into shapes, and
    // the accessories follow once that is done.
    if (build.Params.HasPassAngle()) {
        AddAngledClassic(build);
    } else {
        AddClassicContour(build);
        AddWideBendFrame(build);
        AddTallBendFrame(build);
    }
    build.CreateContourAndLinesShapes();
    AddClassicAccessories(build);
}

// The grooving tool runs along the real bends only, and a third tool bevels the edges of the corner notches.
void BuildClassic3Tools(CassetteBuild& build) {
    const auto& p = build.Params;
    build.Lock = CreateLockPath(build, LockPass::Second);
    AddClassicContour(build);

    const auto flanges = FaceFlanges(p);
    for (const auto& [start, finish] : flanges) build.AddBend(start.Pass, start.Corner, finish.Corner);
    // The second pass is grooved between the face's corner lines, from Y1 to Y2 or X1 to X2, so
    // the tool stays out of the notches.
    build.AddBend(p.ZL, {p.X0, p.Y1}, {p.X0, p.Y2});
    build.AddBend(p.ZR, {p.X3, p.Y1}, {p.X3, p.Y2});
    build.AddBend(p.ZB, {p.X1, p.Y0}, {p.X2, p.Y0});
    build.AddBend(p.ZT, {p.X1, p.Y3}, {p.X2, p.Y3});
    build.CreateContourAndLinesShapes();

    if (p.PB > 0) {
        // Takes the two flanges that meet at a corner: the one that starts there and the one that
        // finishes there. At the bottom left these are the left and the bottom flange, and the two
        // lines trace the notch's sides through their common corner.
        const auto addNotch = [&build](const Flange& from, const Flange& to) {
            build.AddLine(from.Start.OnBend(0), from.Start.Corner);
            build.AddLine(to.Finish.Corner, to.Finish.OnBend(0));
        };
        const auto& [left, top, right, bottom] = flanges;
        addNotch(left, bottom);
        addNotch(bottom, right);
        addNotch(right, top);
        addNotch(top, left);
        // The contour and bends have already been made into shapes above, which keeps these lines
        // apart in a shape with its own colour.
        build.CreateLinesShape(kMarkColor);
    }
    AddClassicAccessories(build);
}

}  // namespace kelo::cassette
