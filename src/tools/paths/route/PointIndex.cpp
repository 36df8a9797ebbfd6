#include "tools/paths/route/PointIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kelo::route {
namespace {

constexpr int kNoItem = std::numeric_limits<int>::max();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Points in a leaf: enough that a search reads them in one go, few enough that it measures little in vain.
constexpr int kLeafSize = 8;

}  // namespace

struct PointIndex::Search {
    TNodeSimple Point, Weights;
    // Distance and item. Starting below every item keeps one at an infinite distance from winning.
    std::pair<double, int> Best{kInfinity, -1};
    bool Finite = IsFinite(Point);

    // The same as to the box around the point alone, since a - b is exactly -(b - a); only a NaN would differ.
    double DistanceTo(TNodeSimple at) const {
        if (!Finite) return WeightedBoxDistance(BoxBetween(at, at), Point, Weights);
        const TNodeSimple gap{Weights.X * std::abs(Point.X - at.X), Weights.Y * std::abs(Point.Y - at.Y)};
        return std::sqrt(Dot(gap, gap));
    }
};

PointIndex::PointIndex(std::span<const TNodeSimple> points) : FPresent(points.size(), true), FPlaces(points.size()) {
    if (points.empty()) return;
    // Sorted by value, not through the items: in a large drawing that reads memory in order.
    std::vector<Slot> slots;
    slots.reserve(points.size());
    for (const TNodeSimple point : points) slots.push_back({point, static_cast<int>(slots.size())});
    FNodes.reserve(4 * points.size() / kLeafSize + 2);
    Build(slots, 0, -1);
    for (const Slot& slot : slots) {
        FPlaces[slot.Item].Slot = static_cast<int>(FPoints.size());
        FPoints.push_back(slot.Point);
        FItems.push_back(slot.Item);
    }
}

// Splits as a BoxIndex does, at the median of the wider spread, but stops at a handful of points.
int PointIndex::Build(std::span<Slot> slots, int begin, int parent) {
    const int node = static_cast<int>(FNodes.size());
    FNodes.push_back({.Box = {}, .Parent = parent});
    TRectDbl box{slots[0].Point.X, slots[0].Point.Y, slots[0].Point.X, slots[0].Point.Y};
    for (const Slot& slot : slots) box.Include(slot.Point);
    FNodes[node].Box = box;
    if (slots.size() <= kLeafSize) {
        FNodes[node].Begin = begin;
        FNodes[node].End = begin + static_cast<int>(slots.size());
        int lowest = kNoItem;
        for (const Slot& slot : slots) {
            FPlaces[slot.Item].Leaf = node;
            lowest = std::min(lowest, slot.Item);
        }
        FNodes[node].FirstItem = lowest;
        return node;
    }
    const auto axis = box.Width() > box.Height() ? &TNodeSimple::X : &TNodeSimple::Y;
    const std::size_t half = slots.size() / 2;
    std::nth_element(slots.begin(), slots.begin() + half, slots.end(),
                     [axis](const Slot& a, const Slot& b) { return a.Point.*axis < b.Point.*axis; });
    const int first = Build(slots.first(half), begin, node);
    const int second = Build(slots.subspan(half), begin + static_cast<int>(half), node);
    FNodes[node].SecondChild = second;
    FNodes[node].FirstItem = std::min(FNodes[first].FirstItem, FNodes[second].FirstItem);
    return node;
}

int PointIndex::LowestInLeaf(const Node& leaf) const {
    int lowest = kNoItem;
    for (int slot = leaf.Begin; slot < leaf.End; ++slot) {
        if (FPresent[slot]) lowest = std::min(lowest, FItems[slot]);
    }
    return lowest;
}

void PointIndex::Remove(int item) {
    const Place place = FPlaces.at(item);
    if (!std::exchange(FPresent[place.Slot], false)) return;
    if (FNodes[place.Leaf].FirstItem == item) Update(place.Leaf);
}

void PointIndex::Restore(int item) {
    const Place place = FPlaces.at(item);
    if (std::exchange(FPresent[place.Slot], true)) return;
    // Above a node that keeps its lowest item, nothing changes.
    for (int node = place.Leaf; node >= 0 && item < FNodes[node].FirstItem; node = FNodes[node].Parent) {
        FNodes[node].FirstItem = item;
    }
}

void PointIndex::Update(int node) {
    Node& leaf = FNodes[node];
    leaf.FirstItem = LowestInLeaf(leaf);
    for (int parent = leaf.Parent; parent >= 0; parent = FNodes[parent].Parent) {
        const int first = std::min(FNodes[parent + 1].FirstItem, FNodes[FNodes[parent].SecondChild].FirstItem);
        if (first == std::exchange(FNodes[parent].FirstItem, first)) return;
    }
}

std::optional<int> PointIndex::Nearest(TNodeSimple point, TNodeSimple weights) const {
    Search search{point, weights};
    if (!FNodes.empty()) Descend(0, WeightedBoxDistance(FNodes[0].Box, point, weights), search);
    if (search.Best.second < 0) return std::nullopt;
    return search.Best.second;
}

void PointIndex::Descend(int node, double boxDistance, Search& search) const {
    const Node& here = FNodes[node];
    if (here.FirstItem == kNoItem || !(std::pair(boxDistance, here.FirstItem) < search.Best)) return;
    if (here.SecondChild == 0) {
        for (int slot = here.Begin; slot < here.End; ++slot) {
            if (FPresent[slot])
                search.Best = std::min(search.Best, std::pair(search.DistanceTo(FPoints[slot]), FItems[slot]));
        }
        return;
    }

    // The more promising child first, so that the other is mostly passed over.
    const int first = node + 1, second = here.SecondChild;
    const double toFirst = WeightedBoxDistance(FNodes[first].Box, search.Point, search.Weights);
    const double toSecond = WeightedBoxDistance(FNodes[second].Box, search.Point, search.Weights);
    if (std::pair(toSecond, FNodes[second].FirstItem) < std::pair(toFirst, FNodes[first].FirstItem)) {
        Descend(second, toSecond, search);
        Descend(first, toFirst, search);
    } else {
        Descend(first, toFirst, search);
        Descend(second, toSecond, search);
    }
}

}  // namespace kelo::route
