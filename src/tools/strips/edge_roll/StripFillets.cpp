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

std::optional<Crossing> FirstCrossing(const TNewNodes& source, const TNewNodes& target) {
    for (std::size_t i = 0; i + 1 < source.Nodes2.size(); ++i) {
        for (std::size_t j = 0; j + 1 < target.Nodes2.size(); ++j) {
            const auto point = SegmentIntersection(source.Nodes2[i], source.Nodes2[i + 1], target.Nodes2[j],
                                                   target.Nodes2[j + 1], kCrossingTolerance);
            if (point) return Crossing{*point, AlongSegment(source, i, *point), AlongSegment(target, j, *point)};
        }
    }
    return std::nullopt;
}

// Where the two runs first cross once both are moved sideways; segments further apart than `reach` are passed over.
std::optional<Crossing> FirstOffsetIntersection(const TKeloOnePath& source, const TKeloOnePath& target, double offset,
                                                double reach) {
    const auto sourceNodes = BuildOffsetNodes(source, offset), targetNodes = BuildOffsetNodes(target, offset);
    for (int i = 0; i < source.SegmentCount(); ++i) {
        for (int j = 0; j < target.SegmentCount(); ++j) {
            if (!BoundBoxesOverlap(source.Segment(i).BoundBox(), target.Segment(j).BoundBox(), reach)) continue;
            if (const auto found = FirstCrossing(sourceNodes[i], targetNodes[j])) {
                return Crossing{found->Point, LengthBefore(source, i) + found->AlongSource,
                                LengthBefore(target, j) + found->AlongTarget};
            }
        }
    }
    return std::nullopt;
}

std::optional<TIntersectionNode> FindBendFillet(const TKeloOnePath& source, const TKeloOnePath& target,
                                                double cornerAngle, const TEdgeRollM1Params& params) {
    const double radius = params.RadiusAt(cornerAngle);
    const auto centre = FirstOffsetIntersection(source, target, cornerAngle > 0 ? radius : -radius,
                                                std::max(params.BendingRadius, params.BendingRadius2));
    if (!centre) return std::nullopt;
    TIntersectionNode fillet{.Node = centre->Point,
                             .NodeOnSource = source.GetPointPositionAt_New(centre->AlongSource),
                             .NodeOnTarget = target.GetPointPositionAt_New(centre->AlongTarget),
                             .OffsetSource = centre->AlongSource,
                             .OffsetTarget = LengthBefore(target, target.SegmentCount()) - centre->AlongTarget,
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
