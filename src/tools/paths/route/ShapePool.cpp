/*
 * Answers repeated searches for the free shape that costs least to reach from a point, and turns
 * its path to begin there. The constructor keeps the members that are free and, unless the least
 * key decides, puts their entry points into an index. Nearest asks that index, drops a shape taken
 * elsewhere when it meets one, and asks again. The index and the direct scan of one shape
 * enumerate entries through the same method, so both break ties alike. The caller marks a shape as
 * taken in the shared list of free shapes; until then a search can find it again.
 */
#include "tools/paths/route/ShapePool.h"

#include <algorithm>
#include <limits>

#include "shapes/Contours.h"

namespace kelo::route {

ShapePool::ShapePool(const TKeloShapes& shapes, const std::vector<bool>& free, std::span<const int> members,
                     const SearchRules& rules)
    : FShapes(shapes), FFree(free), FRules(rules) {
    // Filtering keeps the ascending order, on which the binary search in MemberIndex rests.
    std::ranges::copy_if(members, std::back_inserter(FMembers), [&](int shape) { return free[shape]; });
    if (rules.ByKey) {
        SortByKey();
    } else if (FMembers.size() > 1) {
        // A single member needs no index: Nearest scans its entries directly.
        IndexEntries();
    }
}

// In the order in which ties are broken.
template <class Visit>
void ShapePool::ForEachEntry(int shape, const Visit& visit) const {
    const TKeloOneShape& whole = FShapes.Shape(shape);
    // The centre stands for the whole shape, so its entry keeps path 0 and node 0 forwards, and
    // EnterAt leaves the path alone.
    if (FRules.UseCenter) return visit(whole.BoundBox().Center(), ShapeEntry{shape});

    const int first = FRules.ByKey ? PathWithLeastKey(shape) : 0;
    const int end = FRules.AnyNode && !FRules.ByKey ? whole.Curve.PathCount() : first + 1;
    for (int index = first; index < end; ++index) {
        const TKeloOnePath& path = whole.Curve.Path(index);
        // A closed path of 4 segments offers nodes 0 to 3 under AnyNode. An open one offers its
        // start, and with EitherEnd also its end as a reversed entry.
        const int nodes = FRules.AnyNode && path.Closed() ? path.SegmentCount() : 1;
        for (int node = 0; node < nodes; ++node) visit(path.Segment(node).StartNode, ShapeEntry{shape, index, node});
        if (FRules.EitherEnd && !path.Closed()) visit(path.EndNode(), ShapeEntry{shape, index, 0, true});
    }
}

int ShapePool::PathWithLeastKey(int shape) const {
    if (!FRules.AnyNode) return 0;
    const auto paths = FShapes.Shape(shape).Curve.Paths();
    return static_cast<int>(std::ranges::min_element(paths, {}, &TKeloOnePath::TagFloat) - paths.begin());
}

void ShapePool::SortByKey() {
    std::vector<std::pair<double, int>> keyed;
    for (const int shape : FMembers) {
        keyed.emplace_back(FShapes.Shape(shape).Curve.Path(PathWithLeastKey(shape)).TagFloat, shape);
    }
    // Pairs compare by key and then by shape number, so of equal keys the lower shape comes first.
    // The first free member is then the answer, with no index.
    std::ranges::sort(keyed);
    std::ranges::transform(keyed, FMembers.begin(), &std::pair<double, int>::second);
}

// Points and entries grow in step, so the number by which the index knows a point is also its
// place in FEntries. Members with 1, 4 and 2 entries give the first entries 0, 1, 5 and 7; the
// extra 7 ends the last member's run.
void ShapePool::IndexEntries() {
    TNodeSimpleArr points;
    for (const int shape : FMembers) {
        FFirstEntries.push_back(static_cast<int>(FEntries.size()));
        ForEachEntry(shape, [&](TNodeSimple point, const ShapeEntry& entry) {
            points.push_back(point);
            FEntries.push_back(entry);
        });
    }
    FFirstEntries.push_back(static_cast<int>(FEntries.size()));
    FOut.assign(FMembers.size(), false);
    FIdentity =
        FEntries.size() == FMembers.size() && FMembers.front() == 0 && FMembers.back() == std::ssize(FMembers) - 1;
    if (std::ranges::all_of(points, [](TNodeSimple point) { return IsFinite(point); })) {
        FIndex.emplace(points);
    } else {
        std::vector<TRectDbl> boxes;
        for (const TNodeSimple point : points) boxes.push_back(BoxBetween(point, point));
        FBoxes.emplace(boxes);
    }
}

void ShapePool::RemoveEntry(int entry) {
    FIndex ? FIndex->Remove(entry) : FBoxes->Remove(entry);
}

void ShapePool::RestoreEntry(int entry) {
    FIndex ? FIndex->Restore(entry) : FBoxes->Restore(entry);
}

// FFirstFree moves forwards here and back in Return, so taken members at the front are not passed
// over again in later searches.
std::optional<ShapeEntry> ShapePool::Nearest(TNodeSimple from) {
    while (FFirstFree < FMembers.size() && !FFree[FMembers[FFirstFree]]) ++FFirstFree;
    if (FFirstFree == FMembers.size()) return std::nullopt;
    if (const std::optional<ShapeEntry> entry = NearestIndexed(from)) {
        // The index knows both ends of an open path, but not which of them is its start now.
        return FRules.EitherEnd ? NearestEntry(entry->Shape, from) : *entry;
    }
    // The member with the least key, or the only one. It also stands in where no distance is finite.
    return NearestEntry(FMembers[FFirstFree], from);
}

std::optional<ShapeEntry> ShapePool::NearestIndexed(TNodeSimple from) {
    if (!FIndex && !FBoxes) return std::nullopt;
    const auto shapeOf = [this](int entry) { return FIdentity ? entry : FEntries[entry].Shape; };
    const auto taken = [&](int entry) { return !FFree[shapeOf(entry)]; };
    // Shapes are also taken through other pools, so each leaves the index only when a search has met it, unless the
    // walk that took it says so.
    do {
        // The shape found last has usually been taken since. Its entries go before the search,
        // which would otherwise meet it first again if the walk stayed nearby.
        if (FLastFound && taken(*FLastFound)) RemoveShape(shapeOf(*FLastFound));
        FLastFound = FIndex ? FIndex->Nearest(from, FRules.Weights) : FBoxes->Nearest(from, FRules.Weights);
        if (!FLastFound) return std::nullopt;
    } while (taken(*FLastFound));
    return FIdentity ? ShapeEntry{*FLastFound} : FEntries[*FLastFound];
}

void ShapePool::Leave(int shape) {
    if (FIndex || FBoxes) RemoveShape(shape);
}

void ShapePool::Return(int shape) {
    const int member = MemberIndex(shape);
    // Without this a search would start behind the returned member: with FFirstFree at 5 and
    // member 2 back, it must start at 2.
    FFirstFree = std::min(FFirstFree, static_cast<std::size_t>(member));
    if (!FIndex && !FBoxes) return;
    // A member that was taken but never met by a search still has its entries in the index, so
    // there is nothing to restore.
    if (!FOut[member]) return;
    FOut[member] = false;
    for (int entry = FirstEntry(member); entry < FirstEntry(member + 1); ++entry) RestoreEntry(entry);
}

int ShapePool::FirstEntry(int member) const {
    return FIdentity ? member : FFirstEntries[member];
}

int ShapePool::MemberIndex(int shape) const {
    if (FIdentity) return shape;
    // A pool of all shapes has each at its own index.
    if (shape < std::ssize(FMembers) && FMembers[shape] == shape) return shape;
    return static_cast<int>(std::ranges::lower_bound(FMembers, shape) - FMembers.begin());
}

void ShapePool::RemoveShape(int shape) {
    const int member = MemberIndex(shape);
    // Leave and a later search may both report the same shape; the flag keeps its entries from
    // being removed twice.
    if (FOut[member]) return;
    FOut[member] = true;
    for (int entry = FirstEntry(member); entry < FirstEntry(member + 1); ++entry) RemoveEntry(entry);
}

// The strict comparison keeps the first of equal entries. If no distance is finite, none wins and
// the shape's first path is entered at its start.
ShapeEntry ShapePool::NearestEntry(int shape, TNodeSimple from) const {
    ShapeEntry nearest{shape};
    double least = std::numeric_limits<double>::max();
    ForEachEntry(shape, [&](TNodeSimple point, const ShapeEntry& entry) {
        if (const double distance = WeightedDistance(from, point, FRules.Weights); distance < least) {
            least = distance;
            nearest = entry;
        }
    });
    return nearest;
}

bool EnterAt(TKeloShapes& shapes, const ShapeEntry& entry) {
    if (!entry.Reversed && entry.Node == 0) return false;
    TKeloOnePath& path = shapes.Shape(entry.Shape).Curve.Path(entry.Path);
    // A reversed entry has node 0, so turning the path round is enough and no restart is needed.
    entry.Reversed ? path.ReverseDirection() : RestartClosedPath(path, entry.Node);
    path.TagFloat = 0;
    return true;
}

}  // namespace kelo::route
