// The greedy walk: from where the tool stands always on to the nearest shape that the sequence allows. It restarts and
// reverses the paths as it enters them.
#pragma once

#include <functional>

#include "tools/paths/route/RouteParameters.h"
#include "tools/paths/route/ShapePool.h"

namespace kelo::route {

// How the walk chooses. With `byKey` the paths' TagFloat decides instead of the distance.
SearchRules RulesOf(const RouteParameters& params, bool byKey = false);

// Is told each new percentage once.
using Progress = std::function<void(int percent)>;

class RouteWalk {
public:
    // With `byKey` the paths' TagFloat decides instead of the distance.
    RouteWalk(TKeloShapes& shapes, const RouteParameters& params, TNodeSimple start, bool byKey = false,
              Progress progress = {});

    // All shapes, by the parameters' sequence.
    void WalkInSequence();
    // The free ones of these shapes, which ascend.
    void WalkThrough(std::span<const int> members);

    const std::vector<int>& Order() const { return FOrder; }
    // For walking on over the same shapes: the flags by shape, and the pool of the latest walk through, which watches
    // them and by now holds none of its members in its index but the one taken last.
    std::vector<bool>& FreeFlags() { return FFree; }
    ShapePool& LatestPool() { return *FPool; }

private:
    using Groups = std::vector<std::vector<int>>;

    void WalkByColor();
    void WalkInsideOutside();
    void WalkByFamilies();
    void AppendDescendants(int parent, const Groups& children);
    std::optional<int> AppendNearestChild(ShapePool& siblings);
    std::optional<int> AppendNearestShape(ShapePool& pool);
    std::optional<ShapeEntry> FindNearestShape(ShapePool& pool);
    void Append(int shape, TNodeSimple leftAt);

    TKeloShapes& FShapes;
    const Sequence FSequence;
    const SearchRules FRules;
    const Progress FProgress;
    int FPercent = -1;
    std::vector<bool> FFree;
    // By shape. Jumping about in a large drawing for each of them would cost as much as the search.
    TNodeSimpleArr FEndPoints;
    std::vector<int> FOrder;
    TNodeSimple FCurrentPoint;
    std::optional<ShapePool> FPool;
};

}  // namespace kelo::route
