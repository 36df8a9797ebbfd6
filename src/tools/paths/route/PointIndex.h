// A search tree over a fixed list of finite points, for the walk's thousands of nearest searches. It finds what a
// BoxIndex of the same points finds, but keeps the points in small runs in the tree's own order, so that a search in a
// large drawing reads a few neighbouring runs instead of a leaf for each point scattered through memory.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "geometry/Box.h"

namespace kelo::route {

class PointIndex {
public:
    explicit PointIndex(std::span<const TNodeSimple> points);

    void Remove(int item);
    void Restore(int item);

    // The item at the smallest weighted distance, and of several the lowest. An infinite distance never wins.
    std::optional<int> Nearest(TNodeSimple point, TNodeSimple weights) const;

private:
    // A node's first child follows it directly.
    struct Node {
        TRectDbl Box;
        int Parent = -1;
        int SecondChild = 0;     // 0 in a leaf
        int FirstItem = 0;       // the lowest item below that is not removed
        int Begin = 0, End = 0;  // of a leaf, in the slots
    };
    struct Slot {
        TNodeSimple Point;
        int Item = 0;
    };
    struct Search;

    int Build(std::span<Slot> slots, int begin, int parent);
    int LowestInLeaf(const Node& leaf) const;
    void Update(int node);
    void Descend(int node, double boxDistance, Search& search) const;

    std::vector<Node> FNodes;
    // By slot, in the order of the leaves.
    std::vector<TNodeSimple> FPoints;
    std::vector<int> FItems;
    std::vector<char> FPresent;
    // By item, together since they are wanted together.
    struct Place {
        int Slot = 0, Leaf = 0;
    };
    std::vector<Place> FPlaces;
};

}  // namespace kelo::route
