// The shape model on which every tool works: a set holds shapes, a shape one curve, a curve paths, and a path segments,
// each a line or a cubic Bezier. Lengths are millimetres, y grows upwards, and angles are radians.
//
// - All five are plain values, and assignment copies everything. GetCopy deliberately does not: it drops a segment's
//   Tag and a shape's Name and position. Every Add... and Set... that takes an object stores its GetCopy.
// - Adding to a container ends the life of all references and spans into it, as with a vector.
// - Lengths, areas, boxes, crossings and containment are measured on the approximation, the polyline that stands for
//   each segment. Whoever adds segments or writes their nodes approximates afterwards. A query on a path that was
//   never approximated does it by itself, which is why that state is mutable.
// - An index out of range throws std::out_of_range unless a fall-back is named.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geometry/Bezier.h"
#include "geometry/Geometry.h"
#include "host/HostItem.h"
#include "platform/Color.h"

namespace kelo {

// How finely every operation approximates unless it is told otherwise.
constexpr int kDefaultLevel = 4;
constexpr double kDefaultTolerance = 0.001;

struct TShapeColor {
    TColor Fill = kBlack, Outline = kBlack;  // or kNoColor
    double Width = 0;

    friend bool operator==(const TShapeColor&, const TShapeColor&) = default;

    // The one colour that stands for both: the fill, else the outline, else black.
    TColor Shown() const { return Fill >= 0 ? Fill : Outline >= 0 ? Outline : kBlack; }
};

enum SegmentType : std::int8_t { SegmentTypeLine = 0, SegmentTypeCurve = 1 };

// A closed path inside an odd number of its curve's other closed paths is a hole.
enum PathType : std::int8_t { PathTypeHole = -1, PathTypeOpen = 0, PathTypeOuter = 1 };

// LeftRight mirrors about the vertical line through a point, UpDown about the horizontal one.
enum class FlipDirection { LeftRight = 1, UpDown = 2 };

class TKeloOneSegment {
public:
    SegmentType Type_ = SegmentTypeLine;
    std::uint8_t StartNodeType = 0, EndNodeType = 0;  // 1 where the node has a handle on this side
    int Tag = 0;                                      // free for the tools
    TNodeSimple StartNode, EndNode;
    TNodeSimple StartControlNode, EndControlNode;  // carry no geometry in a line, and may lie anywhere there

    // Puts both control nodes on the midpoint, and does not approximate.
    void MakeLine(TNodeSimple start, TNodeSimple end);
    void MakeCurve(TNodeSimple start, TNodeSimple startControl, TNodeSimple endControl, TNodeSimple end);
    // A circular arc that sweeps `alpha`, at most a quarter turn; counter-clockwise when positive.
    void MakeARC(TNodeSimple start, TNodeSimple end, double alpha);

    void Move(TNodeSimple offset);
    void Flip(TNodeSimple center, FlipDirection direction);
    void Rotate(TNodeSimple center, double alpha);

    bool IsLine() const { return Type_ == SegmentTypeLine; }
    CubicBezier Bezier() const { return {StartNode, StartControlNode, EndControlNode, EndNode}; }

    // The point towards which the segment leaves its start, and the one from which it reaches its end: a line's other
    // end, a curve's control node, or the next distinct one where that lies on its node.
    TNodeSimple StartDirectionPoint() const { return IsLine() ? EndNode : Bezier().StartDirectionPoint(); }
    TNodeSimple EndDirectionPoint() const { return IsLine() ? StartNode : Bezier().EndDirectionPoint(); }
    // The direction of travel there.
    double StartDirection() const { return VectorAngle(StartNode, StartDirectionPoint()); }
    double EndDirection() const { return VectorAngle(EndDirectionPoint(), EndNode); }

    // `relativeOffset` is a fraction of the length, and is held within 0 and 1.
    TNodeSimple GetPointPosition(double relativeOffset) const;
    std::pair<TKeloOneSegment, TKeloOneSegment> BreakAtPoint(double relativeOffset) const;
    double GetDistanceToSegment(TNodeSimple point) const;

    void ApproximateSegment(int recDivMaxLev = kDefaultLevel, double tolerance = kDefaultTolerance) const;
    bool Approximated() const { return FSegmentApproximationWasMade; }
    void SetApproximated(bool approximated) { FSegmentApproximationWasMade = approximated; }
    std::span<const TNodeSimple> ApproxNodes() const { return FApproxNode; }
    int ApproxNodeCount() const { return static_cast<int>(FApproxNode.size()); }
    // Out of range, the reader gives the first node or (0, 0), and the writer does nothing.
    TNodeSimple ApproxNode(int item) const;
    void SetApproxNode(int item, TNodeSimple node);
    // No operation records tangents.
    double ApproxNodeTangent(int /*item*/) const { return 0; }
    double ApproxLength() const { return FApproxLength; }
    double LengthFromCDR() const { return FLengthFromCDR; }
    const TRectDbl& BoundBox() const { return FSegmentBoundBox; }

    TKeloOneSegment GetCopy() const;         // without Tag
    TKeloOneSegment GetCopyBeziers() const;  // without the approximation nodes

private:
    friend class TKeloOnePath;

    void Remeasure();

    double FLengthFromCDR = 0;
    mutable bool FSegmentApproximationWasMade = false;
    mutable TNodeSimpleArr FApproxNode;
    mutable double FApproxLength = 0;
    mutable TRectDbl FSegmentBoundBox;
};

// New segments, as MakeLine, MakeCurve and MakeARC make them.
TKeloOneSegment LineSegment(TNodeSimple start, TNodeSimple end);
TKeloOneSegment CurveSegment(TNodeSimple start, TNodeSimple startControl, TNodeSimple endControl, TNodeSimple end);
TKeloOneSegment ArcSegment(TNodeSimple start, TNodeSimple end, double alpha);

// Fills the segment from anchors and handles in the host's points: a line when both handles lie on their anchors.
void CreateFromSegment(TKeloOneSegment& segment, const CubicBezier& hostPoints);

struct NearestPoint {
    double Distance = kFarAway;
    TNodeSimple Point;
    double Offset = 0;      // along the path
    int SegmentIndex = -1;  // -1 when there was nothing to measure
    double SegmentOffset = 0;
};

struct PathNode {
    TNodeSimple Point;
    int Index = 0;
};

// Node i is the start of segment i, and node SegmentCount() the end of the last.
class TKeloOnePath {
public:
    bool FClosed = false;           // as the path was made or read; Closed() asks the geometry instead
    PathType Type_ = PathTypeOpen;  // set by ApproximateCurve
    int ParentCount = 0;            // set by CalculateParentCount
    int Tag = 0;                    // free for the tools
    double TagFloat = 0;            // free for the tools
    double LengthFromCDR = 0;       // a reference length that approximating leaves alone
    std::string Name;
    TShapeColor Color;

    int SegmentCount() const { return static_cast<int>(FSegment.size()); }
    std::span<TKeloOneSegment> Segments() { return FSegment; }
    std::span<const TKeloOneSegment> Segments() const { return FSegment; }
    TKeloOneSegment& Segment(int item) { return FSegment.at(item); }
    const TKeloOneSegment& Segment(int item) const { return FSegment.at(item); }
    void SetSegment(int item, const TKeloOneSegment& segment) { FSegment.at(item) = segment.GetCopy(); }
    TNodeSimple StartNode() const { return Segment(0).StartNode; }
    TNodeSimple EndNode() const { return Segment(SegmentCount() - 1).EndNode; }
    // The path as a Bezier chain: anchor, control, control, anchor, ... Out of range gives the start node.
    int ArrayOfNodesCount() const { return FSegment.empty() ? 0 : SegmentCount() * 3 + 1; }
    TNodeSimple ArrayOfNodes(int item) const;

    // These replace the segments and keep tags, name and colour. Circle and rectangle run counter-clockwise, from the
    // top and from the bottom left.
    void CreatePathFromTwoPoints(TNodeSimple start, TNodeSimple end);
    void CreatePathCircle(TNodeSimple center, double radius);
    void CreatePathRectangle(const TRectDbl& box);

    // Neither approximates, nor marks an earlier approximation as stale.
    TKeloOneSegment& AddSegment(const TKeloOneSegment& segment);
    void ClosePath();

    // Makes a node where the path passes nearest to `point`, unless there is one within 0.01 mm. A split clears every
    // segment's Tag. Nothing for a path without segments.
    std::optional<PathNode> AddPoint(TNodeSimple point);
    // Both take the node's handles along, and ignore an index out of range.
    void MovePoint(int index, TNodeSimple position);
    void MoveNode(int index, TNodeSimple offset);

    void Move(TNodeSimple offset);
    void Flip(TNodeSimple center, FlipDirection direction);
    void Rotate(TNodeSimple center, double alpha);
    void ReverseDirection();
    void ColorSet(TColor fill, TColor outline, double width) { Color = {fill, outline, width}; }

    void ApproximatePath(int recDivMaxLev = kDefaultLevel, double tolerance = kDefaultTolerance) const;
    bool Approximated() const { return FPathApproximatedWasMade; }
    // As of the last approximation.
    const TRectDbl& BoundBox() const { return FPathBoundBox; }
    void SetBoundBox(const TRectDbl& box) { FPathBoundBox = box; }
    double Length() const;
    void SetLength(double length) { FLength = length; }

    // Ends exactly where it starts.
    bool Closed() const { return !FSegment.empty() && StartNode() == EndNode(); }
    // Positive when clockwise, 0 when open.
    double Area() const;

    // The point, and the direction in degrees, at a distance along the path; at its end when the distance lies outside.
    // These two never approximate by themselves.
    TNodeSimple GetPointPositionAt_New(double offset) const;
    double GetTangentAt_New(double offset) const;

    // A crossing on a node comes once for each pair of edges that reaches it. The hot area has no effect.
    TNodeSimpleArr GetIntersections(const TKeloOnePath& targetPath, double hotArea = 0) const;
    bool IsPointInsidePath(TNodeSimple point) const;
    double DistanceToPoint(TNodeSimple point) const { return GetNearestPoint(point).Distance; }
    NearestPoint GetNearestPoint(TNodeSimple point) const;

    // A copy whose approximation, length and box are shifted sideways with mitred corners; with y upwards,
    // `rightDirection` shifts to the LEFT of travel. Its nodes stay, so approximating it again loses the offset.
    TKeloOnePath GetParallelPath(double offset, bool rightDirection) const;

    // Both set the copy's LengthFromCDR to the length last measured.
    TKeloOnePath GetCopy() const;
    TKeloOnePath GetCopyBeziers() const;

    // These reach the host, and exist on Windows only.
    void CreatePathFromSbp(const AutomationObject& sbp, bool onlyBounds);
    void CreateDummyPath(const AutomationObject& shape);
    HostItem CreateShapeInDocument() const;

private:
    void EnsureApproximated() const;
    void SumUpSegments() const;
    std::pair<TKeloOneSegment*, TKeloOneSegment*> SegmentsAround(int node);

    std::vector<TKeloOneSegment> FSegment;
    mutable bool FPathApproximatedWasMade = false;
    mutable double FLength = 0;
    mutable TRectDbl FPathBoundBox;
};

// The paths of one shape: outer contours, holes and open strokes together.
class TKeloOneCurve {
public:
    TShapeColor Color;

    int PathCount() const { return static_cast<int>(FPath.size()); }
    bool HasPath() const { return !FPath.empty(); }
    std::span<TKeloOnePath> Paths();
    std::span<const TKeloOnePath> Paths() const { return FPath; }
    // Out of range gives the first path or, when there is none, an empty one that the curve does not keep.
    TKeloOnePath& Path(int item);
    const TKeloOnePath& Path(int item) const;
    void SetPath(int item, const TKeloOnePath& path);

    // None of these changes the curve's box, and only the circle comes approximated. The rectangle runs clockwise from
    // the bottom left.
    TKeloOnePath& AddPath(const TKeloOnePath& path);
    TKeloOnePath& AddPathLine(TNodeSimple start, TNodeSimple end);
    TKeloOnePath& AddPathRectangle(TNodeSimple corner, TNodeSimple oppositeCorner);
    TKeloOnePath& AddPathCircle(TNodeSimple center, double radius);
    // A Bezier chain of 3n + 1 nodes; any other number adds nothing.
    void AddPathFromNodesArray(const TNodeSimpleArr& nodes, double factor = 1);
    void AddPolyLineFromNodesArray(const TNodeSimpleArr& nodes, double factor = 1);
    // In the built-in stroke font, whose capitals are `size` high. Characters that it lacks are skipped.
    void AddPathText(std::string_view text, double size, TNodeSimple baselineStart);
    // Approximates what is left. Ignores an index out of range.
    void DeletePath(int pathIndex);

    // Also sets the box and every path's Type_.
    void ApproximateCurve(int recDivMaxLev = kDefaultLevel, double tolerance = kDefaultTolerance);
    bool Approximated() const { return FCurveApproximationWasMade; }
    const TRectDbl& BoundBox() const { return FCurveBoundBox; }
    void SetBoundBox(const TRectDbl& box);

    // By the even-odd rule.
    bool IsPointInsideCurve(TNodeSimple point) const;
    double DistanceToPoint(TNodeSimple point) const;

    // Both without the curve's own Color.
    TKeloOneCurve GetCopy() const;
    TKeloOneCurve GetCopyBeziers() const;

    // These reach the host, and exist on Windows only.
    void CreateCurveFromShape(const AutomationObject& shape, bool onlyBounds, bool ignoreClipped);
    void CreateCurveFromCompoundPath(const AutomationObject& shape);
    void CreateCurveFromGroup(const AutomationObject& shape, bool ignoreClipped);
    void CreateCurveFromPath(const AutomationObject& shape);
    void CreateCurveFromDummy(const AutomationObject& shape);
    HostItem CreateIDrawShape() const;

private:
    friend class TKeloOneShape;

    TKeloOnePath& Append(TKeloOnePath path);
    void AddAndApproximate(const TKeloOnePath& path);

    std::vector<TKeloOnePath> FPath;
    TRectDbl FCurveBoundBox;
    bool FCurveApproximationWasMade = false;
    // Nothing can have changed since AddAndApproximate, whose next call then only has the new path to look at.
    bool FSettled = false;
};

// Every operation that changes the geometry approximates the whole shape again.
class TKeloOneShape {
public:
    TKeloOneCurve Curve;
    TShapeColor Color{kNoColor, kNoColor, -1};
    std::string Name;
    HostItem OriginalPointer;             // the item that the shape was read from
    TNodeSimple OriginalPointerPosition;  // the centre of its box at that time

    int ItemIndex() const { return FIndex; }

    void AddPath(const TKeloOnePath& path);
    void Move(TNodeSimple offset);
    void Flip(TNodeSimple center, FlipDirection direction);
    void Rotate(TNodeSimple center, double alpha);
    // Puts the centre of the box there. The reference point has no effect.
    void SetPosition(TNodeSimple center, int refPoint = 0);
    // Scale about `origin`, going by the box as it stands. A shape without that extent stays as it is.
    void SetWidth(double width, TNodeSimple origin, bool proportional);
    void SetHeight(double height, TNodeSimple origin, bool proportional);
    void SetSize(double width, double height, TNodeSimple origin);

    // ColorSet leaves the paths their own colours, and those are what the document gets.
    void ColorSet(TColor fill, TColor outline, double width) { Color = {fill, outline, width}; }
    void ColorSetWithPaths(TColor fill, TColor outline, double width);

    void ApproximateShape(int recDivMaxLev = kDefaultLevel, double tolerance = kDefaultTolerance);
    bool Approximated() const { return FShapeApproximationWasMade; }
    const TRectDbl& BoundBox() const { return FShapeBoundBox; }
    void SetBoundBox(const TRectDbl& box) { FShapeBoundBox = box; }

    TKeloOneShape GetCopy() const;         // without Name and OriginalPointerPosition
    TKeloOneShape GetCopyBeziers() const;  // without OriginalPointerPosition and the approximations

    // Reaches the host, and exists on Windows only.
    HostItem CreateShapeInDocument() const;

private:
    void Scale(double factor, TNodeSimple origin, bool inX, bool inY);
    TKeloOneShape CopyAround(TKeloOneCurve curve) const;

    int FIndex = 0;
    bool FShapeApproximationWasMade = false;
    TRectDbl FShapeBoundBox;
};

class TKeloShapes {
public:
    bool OnlyBounds = false;

    int ShapeCount() const { return static_cast<int>(FShapesList.size()); }
    // Whether some path of some shape has a segment: whether the set draws anything at all.
    bool HasSegment() const;
    std::span<TKeloOneShape> Shapes();
    std::span<const TKeloOneShape> Shapes() const { return FShapesList; }
    TKeloOneShape& Shape(int item);
    const TKeloOneShape& Shape(int item) const { return FShapesList.at(item); }
    // Recalculates the box.
    void SetShape(int item, const TKeloOneShape& shape);

    // AddShape takes the shape's box as it stands; the others approximate their new shape.
    TKeloOneShape& AddShape(const TKeloOneShape& shape, bool reCalculateBoundBox = true);
    TKeloOneShape& AddShapeFromPath(const TKeloOnePath& path, bool reCalculateBoundBox = true);
    TKeloOneShape& AddShapeLine(TNodeSimple start, TNodeSimple end, bool reCalculateBoundBox = true);
    TKeloOneShape& AddShapeRectangle(const TRectDbl& box, bool reCalculateBoundBox = true);
    TKeloOneShape& AddShapeCircle(TNodeSimple center, double radius, bool reCalculateBoundBox = true);

    void ApproximateShapes(int recDivMaxLev = kDefaultLevel, double tolerance = kDefaultTolerance,
                           bool reCalculateBoundBox = true);
    void CalculateBoundBox();
    const TRectDbl& BoundBox() const { return FShapesBoundBox; }
    void SetBoundBox(const TRectDbl& box) { FShapesBoundBox = box; }

    // For every closed path, the number of other closed paths in any shape that hold its first node.
    void CalculateParentCount();
    // Turns each shape's outer contours clockwise and its holes counter-clockwise.
    void FixDirections();

    TKeloShapes GetCopy() const;
    TKeloShapes GetCopyBeziers() const;

    // These reach the host or the user, and exist on Windows only.
    // False when the selection was refused and the user told why; the set is then empty, or as it was when nothing is
    // selected. A coordinate that is not a finite number refuses the whole selection.
    bool CollectDataFromSelection(bool leaveConvertedToCurves, bool ignoreClipped);
    void CollectDataFromCMX();
    TKeloOneShape& AddShapeFromCDR(const HostItem& item, bool reCalculateBoundBox = true);
    HostItem CreateShapeInDocument() const;

private:
    TKeloOneShape& Append(TKeloOneShape shape, bool reCalculateBoundBox);
    TKeloOneShape& AppendApproximated(TKeloOneShape shape, bool reCalculateBoundBox);

    std::vector<TKeloOneShape> FShapesList;
    TRectDbl FShapesBoundBox;
    // The leading shapes that nobody can have changed since Append took their box: adding stays cheap in a large set.
    struct {
        int Count = 0;
        TRectDbl Box = kEmptyBox;
    } FSettled;
};

}  // namespace kelo
