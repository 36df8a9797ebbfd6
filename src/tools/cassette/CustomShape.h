// The outline that the custom-shape method takes from the document: its edges, and the joint chosen for each corner.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "shapes/ShapesClass.h"

namespace kelo::cassette {

// How two flanges meet at a corner, in the order of the style lists.
enum TJointStyle {
    kCornerJoint,    // both end at the corner
    kNextSideJoint,  // the flange before the corner runs on round it
    kPrevSideJoint,  // the flange after the corner starts before it
};

struct TEdgeJoints {
    int Start = kCornerJoint, End = kCornerJoint;

    friend bool operator==(const TEdgeJoints&, const TEdgeJoints&) = default;
};

struct TCustomEdgeIndex {
    int Shape, Path, Segment;
};

// The warnings for an outline that Take refuses, untranslated.
constexpr char kOutlineRefused[] = "Select one curve with line segments.";
constexpr char kOutlineWithoutArea[] = "The outline has no area.";
constexpr char kOutlineTooFar[] = "The outline lies too far from the origin.";

// Edges count from 0, through all shapes and paths. One out of range throws std::out_of_range.
class TCustomShape {
public:
    // Replaces the outline, turning outer contours clockwise and holes counter-clockwise; every joint is a corner
    // joint. Nodes on top of the one before are one node, and a contour that shrinks to a point is left out. The first
    // shape is judged: an outline too far out for its coordinates to hold a flange, one without area (or an open one
    // without length), and one that folds back on itself are refused, and leave this empty. Returns the warning.
    std::optional<std::string_view> Take(TKeloShapes outline);
    void Clear() { *this = {}; }

    const TKeloShapes& Source() const { return FCustomShapeSource; }
    const std::vector<TCustomEdgeIndex>& Edges() const { return FCustomEdges; }
    int EdgeCount() const { return static_cast<int>(FCustomEdges.size()); }

    TEdgeJoints Joints(int edge) const;
    // A corner has one style, so this also sets the neighbouring edges' near ends.
    void SetJoints(int edge, TEdgeJoints joints);

    // At any distance; of equally near edges the first. Nothing without edges.
    std::optional<int> NearestEdge(TNodeSimple point) const;

private:
    const TKeloOneSegment& SegmentOf(int edge) const;
    void NormalizeCustomShapeDirections();

    TKeloShapes FCustomShapeSource;
    std::vector<TCustomEdgeIndex> FCustomEdges;
};

// The angle at the start of a segment between its chord and that of the segment before, counting round from the last
// to the first. On a clockwise outline it is the inner angle of a convex corner, and negative at a concave one.
double CornerAngle(const TKeloOnePath& path, int segment);

}  // namespace kelo::cassette
