// The path that runs at a fixed distance beside another.
#include <algorithm>
#include <iterator>

#include "shapes/ShapesClass.h"

namespace kelo {
namespace {

// The approximations of all segments, with each joint once.
TNodeSimpleArr JoinApproximations(std::span<const TKeloOneSegment> segments) {
    TNodeSimpleArr polyline;
    for (const TKeloOneSegment& segment : segments) {
        if (!polyline.empty()) polyline.pop_back();
        polyline.insert(polyline.end(), segment.ApproxNodes().begin(), segment.ApproxNodes().end());
    }
    return polyline;
}

// Where the two edges at `node` meet once each is shifted by `offset`, at the angle `side` to its direction.
TNodeSimple Mitre(TNodeSimple previous, TNodeSimple node, TNodeSimple next, double offset, double side) {
    const TNodeSimple shiftedPrevious = Step(previous, offset, VectorAngle(previous, node) + side);
    const TNodeSimple shiftedNext = Step(next, offset, VectorAngle(next, node) - side);
    const TNodeSimple shiftedNode = shiftedPrevious + (node - previous);
    return LineIntersection(shiftedPrevious, shiftedNode, shiftedNext, shiftedNext + (next - node))
        .value_or(shiftedNode);
}

TNodeSimpleArr ShiftPolyline(const TNodeSimpleArr& polyline, double offset, double side) {
    // An edge without length has no direction, so the twins of a doubled node move as one.
    TNodeSimpleArr nodes;
    std::unique_copy(polyline.begin(), polyline.end(), std::back_inserter(nodes));
    if (nodes.size() == 1) nodes.push_back(nodes[0]);

    const std::size_t last = nodes.size() - 1;
    const bool closed = nodes[0] == nodes[last];
    // An open polyline is continued straight on at both ends.
    const TNodeSimple beforeFirst = closed ? nodes[last - 1] : nodes[0] - (nodes[1] - nodes[0]);
    const TNodeSimple afterLast = closed ? nodes[1] : nodes[last] - (nodes[last - 1] - nodes[last]);

    TNodeSimpleArr shifted;
    for (std::size_t i = 0, node = 0; i < polyline.size(); ++i) {
        if (i > 0 && polyline[i] != polyline[i - 1]) ++node;
        shifted.push_back(Mitre(node > 0 ? nodes[node - 1] : beforeFirst, nodes[node],
                                node < last ? nodes[node + 1] : afterLast, offset, side));
    }
    return shifted;
}

}  // namespace

TKeloOnePath TKeloOnePath::GetParallelPath(double offset, bool rightDirection) const {
    TKeloOnePath result;
    result.FClosed = FClosed;
    result.Type_ = Type_;
    result.LengthFromCDR = LengthFromCDR;
    for (const TKeloOneSegment& segment : FSegment) {
        const TKeloOneSegment& copy = result.AddSegment(segment);
        // A segment may also have been added after the path was approximated.
        if (!FPathApproximatedWasMade || copy.FApproxNode.empty()) copy.ApproximateSegment();
    }
    result.SumUpSegments();
    if (FSegment.empty()) return result;

    const TNodeSimpleArr shifted =
        ShiftPolyline(JoinApproximations(result.FSegment), offset, rightDirection ? 90_deg : -90_deg);
    auto joint = shifted.begin();
    result.FLength = 0;
    for (TKeloOneSegment& segment : result.FSegment) {
        std::copy_n(joint, segment.FApproxNode.size(), segment.FApproxNode.begin());
        joint += segment.ApproxNodeCount() - 1;
        segment.FApproxLength = PolylineLength(segment.FApproxNode);
        result.FLength += segment.FApproxLength;
    }
    result.FPathBoundBox = PolylineBox(shifted);
    return result;
}

}  // namespace kelo
