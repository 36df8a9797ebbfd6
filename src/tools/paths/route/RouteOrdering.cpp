/*
 * Turns the working shapes into a cutting order, given as a list of shape indices. OptimizeRoute
 * first writes search keys into the paths' TagFloat if the order is to follow drawn strokes,
 * because the walk built next chooses by them. The walk yields the basic order and may alter start
 * nodes and directions in the shapes themselves. Improvement, sorting into bands and reversal then
 * work on the index list in that sequence, each taking the result of the one before.
 */
#include "tools/paths/route/RouteOrdering.h"

#include <algorithm>
#include <limits>

#include "tools/paths/route/RoutePaths.h"

namespace kelo::route {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
// A kilometre of the narrowest bands. Whatever lies beyond shares one.
constexpr std::size_t kMostBands = 1'000'000;

// How far along the strokes the path is first crossed.
std::optional<double> FirstCrossing(const TKeloOnePath& path, const TKeloShapes& strokes) {
    std::optional<double> first;
    double before = 0;
    for (const TKeloOneShape& shape : strokes.Shapes()) {
        const TKeloOnePath& stroke = shape.Curve.Path(0);
        for (const TNodeSimple crossing : path.GetIntersections(stroke)) {
            // Offsets run on from stroke to stroke: a crossing 5 along the second stroke, after a
            // first of length 20, counts as 25. Without a crossing the result stays empty, which
            // is distinct from a crossing at 0.
            first = std::min(first.value_or(kLargest), before + stroke.GetNearestPoint(crossing).Offset);
        }
        before += stroke.Length();
    }
    return first;
}

// How far along the strokes they come nearest to one of the path's nodes.
double NearestApproach(const TKeloOnePath& path, const TKeloShapes& strokes) {
    double place = 0, least = kLargest;
    for (const TKeloOneSegment& segment : path.Segments()) {
        double before = 0;
        for (const TKeloOneShape& shape : strokes.Shapes()) {
            const TKeloOnePath& stroke = shape.Curve.Path(0);
            // The strict comparison keeps the earlier place when two are equally near.
            if (const NearestPoint nearest = stroke.GetNearestPoint(segment.StartNode); nearest.Distance < least) {
                least = nearest.Distance;
                place = before + nearest.Offset;
            }
            before += stroke.Length();
        }
    }
    return place;
}

void SetSearchKeys(TKeloShapes& shapes, const TKeloShapes& strokes) {
    for (TKeloOneShape& shape : shapes.Shapes()) {
        for (TKeloOnePath& path : shape.Curve.Paths()) {
            const std::optional<double> crossing = FirstCrossing(path, strokes);
            // The distance to the strokes is not kept, so crossing paths and merely near ones are
            // ranked on one scale.
            path.TagFloat = crossing ? *crossing : NearestApproach(path, strokes);
        }
    }
}

// Moving single shapes about would break any other rule.
bool IsPlainNearestWalk(const RouteParameters& params) {
    return params.RouteProcessUnit == ProcessUnit::EachPath && params.RouteBestDirection == SearchDirection::Nearest &&
           params.RouteSequence == Sequence::NoSorting && params.RouteChangeFirstPoint == FirstPoint::Unchanged &&
           params.RouteChangeCurveDirection == CurveDirection::Unchanged;
}

// A shape belongs to the band in which its box begins. Within a band the order stays.
void SortIntoBlocks(std::vector<int>& order, TKeloShapes& shapes, const RouteParameters& params) {
    shapes.ApproximateShapes();
    const auto side = params.RouteBlockOrientation == BlockOrientation::Vertical ? &TRectDbl::Bottom : &TRectDbl::Left;
    std::vector<double> edges{shapes.BoundBox().*side + params.RouteBlockHeight};
    std::vector<std::ptrdiff_t> band;
    for (const TKeloOneShape& shape : shapes.Shapes()) {
        const double begin = shape.BoundBox().*side;
        // An edge belongs to the band after it. With a first box at 0 and a height of 500, a shape
        // at 500 adds the edge 1000 and gets band 1; one at 1200 gets band 2. The limit on edges
        // also ends the loop when the height is 0.
        while (edges.back() <= begin && edges.size() < kMostBands) {
            edges.push_back(edges.back() + params.RouteBlockHeight);
        }
        band.push_back(std::ranges::upper_bound(edges, begin) - edges.begin());
    }
    // The sort has to be stable, since the order within a band is the one the walk found.
    std::ranges::stable_sort(order, {}, [&](int shape) { return band[shape]; });
}

}  // namespace

std::vector<int> OptimizeRoute(TKeloShapes& shapes, const TKeloShapes& searchPath, const RouteParameters& params,
                               const Clock& clock, const Progress& progress) {
    const bool followsSearchPath = params.RouteBestDirection == SearchDirection::SearchPath;
    if (followsSearchPath) SetSearchKeys(shapes, searchPath);

    // Without strokes every key would be 0 and say nothing, so the walk then goes by distance.
    RouteWalk walk(shapes, params, CornerOf(shapes.BoundBox(), params.RouteOrigin),
                   followsSearchPath && searchPath.ShapeCount() > 0, progress);
    walk.WalkInSequence();
    std::vector<int> order = walk.Order();

    if (order.size() > 2 && IsPlainNearestWalk(params)) ImproveRoute(order, shapes, params, clock, walk);
    if (params.RouteBlockEnable) SortIntoBlocks(order, shapes, params);
    // Comes last so that the bands run backwards too. Only the indices are turned round; the paths
    // keep their directions.
    if (params.RouteReverse) std::ranges::reverse(order);
    return order;
}

}  // namespace kelo::route
