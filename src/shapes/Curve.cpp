// The paths of one shape: adding, approximating and nesting them.
#include <algorithm>

#include "shapes/Contours.h"
#include "shapes/ShapesClass.h"

namespace kelo {
namespace {

// One object serves all callers and is reset on each call, so whatever was written through an
// earlier reference is discarded.
TKeloOnePath& EmptyPath() {
    static TKeloOnePath path;
    return path = {};
}

// Lines of which only the ends are set.
TKeloOnePath BareLines(const TNodeSimpleArr& nodes) {
    TKeloOnePath path;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        TKeloOneSegment& line = path.AddSegment({});
        line.StartNode = nodes[i - 1];
        line.EndNode = nodes[i];
    }
    return path;
}

void AddChainLink(TKeloOnePath& path, const CubicBezier& nodes, double factor) {
    TKeloOneSegment& segment = path.AddSegment({});
    segment.StartNode = nodes.Start * factor;
    segment.StartControlNode = nodes.StartControl * factor;
    segment.EndControlNode = nodes.EndControl * factor;
    segment.EndNode = nodes.End * factor;
    // Compared exactly, after scaling: a control counts as lying on its node only when both
    // coordinates are equal.
    const bool straight = segment.StartControlNode == segment.StartNode && segment.EndControlNode == segment.EndNode;
    segment.Type_ = straight ? SegmentTypeLine : SegmentTypeCurve;
}

PathType TypeByNesting(const TKeloOnePath& path, int parents) {
    if (!path.Closed()) return PathTypeOpen;
    return parents % 2 == 0 ? PathTypeOuter : PathTypeHole;
}

}  // namespace

// Hands out write access, so the curve can no longer rely on its box and nesting being current.
// Clearing FSettled makes the next AddAndApproximate work everything out again.
std::span<TKeloOnePath> TKeloOneCurve::Paths() {
    FSettled = false;
    return FPath;
}

TKeloOnePath& TKeloOneCurve::Path(int item) {
    FSettled = false;
    return const_cast<TKeloOnePath&>(std::as_const(*this).Path(item));
}

const TKeloOnePath& TKeloOneCurve::Path(int item) const {
    if (FPath.empty()) return EmptyPath();
    // An index out of range falls back to the first path instead of failing; SetPath, in contrast,
    // throws.
    return FPath[0 <= item && item < PathCount() ? item : 0];
}

void TKeloOneCurve::SetPath(int item, const TKeloOnePath& path) {
    FSettled = false;
    FPath.at(item) = path.GetCopy();
}

void TKeloOneCurve::SetBoundBox(const TRectDbl& box) {
    FSettled = false;
    FCurveBoundBox = box;
}

// The returned reference holds until the next path is added or deleted, as either may move the
// paths in memory.
TKeloOnePath& TKeloOneCurve::Append(TKeloOnePath path) {
    FSettled = false;
    return FPath.emplace_back(std::move(path));
}

TKeloOnePath& TKeloOneCurve::AddPath(const TKeloOnePath& path) {
    return Append(path.GetCopy());
}

TKeloOnePath& TKeloOneCurve::AddPathLine(TNodeSimple start, TNodeSimple end) {
    return Append(BareLines({start, end}));
}

TKeloOnePath& TKeloOneCurve::AddPathRectangle(TNodeSimple corner, TNodeSimple oppositeCorner) {
    const auto [left, top, right, bottom] = BoxBetween(corner, oppositeCorner);
    return Append(BareLines({{left, bottom}, {left, top}, {right, top}, {right, bottom}, {left, bottom}}));
}

TKeloOnePath& TKeloOneCurve::AddPathCircle(TNodeSimple center, double radius) {
    TKeloOnePath& path = Append({});
    path.CreatePathCircle(center, radius);
    return path;
}

void TKeloOneCurve::AddPathFromNodesArray(const TNodeSimpleArr& nodes, double factor) {
    // A chain has 3n + 1 nodes: 4 for one segment, 7 for two. Other lengths are ignored without an
    // error.
    if (nodes.size() < 2 || nodes.size() % 3 != 1) return;
    TKeloOnePath& path = Append({});
    // Steps by three because each segment's end node is also the next one's start.
    for (std::size_t i = 0; i + 1 < nodes.size(); i += 3) {
        AddChainLink(path, {nodes[i], nodes[i + 1], nodes[i + 2], nodes[i + 3]}, factor);
    }
}

void TKeloOneCurve::AddPolyLineFromNodesArray(const TNodeSimpleArr& nodes, double factor) {
    if (nodes.size() < 2) return;
    TKeloOnePath& path = Append({});
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        AddChainLink(path, {nodes[i], nodes[i], nodes[i + 1], nodes[i + 1]}, factor);
    }
}

void TKeloOneCurve::DeletePath(int pathIndex) {
    if (pathIndex < 0 || pathIndex >= PathCount()) return;
    FPath.erase(FPath.begin() + pathIndex);
    // Taking out a contour can turn its holes into outer contours, so the types and the box are
    // worked out anew.
    ApproximateCurve();
}

void TKeloOneCurve::ApproximateCurve(int recDivMaxLev, double tolerance) {
    FSettled = false;
    FCurveApproximationWasMade = true;
    FCurveBoundBox = kEmptyBox;
    for (const TKeloOnePath& path : FPath) {
        path.ApproximatePath(recDivMaxLev, tolerance);
        FCurveBoundBox.Include(path.BoundBox());
    }
    // Has to follow the loop above, as nesting is judged on approximated paths. FSettled stays
    // false here, so the next AddAndApproximate does one full pass.
    const std::vector<int> parents = CountParents(*this);
    for (std::size_t i = 0; i < FPath.size(); ++i) FPath[i].Type_ = TypeByNesting(FPath[i], parents[i]);
}

// AddPath and ApproximateCurve in one, without going over the earlier paths again for each of a thousand holes.
void TKeloOneCurve::AddAndApproximate(const TKeloOnePath& path) {
    // Must be saved first, because AddPath clears the flag.
    const bool settled = FSettled;
    TKeloOnePath& added = AddPath(path);
    if (settled) {
        added.ApproximatePath();
        FCurveBoundBox.Include(added.BoundBox());
        int parents = 0;
        // Leaves out the last path, which is the added one itself. For an open path the range is
        // empty, as it neither holds others nor lies in them.
        for (TKeloOnePath& other : std::span(FPath).first(added.Closed() ? FPath.size() - 1 : 0)) {
            if (other.Type_ == PathTypeOpen || !BoxesOverlap(other.BoundBox(), added.BoundBox())) continue;
            parents += other.IsPointInsidePath(added.StartNode());
            // One more parent swaps outer and hole. Negating works only as long as the two enum
            // values are each other's opposite. Adding a frame around an existing outer contour
            // thus makes that contour a hole.
            if (added.IsPointInsidePath(other.StartNode())) other.Type_ = static_cast<PathType>(-other.Type_);
        }
        added.Type_ = TypeByNesting(added, parents);
    } else {
        ApproximateCurve();
    }
    // Set last, since both branches go through calls that clear it.
    FSettled = true;
}

bool TKeloOneCurve::IsPointInsideCurve(TNodeSimple point) const {
    // Even-odd rule: a point within an outer contour and its hole is counted twice and so lies
    // outside.
    return std::ranges::count_if(FPath, [&](const TKeloOnePath& path) { return path.IsPointInsidePath(point); }) % 2;
}

double TKeloOneCurve::DistanceToPoint(TNodeSimple point) const {
    // A curve without paths gives kFarAway.
    double shortest = kFarAway;
    for (const TKeloOnePath& path : FPath) shortest = std::min(shortest, path.DistanceToPoint(point));
    return shortest;
}

// The copy starts out unsettled, because AddPath clears the flag, even though box and path data
// are taken over.
TKeloOneCurve TKeloOneCurve::GetCopy() const {
    TKeloOneCurve copy;
    copy.FCurveBoundBox = FCurveBoundBox;
    copy.FCurveApproximationWasMade = FCurveApproximationWasMade;
    for (const TKeloOnePath& path : FPath) copy.AddPath(path);
    return copy;
}

TKeloOneCurve TKeloOneCurve::GetCopyBeziers() const {
    TKeloOneCurve copy;
    copy.FCurveBoundBox = FCurveBoundBox;
    // The box is taken over as it stands, but the mark that an approximation was made is not.
    for (const TKeloOnePath& path : FPath) copy.Append(path.GetCopyBeziers());
    return copy;
}

}  // namespace kelo
