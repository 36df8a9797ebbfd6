#include "tools/paths/fillet/FilletCorners.h"

#include <algorithm>

#include "tools/paths/fillet/FilletSegment.h"

namespace kelo::fillet {
namespace {

constexpr double kLeastThreshold = 0.26;
constexpr double kRoundingError = 1e-9;  // in millimetres

using Segments = std::vector<TSegToSmooth>;

CubicBezier CurveBetween(const TBezierNodeData& from, const TBezierNodeData& to) {
    const TNodeSimple start = from.Anchor(), end = to.Anchor();
    if (IsStraight(from, to)) return {start, Lerp(start, end, 1.0 / 3), Lerp(start, end, 2.0 / 3), end};
    return {start, from.Right(), to.Left(), end};
}

// A doubled node has no direction, and would hide the corner on which it lies: nodes whose segment from the one before
// is shorter than kDoubledNodeLength are one. It has the place and the left handle of the first and the right handle of
// the last, whose offset from its anchor it keeps; only the subpath's last node keeps its own place, so that a closed
// subpath still ends on its first. A subpath that is a mere point keeps its last two nodes.
TBezierNodeDataArr WithoutDoubledNodes(const TBezierNodeDataArr& nodes) {
    TBezierNodeDataArr merged;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        TBezierNodeData node = nodes[i];
        if (merged.empty() || SegmentLength(CurveBetween(merged.back(), node)) >= kDoubledNodeLength) {
            merged.push_back(node);
            continue;
        }
        TBezierNodeData& kept = merged.back();
        if (i + 1 == nodes.size() && merged.size() > 1) {
            const TNodeSimple left = node.Anchor() + (kept.Left() - kept.Anchor());
            node.plx = left.X, node.ply = left.Y;
            kept = node;
        } else {
            const TNodeSimple right = kept.Anchor() + (node.Right() - node.Anchor());
            kept.prx = right.X, kept.pry = right.Y;
        }
    }
    if (merged.size() == 1 && nodes.size() > 1) return {nodes.end() - 2, nodes.end()};
    return merged;
}

Segments BuildSubpath(const TSbpData& subpath, double radius) {
    const TBezierNodeDataArr nodes = WithoutDoubledNodes(subpath.Bezier);
    Segments segments;
    segments.reserve(nodes.size());
    for (std::size_t i = 1; i < nodes.size(); ++i)
        segments.push_back(OffsetSegment(CurveBetween(nodes[i - 1], nodes[i]), radius));
    return segments;
}

// So that every corner of a closed subpath lies between two segments of the list.
void StartInLongestSegment(Segments& segments, double radius) {
    auto longest = segments.begin();
    for (auto segment = longest; segment != segments.end(); ++segment) {
        if (segment->Length > longest->Length + kRoundingError) longest = segment;
    }
    std::rotate(segments.begin(), longest, segments.end());
    segments.push_back(CutSegToSmooth(segments.front(), Keep::Head, 0.5, radius));
    segments.front() = CutSegToSmooth(segments.front(), Keep::Tail, 0.5, radius);
    for (TSegToSmooth* const half : {&segments.front(), &segments.back()}) half->Length = SegmentLength(half->Orig);
}

// How much a cut at `parameter` takes from the start of a curve. The parameter's share of the length would be many
// times too much where the handle lies on its anchor, since the curve then starts from rest.
double LengthUpTo(const CubicBezier& curve, double length, double parameter) {
    if (curve.StartDirectionPoint() == curve.StartControl) return length * parameter;
    return SegmentLength(curve.SplitAt(parameter).first);
}

// From the end of one segment to the start of another, with its handles along their tangents. Nothing when these do not
// cross, as where the path turns back on itself.
std::optional<CubicBezier> ArcBetween(const TSegToSmooth& before, const TSegToSmooth& after) {
    const TNodeSimple start = before.Orig.End, end = after.Orig.Start;
    const double incoming = before.EndAngle(), outgoing = after.StartAngle();
    const std::optional<TNodeSimple> corner = IntersectRays(start, incoming, end, outgoing);
    if (!corner) return std::nullopt;
    const double halfOpening = (kPi - AngleBetween(incoming, outgoing)) / 2;
    const double handle = 2 * PointDistance(end, *corner) / (1 / std::sin(halfOpening) + 2);
    if (!std::isfinite(handle)) return std::nullopt;
    return CubicBezier{start, Step(start, handle, incoming), Step(end, -handle, outgoing), end};
}

// One pass along a subpath. The corner in hand lies between the last finished segment and the first waiting one.
class TSbpToSmooth {
public:
    TSbpToSmooth(const TSbpData& subpath, const FilletParams& params, Segments segments)
        : FSubpath(subpath), FParams(params), FWaiting(std::move(segments)) {
        for (const TSegToSmooth& segment : FWaiting) FLength += segment.Length;
    }

    std::vector<CubicBezier> ScanCorners() {
        FDone.reserve(2 * FWaiting.size());
        for (; FNext < FWaiting.size(); FDone.push_back(FWaiting[FNext++])) {
            if (FDone.empty()) continue;
            if (AngleBetween(FDone.back().EndAngle(), FWaiting[FNext].StartAngle()) > FParams.Threshold) FilletCorner();
        }
        std::vector<CubicBezier> curves;
        curves.reserve(FDone.size());
        for (const TSegToSmooth& segment : FDone) curves.push_back(segment.Orig);
        return curves;
    }

private:
    struct Fit {
        std::size_t Before, After;  // in FDone and in FWaiting
        TCurveCross Centre;
        double CutBefore, CutAfter;  // the lengths given up
    };

    void FilletCorner() {
        const double budget = std::min(FLength / 2, FParams.Radius * FParams.Factor);
        const std::optional<Fit> fit = FindCentre(budget);
        if (!fit || fit->CutBefore > budget || fit->CutAfter > budget || !MethodAccepts(fit->Centre.Point)) return;

        const TSegToSmooth before = CutSegToSmooth(FDone[fit->Before], Keep::Head, fit->Centre.ParamA, FParams.Radius);
        const TSegToSmooth after = CutSegToSmooth(FWaiting[fit->After], Keep::Tail, fit->Centre.ParamB, FParams.Radius);
        const std::optional<CubicBezier> arc = ArcBetween(before, after);
        if (!arc) return;

        for (; FDone.size() > fit->Before + 1; FDone.pop_back()) FLength -= FDone.back().Length;
        for (; FNext < fit->After; ++FNext) FLength -= FWaiting[FNext].Length;
        FDone.back() = before;
        FDone.push_back(OffsetSegment(*arc, FParams.Radius));
        FLength += FDone.back().Length;
        FWaiting[FNext] = after;
    }

    // Tries the two segments at the corner and, with force, ever more distant pairs.
    std::optional<Fit> FindCentre(double budget) const {
        const bool turnsLeft = std::sin(FWaiting[FNext].StartAngle() - FDone.back().EndAngle()) > 0;
        const Side inner = turnsLeft ? Side::Left : Side::Right, outer = turnsLeft ? Side::Right : Side::Left;
        double cutBefore = 0;
        for (std::size_t before = FDone.size() - 1;; --before) {
            const TSegToSmooth& incoming = FDone[before];
            double cutAfter = 0;
            for (std::size_t after = FNext; after < FWaiting.size() && cutAfter <= budget; ++after) {
                const TSegToSmooth& outgoing = FWaiting[after];
                std::optional<TCurveCross> centre = IntersectOffsetCurves(incoming, outgoing, inner);
                if (!centre) centre = IntersectOffsetCurves(incoming, outgoing, outer);
                if (centre) {
                    cutBefore += LengthUpTo(incoming.Orig.Reversed(), incoming.Length, 1 - centre->ParamA);
                    cutAfter += LengthUpTo(outgoing.Orig, outgoing.Length, centre->ParamB);
                    return Fit{before, after, *centre, cutBefore, cutAfter};
                }
                if (!FParams.Force) return std::nullopt;
                cutAfter += outgoing.Length;
            }
            cutBefore += incoming.Length;
            if (before == 0 || cutBefore > budget) return std::nullopt;
        }
    }

    bool MethodAccepts(TNodeSimple centre) const {
        if (FParams.Method == kAllCorners) return true;
        const bool convex = PointInShape(FSubpath, centre);
        switch (FParams.Method) {
            case kOutsideEnroute: return convex;
            case kInsideKelo: return FSubpath.IsCurve ? !convex : convex;
            case kOutsideKelo: return convex || !FSubpath.IsCurve;
            default: return !convex;
        }
    }

    const TSbpData& FSubpath;
    const FilletParams& FParams;
    Segments FDone, FWaiting;
    std::size_t FNext = 0;  // the first of FWaiting that is still waiting
    double FLength = 0;     // of the finished and the waiting segments
};

}  // namespace

double ThresholdOf(int degrees) {
    return std::max(std::abs(DegToRad(180.0 - degrees)), kLeastThreshold);
}

std::vector<CubicBezier> FilletSubpath(const TSbpData& subpath, const FilletParams& params) {
    Segments segments = BuildSubpath(subpath, params.Radius);
    if (subpath.Closed && !segments.empty()) StartInLongestSegment(segments, params.Radius);
    return TSbpToSmooth(subpath, params, std::move(segments)).ScanCorners();
}

}  // namespace kelo::fillet
