#include <algorithm>

#include "tools/cassette/Accessories.h"

namespace kelo::cassette {
namespace {

// A chain of seven Beziers in thirds of the pass: from the base up through the neck, round the head, and down again.
const TNodeSimpleArr& LockProfile() {
    static const TNodeSimpleArr profile{
        {-0.5304, 0.0},                                           //
        {-0.4664, 0.0},    {-0.4024, 0.0244}, {-0.3536, 0.0732},  //
        {-0.256, 0.1709},  {-0.256, 0.3291},  {-0.3536, 0.4268},  //
        {-0.5488, 0.6221}, {-0.5488, 0.9388}, {-0.3536, 1.134},   //
        {-0.1584, 1.3292}, {0.1584, 1.3292},  {0.3536, 1.134},    //
        {0.5488, 0.9388},  {0.5488, 0.6221},  {0.3536, 0.4268},   //
        {0.256, 0.3291},   {0.256, 0.1709},   {0.3536, 0.0732},   //
        {0.4024, 0.0244},  {0.4664, 0.0},     {0.5304, 0.0},
    };
    return profile;
}

// Lips lock only when they are all alike, and none is so deep that it closes into a triangle.
bool LipsTakeLocks(const CassetteParams& p) {
    const bool equalLips = p.ZL == p.ZR && p.ZL == p.ZT && p.ZL == p.ZB;
    return equalLips && p.ZL > 0 && std::min(p.PW, p.PH) > 2 * p.DZAHalfTan * p.ZL;
}

}  // namespace

TKeloOnePath CreateLockPath(CassetteBuild& build, LockPass pass) {
    auto& p = build.Params;
    const auto refuse = [&build] {
        build.Report({kCannotCreateLocks});
        return TKeloOnePath{};
    };
    if (p.PL + p.PR > p.PW || p.PT + p.PB > p.PH) return refuse();

    const bool first = pass == LockPass::First;
    bool& wanted = first ? p.D1Locks : p.D2Locks;
    if (!wanted) return {};
    wanted = p.HasEqualFirstPasses() && (first || LipsTakeLocks(p));
    if (!wanted) return refuse();

    // A lock scaled to no pass is a point, which the lock gap would turn into a cut out and back.
    const double scale = (first ? p.PL : p.ZL) / 3;
    if (scale <= 0) return {};
    TKeloOneCurve curve;
    curve.AddPathFromNodesArray(LockProfile(), scale);
    return curve.Path(0);
}

void InsertLockIntoContour(CassetteBuild& build, TNodeSimple start, TNodeSimple end, double position, bool mirror) {
    if (build.Lock.SegmentCount() == 0) return;

    const TNodeSimple anchor = Lerp(start, end, mirror ? 1 - position : position);
    TKeloOnePath lock = build.Lock;
    lock.Move(anchor);
    lock.Rotate(anchor, mirror ? VectorAngle(end, start) : VectorAngle(start, end));
    if (mirror) lock.ReverseDirection();

    const double gap = build.Params.DLocksGap;
    if (!mirror || gap == 0) return AppendPathNodes(build.ContourNodes, lock);

    // Only the approximation of a parallel path is shifted, so its own ends still lie on the edge.
    const TKeloOnePath widened = lock.GetParallelPath(gap, false);
    TNodeSimpleArr recess{widened.StartNode(), widened.Segment(0).ApproxNode(0)};
    for (const TKeloOneSegment& segment : widened.Segments()) {
        recess.insert(recess.end(), segment.ApproxNodes().begin() + 1, segment.ApproxNodes().end());
    }
    recess.push_back(widened.EndNode());

    // A gap that nears the radius of the neck leaves tiny loops there, some across one another.
    constexpr double kParallel = 1e-12;
    for (std::size_t before = 0; before != recess.size();) {
        before = recess.size();
        recess = WithoutLoops(recess, kParallel);
    }
    for (const TNodeSimple node : recess) build.AddNode(node);
}

}  // namespace kelo::cassette
