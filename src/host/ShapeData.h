// The collector's records: the selection as plain data, for the tools that change the user's own paths.
// Coordinates are millimetres on the host's page, y upwards.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "geometry/Box.h"
#include "host/HostItem.h"
#include "platform/Color.h"

namespace kelo {

struct TBoundRect {
    double Left = 0, Right = 0, Bottom = 0, Top = 0;

    friend constexpr bool operator==(const TBoundRect&, const TBoundRect&) = default;

    constexpr TRectDbl ToRect() const { return {Left, Top, Right, Bottom}; }
    static constexpr TBoundRect From(const TRectDbl& box) { return {box.Left, box.Right, box.Bottom, box.Top}; }

    constexpr void Include(const TBoundRect& other) {
        TRectDbl box = ToRect();
        box.Include(other.ToRect());
        *this = From(box);
    }
};

constexpr double kLargestDouble = std::numeric_limits<double>::max();
constexpr TBoundRect kEmptyBoundRect{kLargestDouble, -kLargestDouble, kLargestDouble, -kLargestDouble};

// An anchor with its incoming (left) and outgoing (right) direction points.
struct TBezierNodeData {
    double X = 0, Y = 0, plx = 0, ply = 0, prx = 0, pry = 0;
    int Type_ = 0, Selected = 0;  // as the host numbers them

    friend constexpr bool operator==(const TBezierNodeData&, const TBezierNodeData&) = default;

    constexpr TNodeSimple Anchor() const { return {X, Y}; }
    constexpr TNodeSimple Left() const { return {plx, ply}; }
    constexpr TNodeSimple Right() const { return {prx, pry}; }
};

constexpr TBezierNodeData BezierNode(TNodeSimple anchor, TNodeSimple left, TNodeSimple right) {
    return {anchor.X, anchor.Y, left.X, left.Y, right.X, right.Y};
}

// Both handles of the segment between the two nodes lie on their anchors.
constexpr bool IsStraight(const TBezierNodeData& from, const TBezierNodeData& to) {
    return from.Right() == from.Anchor() && to.Left() == to.Anchor();
}

// The same node on the grid of 0.0001 mm.
struct TBezierINTNodeData {
    std::int64_t X = 0, Y = 0, plx = 0, ply = 0, prx = 0, pry = 0;
    int Type_ = 0;
};

// A straight segment has both control points in its middle.
struct TSegmentData {
    double StartNodePositionX = 0, StartNodePositionY = 0, EndNodePositionX = 0, EndNodePositionY = 0;
    double StartingControlPointX = 0, StartingControlPointY = 0, EndingControlPointX = 0, EndingControlPointY = 0;
    std::int16_t Type_ = 0;
};

// A node of the flattened polyline.
struct TNodeData : TNodeSimple {
    bool Key = false;      // an anchor, not a point that flattening put in
    int ParentIndex = -1;  // of that anchor
};

using TBezierNodeDataArr = std::vector<TBezierNodeData>;
using TBezierINTNodeDataArr = std::vector<TBezierINTNodeData>;
using TSegmentDataArr = std::vector<TSegmentData>;
using TNodeDataArr = std::vector<TNodeData>;

struct TSbpData {
    std::uint16_t Attr = 0;
    double Length = 0;
    bool Closed = false, Evenodd = false;
    bool IsCurve = false;  // read from a path, and not the rectangle that stands for another kind of object
    HostItem OriginalPath;
    bool IsOutside = false;  // an outer contour, not a hole
    double Area = 0;
    std::int16_t Direction = 0;
    TBezierNodeDataArr Bezier;  // a closed subpath ends on a copy of its first node
    TBezierINTNodeDataArr BezierINT;
    TBezierNodeDataArr BezierORDERED;  // X and Y of anchor, handle, handle, anchor, ...
    TSegmentDataArr Segment;
    TNodeDataArr Node;
    TBoundRect BoundBox;

    int BezierCount() const { return static_cast<int>(Bezier.size()); }
    int BezierINTCount() const { return static_cast<int>(BezierINT.size()); }
    int BezierORDEREDCount() const { return static_cast<int>(BezierORDERED.size()); }
    int SegmentCount() const { return static_cast<int>(Segment.size()); }
    int NodeCount() const { return static_cast<int>(Node.size()); }
};
using TSbpDataArr = std::vector<TSbpData>;

// One selected item. A group has the subpaths of all its members, depth first.
struct TOneShapeData {
    TSbpDataArr Sbp;
    HostItem OriginalShape;
    // What a tool that has redrawn the paths may delete: the item itself when it consists of paths alone, else the
    // largest parts of it that do.
    std::vector<HostItem> PathParts;
    TBoundRect BoundBox;
    double Length = 0;
    TColor Color = kBlack;
    std::string Name;
    bool Enabled = false;

    int SbpCount() const { return static_cast<int>(Sbp.size()); }
};

struct TShapeData {
    std::vector<TOneShapeData> Shape;  // in selection order
    std::string FileName;
    int NotCurves = 0;  // text, images and the like, at any depth
    double PageSizeX = 0, PageSizeY = 0, PageOriginX = 0, PageOriginY = 0;
    TBoundRect BoundBox;

    int count() const { return static_cast<int>(Shape.size()); }
};

// Fills BezierORDERED and Segment from Bezier. A lone node first gets a second one beside it.
void BuildSegments(TSbpData& subpath);

// Fills BezierINT, Node and IsOutside, and replaces all boxes and the items' lengths by those of the subpaths.
void PrepareShapeData(TShapeData& data, int recDivMaxLev, double tolerance);

// By the prepared polyline, which contains nothing unless it ends where it starts.
bool PointInShape(const TSbpData& subpath, TNodeSimple point);

}  // namespace kelo
