/*
 * Divides a run into periods, each of which carries one finger or slot in its middle half. The run
 * is first cut into stretches: straight ones get equal periods, and curved ones get periods fitted
 * one by one, as long as the curve allows. Counting and laying out walk the same stretches, so
 * MostPeriods can bound the work without measuring any curve. The periods are laid without the
 * allowances at the run's ends, which LayoutFingers adds when it turns widths into positions.
 */
#include "tools/strips/finger_shapes/FingerLayout.h"

#include <algorithm>
#include <cmath>

#include "geometry/BoxIndex.h"
#include "platform/Numbers.h"

namespace kelo::finger_shapes {
namespace {

// Lines that meet at no more than this turn count as one straight stretch.
constexpr double kStraightJoint = 1_deg;
// A curved period is tried at so many lengths, in tenths of the way from the shortest to the longest.
constexpr int kCandidates = 8;

// A path's GetPointPositionAt_New and GetNearestPoint, without a walk along all of it for each of many questions.
class PathRuler {
public:
    // The path must have at least one edge, as both questions fall back on an existing one.
    explicit PathRuler(const TKeloOnePath& path) : FEdges(EdgesOf(path)), FIndex(BoxesOf(FEdges)) {}

    TNodeSimple PointAt(double offset) const {
        // Finds the first edge that ends at or after the offset. With edges of 4 and 6, offset 7
        // falls on the second, at (7 - 4) / 6, its middle. An offset past the end gives the last
        // node, and an edge of no length gives its start instead of a division by zero.
        const auto edge = std::ranges::lower_bound(FEdges, offset, {}, [](auto& e) { return e.Offset + e.Length; });
        if (edge == FEdges.end()) return FEdges.back().End;
        return edge->Length > 0 ? Lerp(edge->Start, edge->End, (offset - edge->Offset) / edge->Length) : edge->Start;
    }

    // Its Offset is along the whole path.
    EdgePoint Nearest(TNodeSimple point) const {
        const auto onEdge = [&](int edge) { return NearestOnEdge(FEdges[edge].Start, FEdges[edge].End, point); };
        const int edge = FIndex.Nearest(point, {1, 1}, [&](int item) { return onEdge(item).Distance; }).value_or(0);
        EdgePoint nearest = onEdge(edge);
        // NearestOnEdge measures from the start of the edge, so what lies before the edge is
        // added.
        nearest.Offset += FEdges[edge].Offset;
        return nearest;
    }

private:
    struct Edge {
        TNodeSimple Start, End;
        double Offset, Length;
    };

    static std::vector<Edge> EdgesOf(const TKeloOnePath& path) {
        std::vector<Edge> edges;
        double offset = 0;
        for (const TKeloOneSegment& segment : path.Segments()) {
            const auto nodes = segment.ApproxNodes();
            for (std::size_t i = 1; i < nodes.size(); ++i) {
                // Offsets run on across segments, which keeps them on the same scale as the node
                // offsets in Layout.
                edges.push_back({nodes[i - 1], nodes[i], offset, PointDistance(nodes[i - 1], nodes[i])});
                offset += edges.back().Length;
            }
        }
        return edges;
    }

    static std::vector<TRectDbl> BoxesOf(const std::vector<Edge>& edges) {
        std::vector<TRectDbl> boxes;
        for (const Edge& edge : edges) boxes.push_back(BoxBetween(edge.Start, edge.End));
        return boxes;
    }

    // Must be declared before FIndex, which the constructor builds from it.
    std::vector<Edge> FEdges;
    BoxIndex FIndex;
};

// A stretch reaches from one node of the run to a later one.
class Layout {
public:
    Layout(const Run& run, const JointParams& params)
        : FRun(run), FParams(params), FLast(run.Path.SegmentCount()), FLeast(params.LeastPeriod()) {
        FOffsets.push_back(0);
        for (const TKeloOneSegment& segment : run.Path.Segments()) {
            FOffsets.push_back(FOffsets.back() + segment.ApproxLength());
        }
        // Only after the sums, or the start allowance would shift every node. Segments of 30 and
        // 50 with allowances of 3 give 3, 30 and 77, so the run has 74 to divide.
        FOffsets.front() += run.Start.Allowance;
        FOffsets.back() -= run.End.Allowance;
    }

    // Only Width and Curve are set, and without the allowances.
    TOneFingerArr LayPeriods() && {
        ForEachStretch([&](int from, int to, bool straight) {
            if (straight) {
                LayStraight(Usable(from, to));
            } else {
                LayCurved(from, Usable(from, to));
            }
        });
        // Moves the periods out, which is why this method can be called only on a temporary.
        return std::move(FPeriods);
    }

    // Every curved period is at least the shortest long, and a stretch that is shorter still gets one.
    PeriodCount CountPeriods() const {
        PeriodCount count;
        ForEachStretch([&](int from, int to, bool straight) {
            const double length = Usable(from, to);
            if (straight) {
                count.All += StraightCount(length);
            } else {
                // An upper bound: a length of 100 with a shortest period of 30 holds three, and is
                // counted as four. The maximum covers a stretch whose length the allowances have
                // made negative.
                const double most = std::max(1.0, std::floor(length / FLeast) + 1);
                count.All += most;
                count.Curved += most;
            }
        });
        return count;
    }

private:
    template <class Visit>
    void ForEachStretch(const Visit& visit) const {
        for (int from = 0, to; from < FLast; from = to) {
            to = StraightStretchEnd(from);
            // A straight stretch must not leave a remainder too short for a period of its own;
            // otherwise it is treated as curved from the same node. When no line starts here the
            // length is 0, so the curved branch takes over, and that always advances by a node.
            const bool straight = ExceedsPeriod(from, to) && (to == FLast || ExceedsPeriod(to, FLast));
            if (!straight) to = CurvedStretchEnd(from);
            visit(from, to, straight);
        }
    }

    // As a double, which holds the count of any length.
    double StraightCount(double length) const {
        // One more than the full periods that fit keeps each below twice the maximum finger. With
        // a maximum of 10, a length of 50 gives 3 periods of 16.67, and 40 also gives 3. The
        // rounding error makes a length a hair under 40 count the same.
        return std::floor((length + kRoundingError) / (2 * FParams.MaxFinger)) + 1;
    }

    const TKeloOneSegment& Segment(int index) const { return FRun.Path.Segment(index); }
    double Usable(int from, int to) const { return FOffsets[to] - FOffsets[from]; }
    bool ExceedsPeriod(int from, int to) const { return Usable(from, to) > FLeast + kRoundingError; }

    int StraightStretchEnd(int from) const {
        int to = from;
        while (to < FLast && Segment(to).IsLine() &&
               (to == from || std::abs(TurnBetween(Segment(to - 1), Segment(to))) <= kStraightJoint)) {
            ++to;
        }
        return to;
    }

    // Before the first long line, once it holds a period itself and leaves one for the rest.
    int CurvedStretchEnd(int from) const {
        for (int to = from + 1; to < FLast; ++to) {
            const bool longLine = Segment(to).IsLine() && Segment(to).ApproxLength() > FLeast;
            // The rest can be too short although it begins with a long line, since the end
            // allowance is taken from it. With a shortest period of 20, a last line of 22 and an
            // allowance of 5 leave 17, which then joins this stretch.
            if (longLine && ExceedsPeriod(from, to)) return Usable(to, FLast) < FLeast ? FLast : to;
        }
        return FLast;
    }

    void LayStraight(double length) {
        const int count = Trunc(StraightCount(length));
        FPeriods.insert(FPeriods.end(), count, {.Width = length / count});
    }

    void LayCurved(int from, double length) {
        // Built at the first curved stretch and kept for later ones; a run of straight stretches
        // does without it.
        if (!FRuler) FRuler.emplace(FRun.Path);
        const std::size_t first = FPeriods.size();
        double laid = 0;
        for (TNodeSimple start = Segment(from).StartNode;; start = FRuler->PointAt(FOffsets[from] + laid)) {
            const double width = LongestPeriod(start, FOffsets[from] + laid, length - laid);
            // LongestPeriod returns at least the shortest period even where there is no room for
            // it, so this check ends the loop.
            if (laid + width > length) break;
            FPeriods.push_back({.Width = width, .Curve = true});
            laid += width;
        }
        // A stretch shorter than the shortest period gets one of width 0, which then receives the
        // whole length below.
        if (FPeriods.size() == first) FPeriods.push_back({.Curve = true});
        // Taken after the last push_back, which could have moved the array. It leaves out the
        // periods of earlier stretches.
        const auto stretch = std::span(FPeriods).subspan(first);
        // Shares out the remainder: three periods of 30 in a length of 100 become 33.33 each.
        for (TOneFinger& period : stretch) period.Width += (length - laid) / stretch.size();
    }

    double LongestPeriod(TNodeSimple start, double offset, double room) const {
        double longest = FLeast;
        for (int tenths = 1; tenths <= kCandidates; ++tenths) {
            // With a shortest period of 20 and 10 between minimum and maximum finger, this tries
            // 22, 24 and so on up to 36.
            const double width = FLeast + (FParams.MaxFinger - FParams.MinFinger) * 2 * tenths / 10;
            if (width > room) break;
            // Takes the chord over the first half of the period and measures how far its middle
            // lies from the run.
            const EdgePoint onRun = FRuler->Nearest(Midpoint(start, FRuler->PointAt(offset + width / 2)));
            const bool hugsChord = onRun.Distance < FParams.MaterialWidth;
            // The nearest point must lie within this period, or another part of the run passing
            // close by could vouch for it. A failed length does not end the search, so the longest
            // one that passes wins.
            if (hugsChord && offset <= onRun.Offset && onRun.Offset <= offset + width) longest = width;
        }
        return longest;
    }

    const Run& FRun;
    const JointParams& FParams;
    const int FLast;
    const double FLeast;
    std::vector<double> FOffsets;  // of the nodes along the run; the first and the last are moved in by the allowances
    std::optional<PathRuler> FRuler;
    TOneFingerArr FPeriods;
};

}  // namespace

PeriodCount MostPeriods(const Run& run, const JointParams& params) {
    return Layout(run, params).CountPeriods();
}

// The run needs at least one segment, so that there is a last period to take the end allowance.
TOneFingerArr LayoutFingers(const Run& run, const JointParams& params) {
    TOneFingerArr fingers = Layout(run, params).LayPeriods();
    double offset = 0, allowance = run.Start.Allowance;
    for (TOneFinger& finger : fingers) {
        finger.gOffset = offset;
        // Both marks use the width before any allowance is added. Two periods of 20 with a start
        // allowance of 3 have their marks at 8 and 18, then at 28 and 38.
        finger.gF1 = offset + allowance + finger.Width / 4;
        finger.gF2 = offset + allowance + finger.Width * 3 / 4;
        // The exchange gives the allowance to the first period and leaves 0 for the others.
        finger.Width += std::exchange(allowance, 0);
        offset = finger.End();
    }
    // Added after the marks are set, so the last finger keeps its place and only the plain end of
    // its period grows.
    fingers.back().Width += run.End.Allowance;
    return fingers;
}

}  // namespace kelo::finger_shapes
