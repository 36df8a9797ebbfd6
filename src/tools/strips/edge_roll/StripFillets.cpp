// "Fix shapes": the allowances of a bend, measured on the circle that touches the runs on both of its sides.
#include <algorithm>

#include "tools/strips/edge_roll/Nodes.h"
#include "tools/strips/edge_roll/StripRuns.h"

namespace kelo::edge_roll {
namespace {

constexpr double kCrossingTolerance = 0.00001;

// A fillet. Its source is the run after the bend, and its target the run before it.
struct TIntersectionNode {
    TNodeSimple Node;  // the centre
    TNodeSimple NodeOnSource, NodeOnTarget;
    double OffsetSource = 0, OffsetTarget = 0;  // of those two, along their runs from the corner
    double AngleSource = 0;
    double BendLength = 0;
    double Radius = 0;
};

// One segment's approximation, and the same moved sideways.
struct TNewNodes {
    std::span<const TNodeSimple> Nodes;
    TNodeSimpleArr Nodes2;
};

struct Crossing {
    TNodeSimple Point;
    double AlongSource, AlongTarget;
};

TKeloOnePath PathOfRun(const TKeloOnePath& path, const TSegmentsOrderOne& run) {
    TKeloOnePath part;
    for (int i = run.StartSegment; i <= run.EndSegment; ++i) part.AddSegment(path.Segment(i));
    return part;
}

double LengthBefore(const TKeloOnePath& path, int segment) {
    double length = 0;
    for (const TKeloOneSegment& earlier : path.Segments().first(segment)) length += earlier.ApproxLength();
    return length;
}

// To the right of the path for a positive offset.
std::vector<TNewNodes> BuildOffsetNodes(const TKeloOnePath& path, double offset) {
    TNodeSimpleArr nodes;
    for (const TKeloOneSegment& segment : path.Segments()) {
        nodes.insert(nodes.end(), segment.ApproxNodes().begin(), segment.ApproxNodes().end() - 1);
    }
    nodes.push_back(path.EndNode());

    const int lastEdge = static_cast<int>(nodes.size()) - 2;
    const auto beside = [&](int node, int edge) {
        edge = std::clamp(edge, 0, lastEdge);
        return Step(nodes[node], offset, VectorAngle(nodes[edge], nodes[edge + 1]) - 90_deg);
    };
    std::vector<TNewNodes> segments;
    int first = 0;
    for (const TKeloOneSegment& segment : path.Segments()) {
        TNewNodes& entry = segments.emplace_back(TNewNodes{segment.ApproxNodes(), {}});
        for (int node = first; node < first + segment.ApproxNodeCount(); ++node) {
            entry.Nodes2.push_back(Midpoint(beside(node, node), beside(node, node - 1)));
        }
        first += segment.ApproxNodeCount() - 1;
    }
    return segments;
}

// How far along the segment itself lies the place beside a point of an offset edge.
double AlongSegment(const TNewNodes& segment, std::size_t edge, TNodeSimple point) {
    const double offsetEdge = PointDistance(segment.Nodes2[edge], segment.Nodes2[edge + 1]);
    const double share = offsetEdge > 0 ? PointDistance(segment.Nodes2[edge], point) / offsetEdge : 0;
    return PolylineLength(segment.Nodes.first(edge + 1)) + share * PolylineLength(segment.Nodes.subspan(edge, 2));
}

// Every place where the two runs cross once both are moved sideways, in the order of their segments and edges;
// segments further apart than `reach` are passed over.
std::vector<Crossing> OffsetIntersections(const TKeloOnePath& source, const TKeloOnePath& target, double offset,
                                          double reach) {
    const auto sourceNodes = BuildOffsetNodes(source, offset), targetNodes = BuildOffsetNodes(target, offset);
    std::vector<Crossing> crossings;
    for (int i = 0; i < source.SegmentCount(); ++i) {
        for (int j = 0; j < target.SegmentCount(); ++j) {
            if (!BoundBoxesOverlap(source.Segment(i).BoundBox(), target.Segment(j).BoundBox(), reach)) continue;
            const TNewNodes &from = sourceNodes[i], &to = targetNodes[j];
            for (std::size_t k = 0; k + 1 < from.Nodes2.size(); ++k) {
                for (std::size_t l = 0; l + 1 < to.Nodes2.size(); ++l) {
                    const auto point = SegmentIntersection(from.Nodes2[k], from.Nodes2[k + 1], to.Nodes2[l],
                                                           to.Nodes2[l + 1], kCrossingTolerance);
                    if (!point) continue;
                    crossings.push_back({*point, LengthBefore(source, i) + AlongSegment(from, k, *point),
                                         LengthBefore(target, j) + AlongSegment(to, l, *point)});
                }
            }
        }
    }
    return crossings;
}

std::optional<TIntersectionNode> FindBendFillet(const TKeloOnePath& source, const TKeloOnePath& target,
                                                double cornerAngle, const TEdgeRollM1Params& params) {
    const double radius = params.RadiusAt(cornerAngle);
    const auto crossings = OffsetIntersections(source, target, cornerAngle > 0 ? radius : -radius,
                                               std::max(params.BendingRadius, params.BendingRadius2));
    if (crossings.empty()) return std::nullopt;
    // Offset lines that cross again, far along the runs, meet where there is no bend; of equals the first is taken.
    const double targetLength = LengthBefore(target, target.SegmentCount());
    const auto centre = std::ranges::min_element(crossings, {}, [&](const Crossing& crossing) {
        return crossing.AlongSource + targetLength - crossing.AlongTarget;
    });
    TIntersectionNode fillet{.Node = centre->Point,
                             .NodeOnSource = source.GetPointPositionAt_New(centre->AlongSource),
                             .NodeOnTarget = target.GetPointPositionAt_New(centre->AlongTarget),
                             .OffsetSource = centre->AlongSource,
                             .OffsetTarget = targetLength - centre->AlongTarget,
                             .Radius = radius};
    fillet.AngleSource = AngleAtVertex(fillet.NodeOnSource, fillet.Node, fillet.NodeOnTarget);
    fillet.BendLength = params.NeutralRadiusAt(cornerAngle) * std::abs(fillet.AngleSource);
    return fillet;
}

// In the legend's colour: black is the colour of a cut, and the markers lie on the face.
void DrawFillet(const TIntersectionNode& fillet, TKeloShapes& shapes) {
    const auto mark = [](TKeloOneShape& marker) { marker.ColorSetWithPaths(kNoColor, kLegendColor, 1); };
    mark(shapes.AddShapeCircle(fillet.Node, fillet.Radius));
    mark(shapes.AddShapeLine(fillet.Node, fillet.NodeOnSource));
    mark(shapes.AddShapeLine(fillet.Node, fillet.NodeOnTarget));
}

}  // namespace

void FixStripFaces(const TKeloOnePath& path, const TEdgeRollM1Params& params, TSegmentsOrder& runs,
                   TKeloShapes& fixedFaceShapes) {
    for (std::size_t i = 1; i < runs.size(); ++i) {
        TSegmentsOrderOne &before = runs[i - 1], &after = runs[i];
        const auto fillet = FindBendFillet(PathOfRun(path, after), PathOfRun(path, before),
                                           CornerAngle(path, after.StartSegment), params);
        if (!fillet) continue;
        DrawFillet(*fillet, fixedFaceShapes);
        // A circle that touches further out than the standard one may belong to another place altogether.
        if (fillet->OffsetSource <= after.LeafStart) {
            after.LeafStart = fillet->OffsetSource;
            after.BendStart = fillet->BendLength / 2;
        }
        if (fillet->OffsetTarget <= before.LeafEnd) {
            before.LeafEnd = fillet->OffsetTarget;
            before.BendEnd = fillet->BendLength / 2;
        }
    }
    for (TSegmentsOrderOne& run : runs) {
        run.Length = run.Length2 - run.LeafStart + run.BendStart - run.LeafEnd + run.BendEnd;
    }
}

}  // namespace kelo::edge_roll
