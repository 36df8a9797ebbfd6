#include "tools/paths/route/ShapePool.h"

#include <algorithm>
#include <limits>

namespace kelo::route {

ShapePool::ShapePool(const TKeloShapes& shapes, const std::vector<bool>& free, std::span<const int> members,
                     const SearchRules& rules)
    : FShapes(shapes), FFree(free), FRules(rules) {
    std::ranges::copy_if(members, std::back_inserter(FMembers), [&](int shape) { return free[shape]; });
    if (rules.ByKey) {
        SortByKey();
    } else if (FMembers.size() > 1) {
        IndexEntries();
    }
}

// In the order in which ties are broken.
template <class Visit>
void ShapePool::ForEachEntry(int shape, const Visit& visit) const {
    const TKeloOneShape& whole = FShapes.Shape(shape);
    if (FRules.UseCenter) return visit(whole.BoundBox().Center(), ShapeEntry{shape});

    const int first = FRules.ByKey ? PathWithLeastKey(shape) : 0;
    const int end = FRules.AnyNode && !FRules.ByKey ? whole.Curve.PathCount() : first + 1;
    for (int index = first; index < end; ++index) {
        const TKeloOnePath& path = whole.Curve.Path(index);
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
    std::ranges::sort(keyed);
    std::ranges::transform(keyed, FMembers.begin(), &std::pair<double, int>::second);
}

void ShapePool::IndexEntries() {
    std::vector<TRectDbl> points;
    for (const int shape : FMembers) {
        ForEachEntry(shape, [&](TNodeSimple point, const ShapeEntry& entry) {
            points.push_back(BoxBetween(point, point));
            FEntries.push_back(entry);
        });
    }
    FIndex.emplace(points);
}

std::optional<ShapeEntry> ShapePool::Nearest(TNodeSimple from) {
    while (FFirstFree < FMembers.size() && !FFree[FMembers[FFirstFree]]) ++FFirstFree;
    if (FFirstFree == FMembers.size()) return std::nullopt;
    if (const std::optional<ShapeEntry> entry = NearestIndexed(from)) return entry;
    // The member with the least key, or the only one. It also stands in where no distance is finite.
    return NearestEntry(FMembers[FFirstFree], from);
}

std::optional<ShapeEntry> ShapePool::NearestIndexed(TNodeSimple from) {
    if (!FIndex) return std::nullopt;
    const auto taken = [this](int entry) { return !FFree[FEntries[entry].Shape]; };
    // Shapes are also taken through other pools, so each leaves the index only when a search has met it.
    do {
        if (FLastFound && taken(*FLastFound)) RemoveShapeOf(*FLastFound);
        FLastFound = FIndex->Nearest(from, FRules.Weights);
        if (!FLastFound) return std::nullopt;
    } while (taken(*FLastFound));
    return FEntries[*FLastFound];
}

void ShapePool::RemoveShapeOf(int entry) {
    const int shape = FEntries[entry].Shape;
    while (entry > 0 && FEntries[entry - 1].Shape == shape) --entry;
    for (; entry < std::ssize(FEntries) && FEntries[entry].Shape == shape; ++entry) FIndex->Remove(entry);
}

ShapeEntry ShapePool::NearestEntry(int shape, TNodeSimple from) const {
    ShapeEntry nearest{shape};
    double least = std::numeric_limits<double>::max();
    ForEachEntry(shape, [&](TNodeSimple point, const ShapeEntry& entry) {
        const TNodeSimple step{FRules.Weights.X * (from.X - point.X), FRules.Weights.Y * (from.Y - point.Y)};
        if (const double distance = PointDistance({}, step); distance < least) {
            least = distance;
            nearest = entry;
        }
    });
    return nearest;
}

}  // namespace kelo::route
