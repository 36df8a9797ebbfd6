// A search tree over a fixed list of boxes: which of them lie at a place, and which is nearest. Items are known by
// their position in that list, and can be taken out and put back. Every operation costs about log n.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "geometry/Box.h"

namespace kelo {

class BoxIndex {
public:
    using Visitor = std::function<void(int item)>;
    using Measure = std::function<double(int item)>;

    explicit BoxIndex(std::span<const TRectDbl> boxes);

    void Remove(int item);
    void Restore(int item);

    // Edges included, in no particular order.
    void ForEachOverlapping(const TRectDbl& box, const Visitor& visit) const;
    void ForEachContaining(TNodeSimple point, const Visitor& visit) const;

    // The item at the smallest distance, and of several the first: what a scan of the list would find. Each axis's
    // share of a distance is multiplied by its weight. An item is as far as its box (BoxBetween(p, p) indexes a point)
    // unless `distance` tells better: that may give more than the box does, never less, or infinity to pass over it.
    std::optional<int> Nearest(TNodeSimple point, TNodeSimple weights = {1, 1}, const Measure& distance = {}) const;

private:
    // A node's first child follows it directly.
    struct Node {
        TRectDbl Box;
        int Parent = 0;
        int SecondChild = 0;  // 0 in a leaf, which holds one item
        int FirstItem = 0;    // the lowest item below that is not removed
    };
    struct Entry;
    struct Search;

    int Build(std::span<Entry> entries, std::span<const TRectDbl> boxes, int parent);
    void SetLeaf(int item, int firstItem);
    void VisitOverlapping(int node, const TRectDbl& box, const Visitor& visit) const;
    void Descend(int node, double boxDistance, Search& search) const;

    std::vector<Node> FNodes;
    std::vector<int> FLeafOfItem;
};

}  // namespace kelo
