/*
 * Turns the nodes that a reader has collected into the forms that tools work on. BuildSegments
 * derives ordered points and segments from Bezier. PrepareShapeData copies the nodes to the grid,
 * flattens them into Node, rebuilds the boxes and tells outer contours from holes. PointInShape
 * works on the flattened nodes, so PrepareShapeData must run before it.
 */
#include "host/ShapeData.h"

#include "geometry/BoxIndex.h"
#include "geometry/Flatten.h"
#include "geometry/Geometry.h"

namespace kelo {
namespace {

constexpr double kLoneNodeStep = 0.01;

TSegmentData SegmentBetween(const TBezierNodeData& from, const TBezierNodeData& to) {
    TNodeSimple first = from.Right(), second = to.Left();
    // A straight side gets both handles at its middle: from (0, 0) to (10, 4) they lie at (5, 2).
    if (IsStraight(from, to)) first = second = Midpoint(from.Anchor(), to.Anchor());
    return {from.X, from.Y, to.X, to.Y, first.X, first.Y, second.X, second.Y};
}

void CopyToGrid(TSbpData& subpath) {
    subpath.BezierINT.clear();
    subpath.BezierINT.reserve(subpath.Bezier.size());
    for (const TBezierNodeData& node : subpath.Bezier) {
        subpath.BezierINT.push_back({ToGrid(node.X), ToGrid(node.Y), ToGrid(node.plx), ToGrid(node.ply),
                                     ToGrid(node.prx), ToGrid(node.pry), node.Type_});
    }
}

void Flatten(TSbpData& subpath, const Flatness& flatness) {
    subpath.Node.clear();
    TNodeSimpleArr between;
    for (int index = 0; index < subpath.BezierINTCount(); ++index) {
        const TBezierINTNodeData& to = subpath.BezierINT[index];
        if (index > 0) {
            const TBezierINTNodeData& from = subpath.BezierINT[index - 1];
            const GridBezier curve{{{from.X, from.Y}, {from.prx, from.pry}, {to.plx, to.ply}, {to.X, to.Y}}};
            between.clear();
            // With both handles on their anchors the side is straight and needs no points between.
            if (curve[0] != curve[1] || curve[2] != curve[3]) FlattenBezier(curve, flatness, between);
            for (const TNodeSimple point : between) subpath.Node.push_back({point});
        }
        // Anchors carry the flag and their index, which also fits Bezier because CopyToGrid keeps
        // the nodes one to one.
        subpath.Node.push_back({FromGrid({to.X, to.Y}), true, index});
    }
    subpath.BoundBox = kEmptyBoundRect;
    for (const TNodeData& node : subpath.Node) subpath.BoundBox.Include({node.X, node.X, node.Y, node.Y});
}

bool Surrounds(const TSbpData& subpath, TNodeSimple point) {
    return CountRayCrossings(subpath.Node, point) % 2 == 1;
}

// A hole is a closed subpath that starts inside an odd number of the item's other closed subpaths.
void MarkOuterContours(TOneShapeData& item) {
    std::vector<TSbpData*> contours;
    std::vector<TRectDbl> boxes;
    for (TSbpData& subpath : item.Sbp) {
        subpath.IsOutside = true;
        if (!subpath.Closed || subpath.Node.empty()) continue;
        contours.push_back(&subpath);
        // Kept in step with the contours, since the positions that BoxIndex reports are used to
        // look them up.
        boxes.push_back(subpath.BoundBox.ToRect());
    }
    const BoxIndex index(boxes);
    for (TSbpData* const contour : contours) {
        const TNodeSimple start = contour->Node.front();
        index.ForEachContaining(start, [&](int other) {
            // Each surrounding contour flips the mark: inside one, a contour is a hole; inside
            // two, it is an outer contour again.
            if (contours[other] != contour && Surrounds(*contours[other], start)) contour->IsOutside ^= true;
        });
    }
}

}  // namespace

void BuildSegments(TSbpData& subpath) {
    TBezierNodeDataArr& nodes = subpath.Bezier;
    // One node makes no segment, so a copy whose anchor lies 0.01 away on each axis joins it. The
    // copy stays in Bezier, so a second call adds no more.
    if (nodes.size() == 1) {
        nodes.push_back(nodes.front());
        nodes.back().X += kLoneNodeStep;
        nodes.back().Y += kLoneNodeStep;
    }
    subpath.BezierORDERED.clear();
    subpath.Segment.clear();
    if (nodes.empty()) return;

    subpath.BezierORDERED.push_back({nodes[0].X, nodes[0].Y});
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        // Three points for each segment follow the first anchor, so 4 nodes give 10 points and 3
        // segments.
        for (const TNodeSimple point : {nodes[i - 1].Right(), nodes[i].Left(), nodes[i].Anchor()}) {
            subpath.BezierORDERED.push_back({point.X, point.Y});
        }
        subpath.Segment.push_back(SegmentBetween(nodes[i - 1], nodes[i]));
    }
}

void PrepareShapeData(TShapeData& data, int recDivMaxLev, double tolerance) {
    data.BoundBox = kEmptyBoundRect;
    for (TOneShapeData& item : data.Shape) {
        item.BoundBox = kEmptyBoundRect;
        item.Length = 0;
        for (TSbpData& subpath : item.Sbp) {
            CopyToGrid(subpath);
            Flatten(subpath, {recDivMaxLev, tolerance, ChordMeasure::InMillimetres});
            item.BoundBox.Include(subpath.BoundBox);
            item.Length += subpath.Length;
        }
        data.BoundBox.Include(item.BoundBox);
        // Must follow the loop, as it reads the nodes and boxes that Flatten fills.
        MarkOuterContours(item);
    }
}

bool PointInShape(const TSbpData& subpath, TNodeSimple point) {
    // The cheap box test comes first. A closed triangle repeats its first node and so has 4, the
    // fewest that can enclose an area with straight sides.
    return subpath.BoundBox.ToRect().Contains(point) && subpath.NodeCount() > 3 &&
           subpath.Node.front() == subpath.Node.back() && Surrounds(subpath, point);
}

}  // namespace kelo
