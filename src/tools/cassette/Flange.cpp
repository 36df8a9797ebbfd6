/*
 * Turns passes and lips into the contour nodes and bend lines of a cassette's blank. MakeFlange
 * gives each end of a flange its own frame, an end cutter answers with steps in that frame, and
 * AddFlange plays the steps into the build, forwards at the start and backwards at the finish.
 * Because the nodes are appended to one shared contour, flanges must be added in clockwise order.
 * Locks travel as sites among the steps and are only placed when AddStep reaches them.
 */
#include "tools/cassette/Flange.h"

#include "tools/cassette/Accessories.h"

namespace kelo::cassette {
namespace {

// How far along its edge a lock stands, from the inner end. Knob and recess must agree to meet.
constexpr double kLockPosition = 0.6;

// Indexed by Side, so the order must match the enum. With Y upwards this runs clockwise: up the
// left, right along the top, down the right, back along the bottom.
constexpr TNodeSimple kHeadings[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

FlangeEnd MakeEnd(const CassetteParams& p, int own, int neighbour, TNodeSimple corner, TNodeSimple inward,
                  TNodeSimple outward) {
    // Both arrays are indexed by Side as well; a different order would give a flange its
    // neighbour's depth.
    const double passes[] = {p.PL, p.PT, p.PR, p.PB};
    const double lips[] = {p.ZL, p.ZT, p.ZR, p.ZB};
    return {.Own = static_cast<Side>(own),
            .Neighbour = static_cast<Side>(neighbour),
            .Pass = passes[own],
            .Lip = lips[own],
            .NeighbourPass = passes[neighbour],
            .NeighbourLip = lips[neighbour],
            .Corner = corner,
            .Inward = inward,
            .Outward = outward};
}

void AddStep(CassetteBuild& build, const EndCut::value_type& step, bool outwards) {
    if (const auto* node = std::get_if<TNodeSimple>(&step)) return build.AddNode(*node);

    const LockSite& site = std::get<LockSite>(step);
    // A mirrored lock counts its position from the edge's far end.
    const double position = outwards != site.IsRecess ? kLockPosition : 1 - kLockPosition;
    InsertLockIntoContour(build, outwards ? site.Inner : site.Outer, outwards ? site.Outer : site.Inner, position,
                          site.IsRecess);
}

}  // namespace

// The heading must be a unit vector, since insets and depths are multiplied by it and by its
// left-hand normal. For the left side {0, 1} gives outward {-1, 0}.
Flange MakeFlange(const CassetteParams& p, Side side, TNodeSimple start, TNodeSimple finish, TNodeSimple heading) {
    const int own = static_cast<int>(side);
    const TNodeSimple outward{-heading.Y, heading.X};
    // The previous side clockwise meets the start and the next one the finish. Adding 3 instead of
    // subtracting 1 keeps the index from going negative: Left (0) starts beside Bottom (3).
    return {MakeEnd(p, own, (own + 3) % 4, start, heading, outward),
            MakeEnd(p, own, (own + 1) % 4, finish, -heading, outward)};
}

Flange MakeFlange(const CassetteParams& p, Side side, TNodeSimple start, TNodeSimple finish) {
    return MakeFlange(p, side, start, finish, kHeadings[static_cast<int>(side)]);
}

std::array<Flange, 4> FaceFlanges(const CassetteParams& p) {
    const TNodeSimple bottomLeft{p.X1, p.Y1}, topLeft{p.X1, p.Y2}, topRight{p.X2, p.Y2}, bottomRight{p.X2, p.Y1};
    return {MakeFlange(p, Side::Left, bottomLeft, topLeft), MakeFlange(p, Side::Top, topLeft, topRight),
            MakeFlange(p, Side::Right, topRight, bottomRight), MakeFlange(p, Side::Bottom, bottomRight, bottomLeft)};
}

// The parts come in the contour's direction, so the left face's part is first on the top but
// second on the bottom. The ends at the fold still get the neighbour of an ordinary corner, and
// FoldCut relies on that.
std::array<Flange, 2> SplitAtFold(const CassetteParams& p, const Flange& flange) {
    const auto& [start, finish] = flange;
    const TNodeSimple fold{p.X1 + p.PW2, start.Corner.Y};
    return {MakeFlange(p, start.Own, start.Corner, fold), MakeFlange(p, start.Own, fold, finish.Corner)};
}

double LockReach(const CassetteBuild& build, const LockSite& site) {
    const TKeloOnePath& lock = build.Lock;
    // An empty path has no end nodes to measure.
    if (lock.SegmentCount() == 0) return 0;
    // The lock is taken as centred on its position: on a site 100 long, a lock 20 wide reaches 0.6
    // * 100 + 20 / 2 = 70.
    return kLockPosition * PointDistance(site.Inner, site.Outer) + PointDistance(lock.StartNode(), lock.EndNode()) / 2;
}

EndCut WithoutLock(EndCut cut) {
    std::erase_if(cut, [](const EndCut::value_type& step) { return std::holds_alternative<LockSite>(step); });
    return cut;
}

EndCut operator+(EndCut inner, const EndCut& outer) {
    inner.insert(inner.end(), outer.begin(), outer.end());
    return inner;
}

EndCut SquareCut(const FlangeEnd& end) {
    return {end.Corner, end.OnEdge(0)};
}

EndCut MitreCut(const FlangeEnd& end, double slope) {
    // A pass of 50 with slope 1 starts its lip 50 in from the corner; with slope 0.5, 25 in.
    const double inset = slope * end.Pass;
    return {end.Corner, Recess(end.Corner, end.OnBend(end.Pass)), end.OnBend(inset), end.OnEdge(inset)};
}

EndCut FoldCut(const CassetteParams& p, const FlangeEnd& end) {
    // At the fold, the left face's part ends beside Right and the other face's part beside Left,
    // so not being at a left corner means the left face. This holds only for the fold ends made by
    // SplitAtFold.
    const bool onLeftFace = !end.AtLeftCorner();
    if (!p.PW2MC || !onLeftFace || end.Lip <= 0) return MitreCut(end);
    // With a pass of 50 and DCW 4 the lip starts at 54 instead of 50. This branch has no recess,
    // so no lock is placed here.
    return {end.Corner, end.OnBend(end.Pass), end.OnBend(end.Pass + p.DCW), end.OnEdge(end.Pass + p.DCW)};
}

void AddFlange(CassetteBuild& build, const EndCut& start, const EndCut& finish, const TNodes& outerEdge) {
    for (const auto& step : start) AddStep(build, step, true);
    build.ContourNodes.insert(build.ContourNodes.end(), outerEdge.begin(), outerEdge.end());
    // Cuts are written from the face outwards, so the finish is walked in reverse to bring the
    // contour back to the face.
    for (auto step = finish.rbegin(); step != finish.rend(); ++step) AddStep(build, *step, false);
}

// The cutter is called once for each end and can tell them apart by Own and Neighbour, as
// BuildHoleOnEdgeNonAsymmetric does.
void AddFlange(CassetteBuild& build, const Flange& flange, const EndCutter& cut, const TNodes& outerEdge) {
    AddFlange(build, cut(flange.Start), cut(flange.Finish), outerEdge);
}

void AddFlanges(CassetteBuild& build, const EndCutter& sideCut, const EndCutter& topAndBottomCut,
                const SideNotches& notches) {
    const auto [left, top, right, bottom] = FaceFlanges(build.Params);
    // The left notches must run upwards and the right ones downwards, because they are appended as
    // they stand.
    AddFlange(build, left, sideCut, notches.Left);
    AddFlange(build, top, topAndBottomCut);
    AddFlange(build, right, sideCut, notches.Right);
    AddFlange(build, bottom, topAndBottomCut);
}

void AddWideBendFrame(CassetteBuild& build) {
    const auto& p = build.Params;
    build.AddBend(p.ZL, {p.X0, p.Y1}, {p.X0, p.Y2});
    // Runs on past the face's corners at X1 and X2, out to the bends of the side lips.
    build.AddBend(p.PT, {p.X0, p.Y2}, {p.X3, p.Y2});
    build.AddBend(p.ZR, {p.X3, p.Y2}, {p.X3, p.Y1});
    build.AddBend(p.PB, {p.X3, p.Y1}, {p.X0, p.Y1});
}

void AddTallBendFrame(CassetteBuild& build, bool leftFlange, bool rightFlange, bool bottomLip) {
    const auto& p = build.Params;
    if (leftFlange) build.AddBend(p.PL, {p.X1, p.Y0}, {p.X1, p.Y3});
    // The one bend here without a switch.
    build.AddBend(p.ZT, {p.X1, p.Y3}, {p.X2, p.Y3});
    if (rightFlange) build.AddBend(p.PR, {p.X2, p.Y3}, {p.X2, p.Y0});
    if (bottomLip) build.AddBend(p.ZB, {p.X2, p.Y0}, {p.X1, p.Y0});
}

}  // namespace kelo::cassette
