#include "tools/paths/route/RouteOrdering.h"

#include <algorithm>
#include <limits>

#include "tools/paths/route/RoutePaths.h"

namespace kelo::route {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr std::uint32_t kImprovementMilliseconds = 10'000;
constexpr int kMostMisses = 10;
// A kilometre of the narrowest bands. Whatever lies beyond shares one.
constexpr std::size_t kMostBands = 1'000'000;

// How far along the strokes the path is first crossed.
std::optional<double> FirstCrossing(const TKeloOnePath& path, const TKeloShapes& strokes) {
    std::optional<double> first;
    double before = 0;
    for (const TKeloOneShape& shape : strokes.Shapes()) {
        const TKeloOnePath& stroke = shape.Curve.Path(0);
        for (const TNodeSimple crossing : path.GetIntersections(stroke)) {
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

struct Gaps {
    double Total = 0, Largest = 0;
    int AfterLargest = 0;  // a position in the order
};

Gaps MeasureGaps(const TKeloShapes& shapes, std::span<const int> order, bool useCenter) {
    Gaps gaps;
    for (int position = 1; position < std::ssize(order); ++position) {
        const double gap = PointDistance(EndPoint(shapes.Shape(order[position - 1]), useCenter),
                                         StartPoint(shapes.Shape(order[position]), useCenter));
        gaps.Total += gap;
        if (gap > gaps.Largest) {
            gaps.Largest = gap;
            gaps.AfterLargest = position;
        }
    }
    return gaps;
}

// The earlier position from which the shape after the largest gap could have been taken along.
std::optional<int> BetterPredecessor(const TKeloShapes& shapes, std::span<const int> order, const Gaps& gaps,
                                     bool useCenter) {
    const TNodeSimple straggler = EndPoint(shapes.Shape(order[gaps.AfterLargest]), useCenter);
    std::optional<int> nearest;
    double least = gaps.Largest;
    for (int position = 0; position < gaps.AfterLargest; ++position) {
        const double distance = PointDistance(straggler, StartPoint(shapes.Shape(order[position]), useCenter));
        if (distance < least) {
            least = distance;
            nearest = position;
        }
    }
    return nearest;
}

// Keeps the order up to `last`, and walks the other shapes anew from there.
void WalkOnFrom(int last, std::vector<int>& order, TKeloShapes& shapes, const RouteParameters& params) {
    const std::span rest = std::span(order).subspan(last + 1);
    std::ranges::sort(rest);
    RouteWalk walk(shapes, params, EndPoint(shapes.Shape(order[last]), params.RouteUseCenter));
    walk.WalkThrough(rest);
    std::ranges::copy(walk.Order(), rest.begin());
}

TNodeSimpleArr StartPoints(const TKeloShapes& shapes) {
    TNodeSimpleArr points;
    for (const TKeloOneShape& shape : shapes.Shapes()) points.push_back(StartPoint(shape));
    return points;
}

// An order is short only with its open paths running as they did then; the trials after it turn many round.
void RestoreDirections(TKeloShapes& paths, const TNodeSimpleArr& startPoints) {
    for (std::size_t index = 0; index < startPoints.size(); ++index) {
        TKeloOnePath& path = paths.Shape(index).Curve.Path(0);
        if (path.StartNode() != startPoints[index]) path.ReverseDirection();
    }
}

// A greedy walk leaves shapes behind and has to come back for them. Each pass takes the worst of those along earlier.
void Improve(std::vector<int>& order, TKeloShapes& shapes, const RouteParameters& params, const Clock& clock) {
    std::vector<int> candidate = order;
    TNodeSimpleArr startPoints = StartPoints(shapes);
    double best = kLargest;
    const std::uint32_t started = clock();
    for (int misses = 0; clock() - started <= kImprovementMilliseconds && misses <= kMostMisses;) {
        ++misses;
        const Gaps gaps = MeasureGaps(shapes, candidate, params.RouteUseCenter);
        if (gaps.Total < best) {
            best = gaps.Total;
            order = candidate;
            startPoints = StartPoints(shapes);
            misses = 0;
        }
        const std::optional<int> predecessor = BetterPredecessor(shapes, candidate, gaps, params.RouteUseCenter);
        if (!predecessor) break;
        std::swap(candidate[*predecessor + 1], candidate[gaps.AfterLargest]);
        WalkOnFrom(*predecessor + 1, candidate, shapes, params);
    }
    RestoreDirections(shapes, startPoints);
}

// A shape belongs to the band in which its box begins. Within a band the order stays.
void SortIntoBlocks(std::vector<int>& order, TKeloShapes& shapes, const RouteParameters& params) {
    shapes.ApproximateShapes();
    const auto side = params.RouteBlockOrientation == BlockOrientation::Vertical ? &TRectDbl::Bottom : &TRectDbl::Left;
    std::vector<double> edges{shapes.BoundBox().*side + params.RouteBlockHeight};
    std::vector<std::ptrdiff_t> band;
    for (const TKeloOneShape& shape : shapes.Shapes()) {
        const double begin = shape.BoundBox().*side;
        while (edges.back() <= begin && edges.size() < kMostBands) {
            edges.push_back(edges.back() + params.RouteBlockHeight);
        }
        band.push_back(std::ranges::upper_bound(edges, begin) - edges.begin());
    }
    std::ranges::stable_sort(order, {}, [&](int shape) { return band[shape]; });
}

}  // namespace

std::vector<int> OptimizeRoute(TKeloShapes& shapes, const TKeloShapes& searchPath, const RouteParameters& params,
                               const Clock& clock, const Progress& progress) {
    const bool followsSearchPath = params.RouteBestDirection == SearchDirection::SearchPath;
    if (followsSearchPath) SetSearchKeys(shapes, searchPath);

    RouteWalk walk(shapes, params, CornerOf(shapes.BoundBox(), params.RouteOrigin),
                   followsSearchPath && searchPath.ShapeCount() > 0, progress);
    walk.WalkInSequence();
    std::vector<int> order = walk.Order();

    if (order.size() > 2 && IsPlainNearestWalk(params)) Improve(order, shapes, params, clock);
    if (params.RouteBlockEnable) SortIntoBlocks(order, shapes, params);
    if (params.RouteReverse) std::ranges::reverse(order);
    return order;
}

}  // namespace kelo::route
