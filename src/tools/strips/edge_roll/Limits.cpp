/*
 * Decides whether outlines can be rolled at all, and estimates the memory that paths take. The two
 * refusals return a message for the user, or nothing when the work may go on; one judges the
 * selection as it was read, the other the prepared source. The BytesOf overloads build on each
 * other, from shape to path to plain counts.
 */
#include "tools/strips/edge_roll/Limits.h"

#include <algorithm>

namespace kelo::edge_roll {
namespace {

bool WithinReach(TNodeSimple node) {
    // Written so that NaN, which the reader refuses before, is out of reach here too.
    return std::abs(node.X) <= kFarthestCoordinate && std::abs(node.Y) <= kFarthestCoordinate;
}

bool WithinReach(const TKeloOneSegment& segment) {
    return WithinReach(segment.StartNode) && WithinReach(segment.StartControlNode) &&
           WithinReach(segment.EndControlNode) && WithinReach(segment.EndNode);
}

}  // namespace

std::optional<std::string> RefusalOfSelection(const TKeloShapes& selection) {
    for (const TKeloOneShape& shape : selection.Shapes()) {
        for (const TKeloOnePath& path : shape.Curve.Paths()) {
            // Handles are tested like anchors, and a path without segments passes.
            if (!std::ranges::all_of(path.Segments(), [](const TKeloOneSegment& s) { return WithinReach(s); })) {
                return kTooFarMessage;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> RefusalOfSource(const TKeloShapes& source) {
    if (source.HasSegment()) return std::nullopt;
    return kNoLengthMessage;
}

double BytesOf(const TKeloOnePath& path) {
    // The sums are kept as doubles, so large counts cannot overflow an integer.
    double points = 0;
    for (const TKeloOneSegment& segment : path.Segments()) points += segment.ApproxNodeCount();
    return BytesOf(1, path.SegmentCount(), points);
}

double BytesOf(const TKeloOneShape& shape) {
    double bytes = 0;
    for (const TKeloOnePath& path : shape.Curve.Paths()) bytes += BytesOf(path);
    return bytes;
}

}  // namespace kelo::edge_roll
