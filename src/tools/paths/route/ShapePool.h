// The search for the shape that is cut next, and for the place where its cut begins. It finds through an index what a
// scan of all shapes would find: of equal candidates the earlier shape, path and node, and forwards before backwards.
#pragma once

#include "geometry/BoxIndex.h"
#include "shapes/ShapesClass.h"
#include "tools/paths/route/PointIndex.h"

namespace kelo::route {

struct SearchRules {
    TNodeSimple Weights;  // what a step along each axis costs
    bool UseCenter = false;
    bool AnyNode = false;    // every path of a shape counts, and every node of a closed one
    bool EitherEnd = false;  // an open path may be entered at its end
    bool ByKey = false;      // the path with the least TagFloat wins, however far away it is
};

struct ShapeEntry {
    int Shape = 0, Path = 0, Node = 0;
    bool Reversed = false;
};

// What a step between the points costs under these weights, as the index measures it.
inline double WeightedDistance(TNodeSimple from, TNodeSimple to, TNodeSimple weights) {
    return PointDistance({}, {weights.X * (from.X - to.X), weights.Y * (from.Y - to.Y)});
}

// Some of the shapes to choose from: those of one colour, of one depth or of one parent.
class ShapePool {
public:
    // `members` ascend. The pool keeps looking at `shapes` and `free`; a shape stays as it is until it is taken,
    // and then returns only through Return.
    ShapePool(const TKeloShapes& shapes, const std::vector<bool>& free, std::span<const int> members,
              const SearchRules& rules);

    // Nothing when no member is free.
    std::optional<ShapeEntry> Nearest(TNodeSimple from);

    // For a pool that serves several walks over the same members. A search meets no member that has left, so a walk
    // that takes members by other means than the search should let them leave.
    void Leave(int shape);
    // Takes back a member that has become free again, whether it left or not. It may have been turned round meanwhile.
    void Return(int shape);

private:
    template <class Visit>
    void ForEachEntry(int shape, const Visit& visit) const;
    int PathWithLeastKey(int shape) const;
    void SortByKey();
    void IndexEntries();
    void RemoveEntry(int entry);
    void RestoreEntry(int entry);
    std::optional<ShapeEntry> NearestIndexed(TNodeSimple from);
    int MemberIndex(int shape) const;
    int FirstEntry(int member) const;  // of a member, or one past the last of all
    void RemoveShape(int shape);
    ShapeEntry NearestEntry(int shape, TNodeSimple from) const;

    const TKeloShapes& FShapes;
    const std::vector<bool>& FFree;
    const SearchRules FRules;
    std::vector<int> FMembers;
    std::size_t FFirstFree = 0;        // in FMembers
    std::vector<ShapeEntry> FEntries;  // of all members, in the order in which ties are broken
    // Of their points: in small runs where all are finite, else one box for each, which also passes over the others.
    std::optional<PointIndex> FIndex;
    std::optional<BoxIndex> FBoxes;
    std::optional<int> FLastFound;   // in FEntries
    std::vector<int> FFirstEntries;  // in FEntries, by member and one past the last
    std::vector<bool> FOut;          // by member: it has left the index
    // Of all shapes, each with one entry: shape, member and entry are one number, and need not be looked up in a large
    // drawing.
    bool FIdentity = false;
};

// Makes the path begin at the place that won. True when it changed.
bool EnterAt(TKeloShapes& shapes, const ShapeEntry& entry);

}  // namespace kelo::route
