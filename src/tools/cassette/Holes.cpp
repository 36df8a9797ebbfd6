// Most routines draw the top right corner and mirror it to the other three.
#include <algorithm>
#include <cmath>

#include "tools/cassette/Accessories.h"

namespace kelo::cassette {
namespace {

using Paths = std::vector<TKeloOnePath>;

constexpr char kCannotPlaceHoles[] = "Cannot place holes with this parameters.";

// The holes of "Facade with mounts 2" stand out by their outline.
constexpr double kBoldOutline = 1;

double NarrowestPass(const CassetteParams& p) {
    return std::min({p.PL, p.PR, p.PT, p.PB});
}

double NarrowestLip(const CassetteParams& p) {
    return std::min({p.ZL, p.ZR, p.ZT, p.ZB});
}

// How much smaller a plate is than the corner that it sits in.
double PlateMargin(const CassetteParams& p) {
    return p.DCW + 1;
}

// A groove wider or narrower than a right angle moves the holes that meet by this turn.
double GrooveTurn(const CassetteParams& p) {
    return DegToRad((p.DZA - 90) / 2);
}

// Reports when they do not.
bool Fits(CassetteBuild& build, bool fits) {
    if (!fits) build.Report({kCannotPlaceHoles});
    return fits;
}

bool LipsTakeHoles(CassetteBuild& build) {
    const auto& p = build.Params;
    // At least 1, also for a hole list that a preset left without a choice (-1).
    const double needed = std::max(3 * p.DCW + (p.DOD + p.DCW) * p.DOE + 2, 1.0);
    return Fits(build, NarrowestPass(p) > 0 && NarrowestLip(p) >= needed);
}

Paths operator+(Paths first, const Paths& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Paths Holes(const CassetteParams& p, const TNodeSimpleArr& centers) {
    Paths holes;
    for (const TNodeSimple center : centers) holes.push_back(CirclePath(center, p.DOD));
    return holes;
}

Paths Rectangle(const TRectDbl& box) {
    Paths rectangle(1);
    rectangle[0].CreatePathRectangle(box);
    return rectangle;
}

Paths Turned(Paths paths, TNodeSimple center, double angle) {
    for (TKeloOnePath& path : paths) path.Rotate(center, angle);
    return paths;
}

Paths Flipped(Paths paths, TNodeSimple center, FlipDirection direction) {
    for (TKeloOnePath& path : paths) path.Flip(center, direction);
    return paths;
}

TNodeSimple CenterOf(const Paths& paths) {
    TRectDbl box = kEmptyBox;
    for (const TKeloOnePath& path : paths) box.Include(path.BoundBox());
    return box.Center();
}

struct Corners {
    Paths TopRight, TopLeft, BottomLeft, BottomRight;

    Corners(const CassetteParams& p, Paths topRight) : TopRight(std::move(topRight)) {
        const TNodeSimple faceCenter = Midpoint({p.X1, p.Y1}, {p.X2, p.Y2});
        TopLeft = Flipped(TopRight, faceCenter, FlipDirection::LeftRight);
        BottomLeft = Flipped(TopLeft, faceCenter, FlipDirection::UpDown);
        BottomRight = Flipped(TopRight, faceCenter, FlipDirection::UpDown);
    }
    Paths CounterClockwise() const { return TopRight + TopLeft + BottomLeft + BottomRight; }
    Paths Clockwise() const { return TopRight + BottomRight + BottomLeft + TopLeft; }
};

// The plate behind two mitred lips, drawn where it sits in the folded cassette. It keeps out of the opening between
// the lips.
Paths ClassicPlate(const CassetteParams& p, double lip, double size) {
    const double margin = PlateMargin(p);
    const TRectDbl plate{p.X2 - size + margin, p.Y2 - margin, p.X2 - margin, p.Y2 - size + margin};
    const TRectDbl opening{p.X1 + lip, p.Y2 - lip, p.X2 - lip, p.Y1 + lip};
    if (!BoxesOverlap(plate, opening)) return Rectangle(plate);

    TKeloOneCurve angle;
    angle.AddPolyLineFromNodesArray({{opening.Right, plate.Bottom},
                                     {plate.Right, plate.Bottom},
                                     {plate.Right, plate.Top},
                                     {plate.Left, plate.Top},
                                     {plate.Left, opening.Top},
                                     {opening.Right, opening.Top},
                                     {opening.Right, plate.Bottom}});
    angle.ApproximateCurve();
    return {angle.Path(0)};
}

// A hole in the ear, one in the side lip that it meets, and the plate for both in the free corner of the sheet.
Paths HoleOnEdgeCorner(const CassetteParams& p, double margin) {
    const double depth = std::min(NarrowestPass(p), NarrowestLip(p)), third = depth / 3;
    return Holes(p, {{p.X3 - third, p.Y3 + third}, {p.X3 + third, p.Y2 - p.PT - third}}) +
           Rectangle({p.X4 - depth + margin, p.Y4 - margin, p.X4 - margin, p.Y4 - 5 * third + margin}) +
           Holes(p, {{p.X4 - third, p.Y4 - 2 * third}, {p.X4 - third, p.Y4 - 4 * third}});
}

// A hole in the tab, one in the side flange that it meets, and the plate for both beyond the corner of the sheet.
Paths TabCorner(const CassetteParams& p) {
    const double third = NarrowestPass(p) / 3;
    const TNodeSimple sheetCorner{p.X4, p.Y4};
    const Paths plateHoles =
        Turned(Holes(p, {sheetCorner + TNodeSimple{third, 2 * third}}), sheetCorner, -GrooveTurn(p)) +
        Turned(Holes(p, {sheetCorner + TNodeSimple{2 * third, third}}), sheetCorner, GrooveTurn(p));
    const TNodeSimple bottomLeft = sheetCorner + TNodeSimple{PlateMargin(p), PlateMargin(p)};
    const TNodeSimple topRight = 2 * CenterOf(plateHoles) - bottomLeft;
    return plateHoles + Rectangle({bottomLeft.X, topRight.Y, topRight.X, bottomLeft.Y}) +
           Holes(p, {{p.X2 + third, p.Y2 + 2 * third}, {p.X2 + third, p.Y2 - 2 * third}});
}

Paths CustomCornerHoles(const CassetteParams& p) {
    Paths holes;
    const auto addCorner = [&](double x, double y, double awayX, double awayY) {
        holes = std::move(holes) +
                Holes(p, {{x + awayX * p.NCCV1, y + awayY * p.NCCV2}, {x + awayX * p.NCCV4, y - awayY * p.NCCV3}});
    };
    addCorner(p.X1, p.Y1, -1, -1);
    addCorner(p.X1, p.Y2, -1, 1);
    addCorner(p.X2, p.Y2, 1, 1);
    addCorner(p.X2, p.Y1, 1, -1);
    return holes;
}

// The right one fixes the cassette and the left one, a slot, lets it expand.
Paths TopMountCutOuts(const CassetteParams& p, double y) {
    const auto slot = [&](double left, double right) { return Rectangle({left, y + p.NTD / 2, right, y - p.NTD / 2}); };
    const double left = p.X1 + p.NTLX, right = p.X2 - p.NTRX;
    const Paths fixed = p.NTM ? slot(right - p.NTW, right) : Paths{CirclePath({right - p.NTD / 2, y}, p.NTD)};
    return fixed + slot(left, left + p.NTW);
}

double MiddleOfTopLip(const CassetteParams& p) {
    return p.Y4 - p.ZT / 2;
}

}  // namespace

void AddHolesClassic(CassetteBuild& build) {
    const auto& p = build.Params;
    if (p.D2Locks || p.DOE == kNoHoles || !LipsTakeHoles(build)) return;
    if (!p.HasEqualFirstPasses()) {
        return build.Report(
            {kCannotPlaceHoles, "To make holes on 2nd pass, please, make all sides equal (for 1st pass)."});
    }

    // A lip's holes: X along it from its end, Y across it from its bend.
    const double lip = NarrowestLip(p);
    const TNodeSimpleArr pattern =
        p.DOE == kOneHole ? TNodeSimpleArr{{lip, lip / 2}} : TNodeSimpleArr{{lip, 2 * lip / 3}, {2 * lip / 3, lip / 3}};
    const auto holesFrom = [&](TNodeSimple origin, TNodeSimple along, TNodeSimple across) {
        TNodeSimpleArr centers;
        for (const TNodeSimple hole : pattern) centers.push_back(origin + along * hole.X + across * hole.Y);
        return Holes(p, centers);
    };
    constexpr TNodeSimple kLeft{-1, 0}, kDown{0, -1};
    const TNodeSimple faceCorner{p.X2, p.Y2}, topLipEnd{p.X2, p.Y3}, rightLipEnd{p.X3, p.Y2};

    const double plateSize = std::sqrt(2 * lip * lip);
    Paths plate =
        ClassicPlate(p, lip, plateSize) + holesFrom(faceCorner, kLeft, kDown) + holesFrom(faceCorner, kDown, kLeft);
    const TNodeSimple intoNotch = faceCorner + TNodeSimple{plateSize, plateSize} / 2 - CenterOf(plate);
    for (TKeloOnePath& path : plate) path.Move(intoNotch);

    const Paths corner = plate + Turned(holesFrom(topLipEnd, kLeft, -kDown), topLipEnd, GrooveTurn(p)) +
                         Turned(holesFrom(rightLipEnd, kDown, -kLeft), rightLipEnd, -GrooveTurn(p));
    build.AddShape(Corners(p, corner).Clockwise(), kCutColor);
}

void AddHolesHoleOnEdge(CassetteBuild& build) {
    const auto& p = build.Params;
    if (p.D2Locks || p.DOE == kNoHoles || !LipsTakeHoles(build)) return;
    build.AddShape(Corners(p, HoleOnEdgeCorner(p, PlateMargin(p))).CounterClockwise(), kCutColor);
}

void AddHolesHoleOnEdgeNonAsymmetric(CassetteBuild& build) {
    const auto& p = build.Params;
    if (p.DOE == kNoHoles || !LipsTakeHoles(build)) return;

    // At the bottom the side flanges carry the ears, so those corners are mirrored across their diagonals.
    const auto acrossDiagonal = [](const Paths& paths, TNodeSimple corner, double turn) {
        return Flipped(Turned(paths, corner, turn), corner, FlipDirection::UpDown);
    };
    Corners corners(p, HoleOnEdgeCorner(p, 2 * p.DCW));
    corners.BottomLeft = acrossDiagonal(corners.BottomLeft, {p.X1, p.Y1}, -90_deg);
    corners.BottomRight = acrossDiagonal(corners.BottomRight, {p.X2, p.Y1}, 90_deg);
    build.AddShape(corners.CounterClockwise(), kCutColor);
}

void AddHolesHoleOnEdgeV2(CassetteBuild& build) {
    const auto& p = build.Params;
    if (p.DOE == kNoHoles || !LipsTakeHoles(build)) return;

    const double depth = std::min(NarrowestPass(p), NarrowestLip(p)), third = depth / 3, margin = 2 * p.DCW;
    const Paths inBlank = Holes(
        p, {{p.X3 - third, p.Y3 + third}, {p.X2 - p.PT + third, p.Y3 + third}, {p.X3 + third, p.Y2 - p.PT - depth}});
    // The ears fill the corner of the sheet, so the plate lies above it.
    const Paths plate =
        Rectangle({p.X4 - depth + margin, p.Y4 + 3 * depth - margin, p.X4 - margin, p.Y4 + depth / 2 + margin}) +
        Holes(p,
              {{p.X4 - third, p.Y4 + 7 * third}, {p.X4 - 2 * third, p.Y4 + 8 * third}, {p.X4 - third, p.Y4 + depth}});
    build.AddShape(Corners(p, inBlank + plate).CounterClockwise(), kCutColor);
}

void AddHolesFacadeOverlapClassic(CassetteBuild& build) {
    const auto& p = build.Params;
    if (p.DOE == kNoHoles || !Fits(build, NarrowestPass(p) > 0 && p.DOD <= NarrowestPass(p))) return;

    const auto [left, top, right, bottom] = FaceFlanges(p);
    TNodeSimpleArr centers;
    for (const FlangeEnd& end :
         {bottom.Finish, left.Start, left.Finish, top.Start, top.Finish, right.Start, right.Finish, bottom.Start}) {
        centers.push_back(end.At(end.Pass / 2, end.Pass / 2));
    }
    build.AddShape(Holes(p, centers), kCutColor);
}

void AddHolesFacadeOverlap(CassetteBuild& build) {
    const auto& p = build.Params;
    const bool locked = p.D1Locks && p.Method != kFacadeOverlap3;
    if (p.DOE == kNoHoles || locked || !Fits(build, NarrowestPass(p) >= 4 * p.DCW + p.DOD + 2)) return;

    Paths holes = p.NCCE && p.TakesFacadeMounts() ? CustomCornerHoles(p) : Corners(p, TabCorner(p)).CounterClockwise();
    if (p.Method == kFacadeWithMounts) {
        holes = std::move(holes) + TopMountCutOuts(p, p.NCTE ? p.Y3 + p.NCTV : MiddleOfTopLip(p));
    }
    build.AddShape(holes, kCutColor);
}

void AddHolesFacadeMounts2(CassetteBuild& build) {
    const auto& p = build.Params;
    if (p.NTD < p.ZT) build.AddShape(TopMountCutOuts(p, MiddleOfTopLip(p)), kCutColor);

    const auto addHole = [&](TNodeSimple center) {
        build.AddShape(Paths{CirclePath(center, p.NID)}, kCutColor, kBoldOutline);
    };
    // One in each side flange, then one in each ear that folds onto it.
    const auto addEarHoles = [&](const FlangeEnd& left, const FlangeEnd& right) {
        const double half = left.Pass / 2;
        if (!p.N2PE || !p.N2PEH || half <= 0) return;
        for (const FlangeEnd& end : {left, right}) addHole(end.At(-half, -half));
        for (const FlangeEnd& end : {left, right}) addHole(end.At(p.DCW - half, half));
    };
    const auto [left, top, right, bottom] = FaceFlanges(p);
    addEarHoles(top.Start, top.Finish);
    addEarHoles(bottom.Finish, bottom.Start);

    if (p.N2PH && p.PT > 0) {
        for (const double y : {p.Y1 - p.N2PHY1, p.Y0 + p.N2PHY2, p.Y2 + p.N2PHY1, p.Y3 - p.N2PHY2}) {
            addHole({p.X1 + p.N2PHX, y});
        }
    }
}

}  // namespace kelo::cassette
