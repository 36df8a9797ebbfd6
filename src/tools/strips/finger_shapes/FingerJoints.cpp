#include "tools/strips/finger_shapes/FingerJoints.h"

#include "tools/strips/finger_shapes/FingeredEdge.h"
#include "tools/strips/finger_shapes/RunLayout.h"
#include "tools/strips/finger_shapes/RunStrip.h"
#include "tools/strips/finger_shapes/WorkBounds.h"

namespace kelo::finger_shapes {
namespace {

constexpr double kHairline = 0.001;
// Nodes nearer than this are one, and pieces of edges this near to parallel never meet.
constexpr double kSamePoint = 1e-9;

struct FaceParts {
    TKeloOneShape Face, Strips, Outlines, Legend;
};

void AppendJoinedPath(TKeloOneCurve& curve, const TKeloOnePath& path) {
    TKeloOnePath* const last = curve.HasPath() ? &curve.Paths().back() : nullptr;
    if (last && last->EndNode() == path.StartNode()) {
        for (const TKeloOneSegment& segment : path.Segments()) last->AddSegment(segment);
    } else {
        curve.AddPath(path);
    }
}

// The approximation without repeated nodes, taken a segment at a time.
struct Polyline {
    TNodeSimpleArr Nodes;

    void Add(const TKeloOneSegment& segment) {
        const TKeloOneSegment fine = segment.GetCopy();
        fine.ApproximateSegment(kFineLevel);
        for (const TNodeSimple node : fine.ApproxNodes()) {
            if (Nodes.empty() || PointDistance(Nodes.back(), node) > kSamePoint) Nodes.push_back(node);
        }
    }
    bool Closed() const { return !Nodes.empty() && PointDistance(Nodes.front(), Nodes.back()) <= kSamePoint; }
};
Polyline PolylineOf(const TKeloOnePath& path) {
    Polyline polyline;
    for (const TKeloOneSegment& segment : path.Segments()) polyline.Add(segment);
    return polyline;
}

// Whether an edge of the approximation meets another that is not its neighbour; touching counts.
bool CrossesItself(const Polyline& polyline) {
    return FindSelfCrossing(polyline.Nodes, polyline.Closed(), kSamePoint).has_value();
}

// Whether two edges cross inside both. An outline that only touches itself, where it runs out and back along a line of
// no width or meets itself at a node, has no crossing of its own to hand on.
bool CrossesItselfInsideEdges(const TKeloOnePath& path) {
    const Polyline polyline = PolylineOf(path);
    const TNodeSimpleArr& nodes = polyline.Nodes;
    return AnyEdgesMeet(nodes, polyline.Closed(), [&](int i, int j) {
        const std::optional<TNodeSimple> crossing =
            SegmentIntersection(nodes[i], nodes[i + 1], nodes[j], nodes[j + 1], kSamePoint);
        const auto atEnd = [&](int edge) {
            return PointDistance(*crossing, nodes[edge]) <= kSamePoint ||
                   PointDistance(*crossing, nodes[edge + 1]) <= kSamePoint;
        };
        return crossing && !atEnd(i) && !atEnd(j);
    });
}

bool AddOutline(FaceParts& parts, const TKeloOnePath& outline, TNodeSimple stripCursor, const JointParams& params) {
    std::vector<Run> runs = SplitIntoRuns(outline, params);
    std::vector<SplitRun> laidRuns;
    Polyline notched;
    for (Run& run : runs) {
        if (!(run.UsableLength() + kRoundingError >= params.LeastPeriod())) return false;
        std::optional<SplitRun> laid = LayOutRun(run, params);
        if (!laid) return false;
        const auto addToNotched = [&](const TKeloOneSegment& segment) { notched.Add(segment); };
        if (params.Fingers) ForEachFingeredEdgeSegment(*laid, run.Side, params, addToNotched);
        laidRuns.push_back(std::move(*laid));
    }
    // Where a corner is too sharp for the fingers, notches run into each other, or pieces into the outline: that would
    // cut the sheet wrong. An outline that crosses itself already is the drawing's own. Judged on the nodes alone,
    // before any notch or strip is made, so that a refused outline of many fingers costs little.
    if (params.Fingers && CrossesItself(notched) && !CrossesItselfInsideEdges(outline)) return false;
    notched = {};

    int number = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        SplitRun periods = std::move(laidRuns[i]);
        if (params.MakesPieces()) {
            for (const auto& piece : BuildSeparateFingers(periods, run.Side, params)) parts.Face.Curve.AddPath(piece);
        } else {
            AppendJoinedPath(parts.Face.Curve, BuildFingeredEdge(periods, run.Side, params));
        }
        BuildRunStrip(stripCursor, parts.Strips.Curve, parts.Legend.Curve, run, periods, ++number, params);
    }
    parts.Outlines.Curve.AddPath(outline);
    return number > 0;
}

// The strips of each outline form one row.
std::optional<FaceParts> BuildFaceParts(const TKeloOneShape& face, const JointParams& params) {
    FaceParts parts;
    TNodeSimple row;
    for (const TKeloOnePath& outline : face.Curve.Paths()) {
        if (!AddOutline(parts, outline, row, params)) return std::nullopt;
        row.Y -= 2 * params.Depth;
    }
    for (TKeloOneShape* shape : {&parts.Face, &parts.Strips, &parts.Outlines, &parts.Legend}) {
        shape->ApproximateShape(kFineLevel);
        shape->ColorSetWithPaths(kNoColor, shape == &parts.Legend ? kLegendColor : kCutColor, kHairline);
    }
    return parts;
}

// Moves the shape by what takes the top left corner of `box` to `position`.
void MoveShapeTo(TKeloOneShape& shape, TNodeSimple position, TRectDbl box) {
    for (TKeloOnePath& path : shape.Curve.Paths()) path.Move(position - TNodeSimple{box.Left, box.Top});
    shape.ApproximateShape(kFineLevel);
}

// Lays the parts out from `cursor` downwards, and leaves it at the top of the next face.
void PlaceFaceParts(TKeloShapes& result, FaceParts parts, TNodeSimple& cursor, const JointParams& params) {
    MoveShapeTo(parts.Face, cursor, parts.Outlines.BoundBox());
    MoveShapeTo(parts.Outlines, cursor, parts.Outlines.BoundBox());
    TRectDbl face = parts.Face.BoundBox();
    // The pieces do not reach into a pointed tip.
    if (params.MakesPieces()) face.Include(parts.Outlines.BoundBox());
    cursor.Y -= face.Height() + params.Depth;

    const double legendInset = 2 * params.MaterialWidth;
    MoveShapeTo(parts.Strips, cursor, parts.Strips.BoundBox());
    MoveShapeTo(parts.Legend, cursor + TNodeSimple{legendInset, -legendInset}, parts.Legend.BoundBox());
    cursor.Y -= parts.Strips.BoundBox().Height() + params.Depth;

    result.AddShape(parts.Face);
    result.AddShape(parts.Strips);
    if (params.MakesPieces()) result.AddShape(parts.Outlines);
    if (params.Legend) result.AddShape(parts.Legend);
}

}  // namespace

JointsBuild BuildFingerJointsOnShapes(const TKeloShapes& faces, const JointParams& params) {
    const std::optional<std::string_view> refusal = RefuseOversizedWork(faces, params);
    if (refusal) return {std::nullopt, *refusal};
    TKeloShapes result;
    TNodeSimple cursor{faces.BoundBox().Left, faces.BoundBox().Bottom - params.Depth};
    for (const TKeloOneShape& face : faces.Shapes()) {
        if (!face.Curve.HasPath()) continue;
        std::optional<FaceParts> parts = BuildFaceParts(face, params);
        if (!parts) return {std::nullopt, kCannotProcess};
        PlaceFaceParts(result, std::move(*parts), cursor, params);
    }
    return {std::move(result), {}};
}

}  // namespace kelo::finger_shapes
