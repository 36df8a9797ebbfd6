/*
 * Splits the strip that begins at a given segment into runs at the nodes that are not plain, then
 * works out how long they are when flat. The split comes first, because a run gets a bend
 * allowance only at an end where another run adjoins it. Measuring puts the length along the
 * neutral offset into Length2, and the same with both bends exchanged into Length. Where the path
 * goes on past the strip, the last run is finally changed for the joint there.
 */
#include "tools/strips/edge_roll/StripRuns.h"

#include <algorithm>

#include "tools/strips/edge_roll/Nodes.h"

namespace kelo::edge_roll {
namespace {

constexpr double kDoubledBack = 0.1_deg;
constexpr double kStraightOn = kPi - 1e-9;

double SafeTan(double angle) {
    const double tangent = std::tan(angle);
    return std::isfinite(tangent) ? tangent : kFarAway;
}

bool DoublesBack(double angle) {
    return std::abs(angle) < kDoubledBack;
}

// What one side of a corner loses and gains when the corner becomes an arc.
struct Allowance {
    double Leaf = 0, Bend = 0;
};

// The angle lies between the two sides, so the bend turns through pi less that angle, and half its
// arc falls to either side. At 90 degrees, with radius 2 and neutral radius 1, Leaf is 2 / tan 45°
// = 2 and Bend is (pi / 2) / 2 = 0.79.
Allowance AllowanceAt(double angle, double radius, double neutralRadius) {
    // No circle touches both sides of a corner that doubles back; its run is reported instead.
    return {DoublesBack(angle) ? 0 : radius / SafeTan(std::abs(angle) / 2),
            neutralRadius * (kPi - std::abs(angle)) / 2};
}

Allowance BendAllowance(const TKeloOnePath& path, int node, const TEdgeRollM1Params& params) {
    const double angle = CornerAngle(path, node);
    return AllowanceAt(angle, params.RadiusAt(angle), params.NeutralRadiusAt(angle));
}

// A line keeps its length when moved sideways. A curve may not, so it is offset as a path of its
// own, without its neighbours.
double OffsetLength(const TKeloOneSegment& segment, double offset) {
    if (segment.IsLine()) return PointDistance(segment.StartNode, segment.EndNode);
    TKeloOnePath alone;
    alone.AddSegment(segment);
    return alone.GetParallelPath(offset, false).Length();
}

bool HasCornerThatDoublesBack(const TKeloOnePath& path, const TSegmentsOrderOne& run) {
    for (int node = run.StartSegment; node <= run.EndSegment + 1; ++node) {
        // The remainder is zero for the first node and for the one after the last segment, which
        // are free ends unless the path is closed.
        const bool freeEnd = node % path.SegmentCount() == 0 && !path.Closed();
        if (!freeEnd && DoublesBack(CornerAngle(path, node))) return true;
    }
    return false;
}

// Length2 is added to, so the run must arrive with it at zero.
void MeasureRun(const TKeloOnePath& path, const TEdgeRollM1Params& params, bool bendAtStart, bool bendAtEnd,
                TSegmentsOrderOne& run) {
    const double offset = params.NeutralOffset();
    for (int segment = run.StartSegment; segment <= run.EndSegment; ++segment) {
        run.Length2 += OffsetLength(path.Segment(segment), offset);
        if (segment == run.StartSegment || params.SharpEdge) continue;
        // Both sides of a plain node lie in this run, hence the doubling below. At 90 degrees and
        // offset 1 it adds 2 * (0.79 - 1) = -0.43.
        const Allowance plainNode = AllowanceAt(CornerAngle(path, segment), offset, offset);
        run.Length2 += 2 * (plainNode.Bend - plainNode.Leaf);
    }
    const Allowance start = bendAtStart ? BendAllowance(path, run.StartSegment, params) : Allowance{};
    const Allowance end = bendAtEnd ? BendAllowance(path, run.EndSegment + 1, params) : Allowance{};
    run.LeafStart = start.Leaf;
    run.BendStart = start.Bend;
    run.LeafEnd = end.Leaf;
    run.BendEnd = end.Bend;
    run.Length = run.Length2 - start.Leaf + start.Bend - end.Leaf + end.Bend;
    // Length has already lost both leaves, so they count twice here: with Length2 10, leaves of 4
    // and bends of 3, Length is 8, and 8 - 4 - 4 = 0 just passes.
    run.Problem = run.Length - start.Leaf - end.Leaf < 0 || HasCornerThatDoublesBack(path, run);
}

// The strip stops short of an outside corner and reaches past an inside one, to butt against the next.
double ButtJointChange(double angle, double width) {
    // For width 10 this gives 5.8 at 120 degrees and 10 at 90; sharper corners stay at the width.
    const double reach = DoublesBack(angle) ? width : std::min(width, width / SafeTan(std::abs(angle) / 2));
    return angle > 0 ? -reach : reach;
}

double BluntCornerExtension(double angle, double width) {
    // The extension reaches the full width at 135 degrees. Without the upper bound, a node that
    // runs straight on would get the full width too.
    return 90_deg < angle && angle < kStraightOn ? std::min(width, width * SafeTan(angle - 90_deg)) : 0;
}

// What the last run of a strip gains where that ends at a corner.
double EndChange(const TKeloOnePath& path, const TSegmentsOrderOne& last, const TEdgeRollM1Params& params) {
    const double width = params.MaterialWidth, endAngle = CornerAngle(path, last.EndSegment + 1);
    if (params.ExtendNodes == Extension::No) return ButtJointChange(endAngle, width);
    // "Yes", and a list that names no choice, run to the node.
    if (params.ExtendNodes != Extension::Advanced) return 0;
    const bool startsAtCorner = path.Closed() || last.StartSegment > 0;
    return (startsAtCorner ? BluntCornerExtension(CornerAngle(path, last.StartSegment), width) : 0) +
           BluntCornerExtension(endAngle, width);
}

}  // namespace

TSegmentsOrder SplitStripRuns(const TKeloOnePath& path, int startSegment, const TEdgeRollM1Params& params,
                              bool sharpCorner) {
    const int lastSegment = path.SegmentCount() - 1;
    TSegmentsOrder runs;
    for (int start = startSegment, end = start; end <= lastSegment; ++end) {
        // The node after a segment decides whether the run goes on. The path's last segment closes
        // its run even at a plain node, so there is at least one run if startSegment is a segment
        // of the path.
        const NodeKind kind = KindOfNode(path, end + 1);
        if (kind == kPlainNode && end < lastSegment) continue;
        runs.push_back({.StartSegment = std::exchange(start, end + 1), .EndSegment = end});
        if (sharpCorner || kind == kSharpNode) break;
    }
    for (TSegmentsOrderOne& run : runs) {
        const bool rounded = !params.SharpEdge;
        // Front and back are known only once the list is complete, so measuring cannot move into
        // the loop above.
        MeasureRun(path, params, rounded && &run != &runs.front(), rounded && &run != &runs.back(), run);
    }
    if (TSegmentsOrderOne& last = runs.back(); path.Closed() || last.EndSegment < lastSegment) {
        const double change = EndChange(path, last, params);
        last.Length += change;
        // FixStripFaces computes Length anew from Length2, so the change must go into both or it
        // would be lost there.
        last.Length2 += change;
        last.Problem |= last.Length < 0;
    }
    return runs;
}

}  // namespace kelo::edge_roll
