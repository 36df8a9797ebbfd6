/*
 * Builds the cutting order by repeatedly taking the nearest shape that is still free. The
 * sequences differ only in which shapes they offer and when: each puts candidates into a ShapePool
 * and draws from it until it is empty. All pools look at the same free flags, so a shape taken
 * through one is gone from the others. The current point also carries over, so each new group
 * starts from where the last one ended.
 */
#include "tools/paths/route/RouteWalk.h"

#include <algorithm>
#include <map>

#include "platform/Numbers.h"
#include "tools/paths/route/Nesting.h"
#include "tools/paths/route/RoutePaths.h"

namespace kelo::route {
namespace {

// A step across the preferred direction costs so many along it.
constexpr double AxisWeight = 3;

TColor ColorKey(const TKeloOneShape& shape) {
    return shape.Color.Shown();
}

// For each depth from 0 the shapes that have it.
std::vector<std::vector<int>> GroupByDepth(std::span<const int> nestDepth) {
    // There is a level 0 even without shapes, so callers may take the front. Depths 0, 2, 0 give
    // the levels {0, 2}, {} and {1}.
    std::vector<std::vector<int>> levels(1);
    for (int shape = 0; shape < std::ssize(nestDepth); ++shape) {
        if (nestDepth[shape] >= std::ssize(levels)) levels.resize(nestDepth[shape] + 1);
        levels[nestDepth[shape]].push_back(shape);
    }
    return levels;
}

}  // namespace

// For Horizontal the weights are 1 and 3, so 10 upwards costs as much as 30 sideways. Directions
// other than Horizontal and Vertical weigh both axes alike, which favours neither.
SearchRules RulesOf(const RouteParameters& params, bool byKey) {
    return {.Weights = {params.RouteBestDirection == SearchDirection::Horizontal ? 1 : AxisWeight,
                        params.RouteBestDirection == SearchDirection::Vertical ? 1 : AxisWeight},
            .UseCenter = params.RouteUseCenter,
            .AnyNode = params.RouteChangeFirstPoint == FirstPoint::Nearest,
            .EitherEnd = params.RouteAllowReverse,
            .ByKey = byKey};
}

RouteWalk::RouteWalk(TKeloShapes& shapes, const RouteParameters& params, TNodeSimple start, bool byKey,
                     Progress progress)
    : FShapes(shapes),
      FSequence(params.RouteSequence),
      FRules(RulesOf(params, byKey)),
      FProgress(std::move(progress)),
      FFree(shapes.ShapeCount(), true),
      FCurrentPoint(start) {
    for (const TKeloOneShape& shape : shapes.Shapes()) FEndPoints.push_back(EndPoint(shape, FRules.UseCenter));
}

void RouteWalk::WalkInSequence() {
    switch (FSequence) {
        case Sequence::NoSorting: return WalkThrough(OwnOrder(FShapes));
        case Sequence::ByColor: return WalkByColor();
        case Sequence::InsideOutside: return WalkInsideOutside();
        case Sequence::ParentChild:
        case Sequence::ChildParent: return WalkByFamilies();
    }
    // A list left without a choice walks nowhere: the shapes keep their own order.
    FOrder = OwnOrder(FShapes);
}

void RouteWalk::WalkThrough(std::span<const int> members) {
    // Replaces the pool of the walk before, so a reference from LatestPool does not outlive the
    // next call.
    FPool.emplace(FShapes, FFree, members, FRules);
    while (AppendNearestShape(*FPool)) {
    }
}

// The nearest shape of any colour decides which colour comes next, and the rest of that colour
// follows before another begins. The order of the map's keys plays no part.
void RouteWalk::WalkByColor() {
    const std::vector<int> all = OwnOrder(FShapes);
    std::map<TColor, std::vector<int>> ofColor;
    for (const int shape : all) ofColor[ColorKey(FShapes.Shape(shape))].push_back(shape);
    ShapePool anyColor(FShapes, FFree, all, FRules);
    while (const auto first = AppendNearestShape(anyColor)) WalkThrough(ofColor[ColorKey(FShapes.Shape(*first))]);
}

void RouteWalk::WalkInsideOutside() {
    const Groups levels = GroupByDepth(Nesting(FShapes).NestDepths());
    // The deepest level goes first, so that contours are cut before those around them.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) WalkThrough(*level);
}

void RouteWalk::WalkByFamilies() {
    const Nesting nesting(FShapes);
    const std::vector<int> nestDepth = nesting.NestDepths();
    const Groups children = nesting.Children(nestDepth);
    // Where contours cross, a nested shape may be nobody's child. Those follow as families of their own.
    for (const std::vector<int>& heads : {GroupByDepth(nestDepth).front(), OwnOrder(FShapes)}) {
        // The second round offers every shape, but only those that no family has taken are still
        // free.
        ShapePool pool(FShapes, FFree, heads, FRules);
        while (const auto head = AppendNearestShape(pool)) {
            // Kept as an index because appending descendants can reallocate the vector and
            // invalidate an iterator.
            const auto headPosition = std::ssize(FOrder) - 1;
            AppendDescendants(*head, children);
            // Turning the whole family round puts each descendant before its parent: head 0, child
            // 1, grandchild 2 and child 3 become 3, 2, 1, 0.
            if (FSequence == Sequence::ChildParent) std::reverse(FOrder.begin() + headPosition, FOrder.end());
        }
    }
}

// Depth first, without recursion: thousands of concentric contours would overflow the host's stack.
void RouteWalk::AppendDescendants(int parent, const Groups& children) {
    SearchRules byDistance = FRules;
    // Within a family distance alone decides, and open paths are not entered from their far end.
    byDistance.ByKey = byDistance.EitherEnd = false;
    std::vector<ShapePool> generations;
    generations.emplace_back(FShapes, FFree, children[parent], byDistance);
    while (!generations.empty()) {
        // The last pool holds the children of the shape appended most recently, so a child's own
        // children come before its siblings. A shape without children adds an empty pool, which is
        // dropped in the next round.
        if (const auto child = AppendNearestChild(generations.back())) {
            generations.emplace_back(FShapes, FFree, children[*child], byDistance);
        } else {
            generations.pop_back();
        }
    }
}

std::optional<int> RouteWalk::AppendNearestChild(ShapePool& siblings) {
    const std::optional<ShapeEntry> entry = FindNearestShape(siblings);
    if (!entry) return std::nullopt;
    const TKeloOneShape& child = FShapes.Shape(entry->Shape);
    // The tool goes on from the start node of the path it entered, which is also where a closed
    // path ends.
    Append(entry->Shape, FRules.UseCenter ? child.BoundBox().Center() : child.Curve.Path(entry->Path).StartNode());
    return entry->Shape;
}

std::optional<int> RouteWalk::AppendNearestShape(ShapePool& pool) {
    const std::optional<ShapeEntry> entry = FindNearestShape(pool);
    if (!entry) return std::nullopt;
    // The end point must be read after the search, which may have restarted or reversed the path
    // and stored a new one.
    Append(entry->Shape, FEndPoints[entry->Shape]);
    return entry->Shape;
}

// Makes the winning path begin at the place that won.
std::optional<ShapeEntry> RouteWalk::FindNearestShape(ShapePool& pool) {
    const std::optional<ShapeEntry> entry = pool.Nearest(FCurrentPoint);
    if (entry && EnterAt(FShapes, *entry)) FEndPoints[entry->Shape] = EndPoint(FShapes.Shape(entry->Shape));
    return entry;
}

void RouteWalk::Append(int shape, TNodeSimple leftAt) {
    // Counts the shapes before this one, so four shapes report 0, 25, 50 and 75. The initial -1
    // lets the 0 through.
    const int percent = Round(100.0 * FOrder.size() / FFree.size());
    if (FProgress && std::exchange(FPercent, percent) != percent) FProgress(percent);
    // Without this the pools would offer the shape again and the walk would not end.
    FFree[shape] = false;
    FOrder.push_back(shape);
    FCurrentPoint = leftAt;
}

}  // namespace kelo::route
