/*
 * Records the paths a user clicks, in order, and turns them into a route. PickAt looks for a free
 * path near the click, may widen it to a whole family of nested contours, and moves the result
 * from ManualFree to ManualOrder. Route then puts the paths still free behind the picked ones.
 * ManualFree is indexed like the shapes, so it needs a flag for each path.
 */
#include "tools/paths/route/ManualPicks.h"

#include <algorithm>

#include "tools/paths/route/Nesting.h"
#include "tools/paths/route/RoutePaths.h"

namespace kelo::route {
namespace {

std::optional<int> TouchedPath(const TKeloShapes& paths, const std::vector<bool>& free, TNodeSimple point,
                               double radius) {
    for (int index = 0; index < paths.ShapeCount(); ++index) {
        const TKeloOnePath& path = paths.Shape(index).Curve.Path(0);
        // The box test spares most paths the costlier distance. The first path within the radius
        // wins, even if a later one is nearer.
        if (free[index] && BoundBoxesOverlap(path.BoundBox(), BoxBetween(point, point), radius) &&
            path.DistanceToPoint(point) < radius) {
            return index;
        }
    }
    return std::nullopt;
}

int OutermostAround(int path, const Nesting& nesting, const std::vector<bool>& free) {
    // Contours that cross may hold each other's first node, so the climb is bounded.
    for (std::size_t step = 0; step < free.size(); ++step) {
        std::vector<int> around = nesting.Containers(path);
        std::erase_if(around, [&](int other) { return !free[other]; });
        if (around.empty()) break;
        // Goes on from the lowest-numbered free container until there is none, which with proper
        // nesting is the outermost contour.
        path = std::ranges::min(around);
    }
    return path;
}

// The outermost free contour around the touched one and every free path inside it, level by level.
std::vector<int> FamilyOf(int touched, const TKeloShapes& paths, const std::vector<bool>& free) {
    const Nesting nesting(paths);
    const int root = OutermostAround(touched, nesting, free);
    const TKeloOnePath& outline = paths.Shape(root).Curve.Path(0);

    std::vector<int> family{root};
    std::vector<bool> isMember(free.size());
    isMember[root] = true;
    for (int index = 0; index < paths.ShapeCount(); ++index) {
        // Only the start point is tested, so a path that crosses the outline belongs to the family
        // if it starts inside.
        if (index == root || !free[index] || !outline.IsPointInsidePath(StartPoint(paths.Shape(index)))) continue;
        family.push_back(index);
        isMember[index] = true;
    }

    std::vector<std::ptrdiff_t> level(free.size());
    for (const int member : std::span(family).subspan(1)) {
        // Counts containers within the family only. The root is skipped and keeps level 0, a hole
        // in it gets 1 and an island in that hole 2.
        level[member] = std::ranges::count_if(nesting.Containers(member), [&](int other) { return isMember[other]; });
    }
    // Stable, so paths of one level keep their index order.
    std::ranges::stable_sort(family, {}, [&](int member) { return level[member]; });
    return family;
}

}  // namespace

bool ManualPicks::PickAt(const TKeloShapes& paths, TNodeSimple point, double radius, Sequence sequence) {
    const std::optional<int> touched = TouchedPath(paths, ManualFree, point, radius);
    if (!touched) return false;
    // An open path cannot enclose others and is picked alone.
    const bool withFamily = KeepsFamilies(sequence) && paths.Shape(*touched).Curve.Path(0).Closed();
    std::vector<int> picked = withFamily ? FamilyOf(*touched, paths, ManualFree) : std::vector{*touched};
    // Reversed, the deepest level comes first and the outermost contour last.
    if (sequence == Sequence::ChildParent) std::ranges::reverse(picked);
    for (const int path : picked) {
        // No longer free, the path cannot be picked again or be appended a second time by Route.
        ManualFree[path] = false;
        ManualOrder.push_back(path);
    }
    return true;
}

std::vector<int> ManualPicks::Route() const {
    std::vector<int> route = ManualOrder;
    for (int path = 0; path < std::ssize(ManualFree); ++path) {
        if (ManualFree[path]) route.push_back(path);
    }
    return route;
}

}  // namespace kelo::route
