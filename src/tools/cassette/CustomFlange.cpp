#include "tools/cassette/CustomFlange.h"

#include <algorithm>
#include <cmath>

#include "tools/cassette/Build.h"

namespace kelo::cassette {
namespace {

constexpr double kParallel = 1e-5;
// Millimetres: points this near are the same, and pieces this short are no edges.
constexpr double kSamePlace = 0.01;
constexpr double kNegligible = 0.1;

std::optional<TNodeSimple> Crossing(const TNodeSimpleArr& outline, std::size_t piece, TNodeSimple from,
                                    TNodeSimple to) {
    return SegmentIntersection(outline[piece], outline[piece + 1], from, to, kParallel);
}

// One end of the flange, from the corner outwards, with x counting inwards. `runsOn` is the style with which this
// flange is the one that folds round the corner.
TNodeSimpleArr JointOutline(const CassetteParams& p, double angle, int style, int runsOn) {
    const double bend = p.PV, edge = p.PV + p.ZV;
    // A concave corner is trimmed afterwards, and an edge that runs straight back has no mitre to meet.
    constexpr double kNoAngle = 1e-5;
    const bool mitred = angle > kNoAngle;
    if (style == kCornerJoint) return {{0, 0}, {0, bend}, {mitred ? p.ZV / std::sin(angle / 2) : 0, edge}};
    if (style != runsOn) return {{0, 0}, {p.PV, bend}, {p.PV, edge}};

    const double notch = mitred ? p.ZV / std::tan(angle / 2) : 0;
    return {{0, 0}, {-p.PV, bend}, {-p.PV, edge}, {-notch, edge}, {0, bend}, {notch, edge}};
}

// Keeps what lies to the right of the line, and the outline's two ends.
void ClipCustomShapeByLine(TNodeSimpleArr& outline, TNodeSimple from, TNodeSimple to) {
    TNodeSimpleArr kept{outline.front()};
    for (std::size_t piece = 0; piece + 1 < outline.size(); ++piece) {
        const TNodeSimple start = outline[piece], end = outline[piece + 1];
        const auto crossing = Crossing(outline, piece, from, to);
        if (crossing && std::min(PointDistance(*crossing, start), PointDistance(*crossing, end)) >= kSamePlace) {
            kept.push_back(*crossing);
        }
        if (piece + 2 == outline.size() || SignedDistanceToLine(from, to, end) > -kNegligible) kept.push_back(end);
    }
    outline = std::move(kept);
}

// Both trim along a line that leaves `origin` towards the flange's middle, rising at `slope`.
void TrimStart(TNodeSimpleArr& outline, const CustomEdge& edge, double height, double slope) {
    const TNodeSimple origin{0, height};
    ClipCustomShapeByLine(outline, origin, Step(origin, 2 * edge.Length, slope));
}

void TrimEnd(TNodeSimpleArr& outline, const CustomEdge& edge, double height, double slope) {
    const TNodeSimple origin{edge.Length, height};
    ClipCustomShapeByLine(outline, Step(origin, -2 * edge.Length, -slope), origin);
}

// At a concave corner the two flanges share the room along the bisector.
void TrimConcaveCorners(TNodeSimpleArr& outline, const CustomEdge& edge) {
    if (edge.StartAngle < 0) TrimStart(outline, edge, 0, -edge.StartAngle / 2);
    if (edge.EndAngle < 0) TrimEnd(outline, edge, 0, -edge.EndAngle / 2);
}

bool AtHeight(TNodeSimple point, double height) {
    return std::abs(point.Y - height) < kSamePlace;
}

// Raises every run of the lip's outer edge.
TNodeSimpleArr WithThirdPass(const TNodeSimpleArr& outline, double lipEdge, double depth) {
    TNodeSimpleArr raised{outline.front()};
    for (std::size_t piece = 0; piece + 1 < outline.size(); ++piece) {
        const TNodeSimple start = outline[piece], end = outline[piece + 1], rise{0, depth};
        const bool inner = piece > 0 && piece + 2 < outline.size();
        if (inner && AtHeight(start, lipEdge) && AtHeight(end, lipEdge) && PointDistance(start, end) > kNegligible) {
            raised.insert(raised.end(), {start + rise, end + rise});
        }
        raised.push_back(end);
    }
    return raised;
}

// Along the first pass's end at a convex corner: its bevel for a corner joint, the fold of a flange that runs on.
void AddCornerBends(CustomFlange& flange, const CassetteParams& p, const CustomEdge& edge) {
    const TNodeSimple start{0, 0}, end{edge.Length, 0}, firstPass{0, p.PV};
    const auto addFold = [&](TNodeSimple corner) {
        for (std::size_t piece = 1; piece + 2 < flange.Outline.size(); ++piece) {
            if (const auto crossing = Crossing(flange.Outline, piece, corner + 2 * firstPass, corner)) {
                flange.Bends.emplace_back(corner, *crossing);
                return;
            }
        }
    };
    if (edge.Joints.Start == kCornerJoint && edge.StartAngle > 0) flange.Bends.emplace_back(start, start + firstPass);
    if (edge.Joints.End == kCornerJoint && edge.EndAngle > 0) flange.Bends.emplace_back(end, end + firstPass);
    if (edge.Joints.Start == kPrevSideJoint) addFold(start);
    if (edge.Joints.End == kNextSideJoint) addFold(end);
}

// Right across the flange, between two passes.
void AddFoldAt(CustomFlange& flange, const CassetteParams& p, const CustomEdge& edge, double height) {
    std::vector<double> crossings;
    for (std::size_t piece = 0; piece + 1 < flange.Outline.size(); ++piece) {
        const auto crossing = Crossing(flange.Outline, piece, {-2 * p.PV, height}, {edge.Length + 2 * p.PV, height});
        if (crossing) crossings.push_back(crossing->X);
    }
    if (crossings.size() < 2) return;
    const auto [left, right] = std::ranges::minmax(crossings);
    flange.Bends.push_back({{left, height}, {right, height}});
}

void AddThirdPassEnds(CustomFlange& flange, double lipEdge) {
    const auto risesFrom = [lipEdge](TNodeSimple foot, TNodeSimple other) {
        return AtHeight(foot, lipEdge) && other.Y > lipEdge - kNegligible;
    };
    for (std::size_t piece = 0; piece + 1 < flange.Outline.size(); ++piece) {
        const TNodeSimple start = flange.Outline[piece], end = flange.Outline[piece + 1];
        const bool upright = std::abs(start.X - end.X) < kNegligible && PointDistance(start, end) > kNegligible;
        if (upright && (risesFrom(start, end) || risesFrom(end, start))) flange.Bends.emplace_back(start, end);
    }
}

}  // namespace

CustomFlange MakeCustomFlange(const CassetteParams& p, const CustomEdge& edge) {
    TNodeSimpleArr points = JointOutline(p, edge.StartAngle, edge.Joints.Start, kPrevSideJoint);
    const TNodeSimpleArr farEnd = JointOutline(p, edge.EndAngle, edge.Joints.End, kNextSideJoint);
    for (auto point = farEnd.rbegin(); point != farEnd.rend(); ++point)
        points.push_back({edge.Length - point->X, point->Y});

    // On a short edge the two mitres cross.
    CustomFlange flange{WithoutLoops(points, kParallel), {}};
    TrimConcaveCorners(flange.Outline, edge);
    // The lip of a flange that gives way still ends on the corner's mitre.
    if (edge.Joints.Start == kNextSideJoint) TrimStart(flange.Outline, edge, p.PV, edge.StartAngle / 2);
    if (edge.Joints.End == kPrevSideJoint) TrimEnd(flange.Outline, edge, p.PV, edge.EndAngle / 2);

    const double lipEdge = p.PV + p.ZV;
    if (p.CustomThirdPass > 0) {
        flange.Outline = WithThirdPass(flange.Outline, lipEdge, p.CustomThirdPass);
        TrimConcaveCorners(flange.Outline, edge);
    }

    AddCornerBends(flange, p, edge);
    if (p.ZV > 0) AddFoldAt(flange, p, edge, p.PV);
    if (p.CustomThirdPass > 0) {
        AddFoldAt(flange, p, edge, lipEdge);
        AddThirdPassEnds(flange, lipEdge);
    }
    return flange;
}

}  // namespace kelo::cassette
