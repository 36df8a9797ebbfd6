/*
 * Builds a balanced binary tree over boxes and answers overlap and nearest queries by skipping
 * whole subtrees. The nodes lie in one vector, parents before children, each with the union of the
 * boxes below it and the lowest item still present there. After construction the shape and the
 * boxes stay fixed: taking an item out or putting it back only rewrites lowest items on the way
 * from its leaf towards the root.
 */
#include "geometry/BoxIndex.h"

#include <limits>
#include <utility>

namespace kelo {
namespace {

// The largest int, so that std::min in an inner node yields it only when both children are empty.
constexpr int kNoItem = std::numeric_limits<int>::max();
constexpr int kNoParent = -1;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

struct BoxIndex::Entry {
    TNodeSimple Center;
    int Item;
};

struct BoxIndex::Search {
    TNodeSimple Point, Weights;
    const Measure& Distance;
    // Distance and item. Starting below every item keeps one at an infinite distance from winning.
    std::pair<double, int> Best{kInfinity, -1};

    double DistanceTo(const TRectDbl& box) const { return WeightedBoxDistance(box, Point, Weights); }
};

BoxIndex::BoxIndex(std::span<const TRectDbl> boxes) : FLeafOfItem(boxes.size()) {
    if (boxes.empty()) return;
    std::vector<Entry> entries;
    entries.reserve(boxes.size());
    for (const TRectDbl& box : boxes) {
        // A NaN cannot be sorted.
        entries.push_back({IsFinite(box.Center()) ? box.Center() : TNodeSimple{}, static_cast<int>(entries.size())});
    }
    FNodes.reserve(2 * boxes.size());
    Build(entries, boxes, kNoParent);
}

// Returns the index of the subtree's root. `entries` must not be empty. Halving by count gives
// both children at least one entry (3 split into 1 and 2) and keeps the depth logarithmic even
// when all centres coincide.
int BoxIndex::Build(std::span<Entry> entries, std::span<const TRectDbl> boxes, int parent) {
    const int node = static_cast<int>(FNodes.size());
    if (entries.size() == 1) {
        const int item = entries[0].Item;
        FNodes.push_back({boxes[item], parent, 0, item});
        return FLeafOfItem[item] = node;
    }

    TRectDbl spread = kEmptyBox;
    for (const Entry& entry : entries) spread.Include(entry.Center);
    const auto axis = spread.Width() > spread.Height() ? &TNodeSimple::X : &TNodeSimple::Y;
    const std::size_t half = entries.size() / 2;
    std::nth_element(entries.begin(), entries.begin() + half, entries.end(),
                     [axis](const Entry& a, const Entry& b) { return a.Center.*axis < b.Center.*axis; });

    // Pushed before its children, so that the first child lands at node + 1, where the queries and
    // SetLeaf look for it.
    FNodes.push_back({kEmptyBox, parent, 0, kNoItem});
    const int first = Build(entries.first(half), boxes, node);
    const int second = Build(entries.subspan(half), boxes, node);
    FNodes[node].SecondChild = second;
    FNodes[node].Box.Include(FNodes[first].Box);
    FNodes[node].Box.Include(FNodes[second].Box);
    FNodes[node].FirstItem = std::min(FNodes[first].FirstItem, FNodes[second].FirstItem);
    return node;
}

void BoxIndex::Remove(int item) {
    SetLeaf(item, kNoItem);
}

void BoxIndex::Restore(int item) {
    SetLeaf(item, item);
}

// Throws std::out_of_range for an item outside the list; repeating a call changes nothing. With
// items 2 and 5 under one node, removing 5 leaves the lowest item at 2, and the climb ends there.
void BoxIndex::SetLeaf(int item, int firstItem) {
    Node& leaf = FNodes[FLeafOfItem.at(item)];
    leaf.FirstItem = firstItem;
    for (int node = leaf.Parent; node != kNoParent; node = FNodes[node].Parent) {
        const int first = std::min(FNodes[node + 1].FirstItem, FNodes[FNodes[node].SecondChild].FirstItem);
        // Above a node that keeps its lowest item, nothing changes.
        if (first == std::exchange(FNodes[node].FirstItem, first)) return;
    }
}

void BoxIndex::ForEachOverlapping(const TRectDbl& box, const Visitor& visit) const {
    if (!FNodes.empty()) VisitOverlapping(0, box, visit);
}

void BoxIndex::ForEachContaining(TNodeSimple point, const Visitor& visit) const {
    ForEachOverlapping(BoxBetween(point, point), visit);
}

void BoxIndex::VisitOverlapping(int node, const TRectDbl& box, const Visitor& visit) const {
    const Node& here = FNodes[node];
    if (here.FirstItem == kNoItem || !BoxesOverlap(here.Box, box)) return;
    // Node 0 is the root and never a child, so 0 can mark a leaf.
    if (here.SecondChild == 0) return visit(here.FirstItem);
    VisitOverlapping(node + 1, box, visit);
    VisitOverlapping(here.SecondChild, box, visit);
}

std::optional<int> BoxIndex::Nearest(TNodeSimple point, TNodeSimple weights, const Measure& distance) const {
    Search search{point, weights, distance};
    if (!FNodes.empty()) Descend(0, search.DistanceTo(FNodes[0].Box), search);
    if (search.Best.second < 0) return std::nullopt;
    return search.Best.second;
}

void BoxIndex::Descend(int node, double boxDistance, Search& search) const {
    const Node& here = FNodes[node];
    // Box distance and lowest item together bound every item below. With (5, 3) as best, a subtree
    // at distance 5 is entered if its lowest item is 2 and skipped if it is 4.
    if (here.FirstItem == kNoItem || !(std::pair(boxDistance, here.FirstItem) < search.Best)) return;
    if (here.SecondChild == 0) {
        const double distance = search.Distance ? search.Distance(here.FirstItem) : boxDistance;
        search.Best = std::min(search.Best, std::pair(distance, here.FirstItem));
        return;
    }

    const auto promise = [&](int child) {
        return std::pair(search.DistanceTo(FNodes[child].Box), FNodes[child].FirstItem);
    };
    std::pair nearer(promise(node + 1), node + 1), farther(promise(here.SecondChild), here.SecondChild);
    if (farther < nearer) std::swap(nearer, farther);
    // Going to the nearer child first can lower the best, which the farther one is then tested
    // against on entry.
    Descend(nearer.second, nearer.first.first, search);
    Descend(farther.second, farther.first.first, search);
}

}  // namespace kelo
