// The route optimizer on jobs of tens of thousands of paths.
#include <chrono>

#include "Limits.h"
#include "Scenes.h"
#include "tools/paths/route/PlainRoute.h"
#include "tools/paths/route/RoutePreview.h"

namespace kelo::bench {
namespace {

using namespace route;

constexpr int kLargeJob = 20000;

std::uint32_t Milliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TKeloShapes Scene(int count) {
    return ShapesOf(ScatteredPaths(count));
}

// For options that leave the paths as they are.
Work Ordering(int count, const RouteParameters& params) {
    return [shapes = Scene(count), params]() mutable {
        benchmark::DoNotOptimize(OptimizeRoute(shapes, {}, params, Milliseconds));
    };
}

Work PlainOrdering() {
    return [shapes = Scene(kLargeJob)]() mutable { benchmark::DoNotOptimize(PlainRoute(shapes, {}, {}).Order()); };
}

const RatioLimit kAgainstScan("Route of 20000 paths", 0.1, {"index", [] { return Ordering(kLargeJob, {}); }},
                              {"plain scan", PlainOrdering});

const GrowthLimit kPlain("Route", 2000, 20, [](int count) { return Ordering(count, {}); });

// Its passes walk again only where the order changes, so that ten times the sheet costs little more than ten times.
const GrowthLimit kNearest("Route, nearest with the improvement pass", 10000, 12,
                           [](int count) { return Ordering(count, {.RouteBestDirection = SearchDirection::Nearest}); });

const GrowthLimit kInsideOutside("Route, inside - outside", 2000, 20,
                                 [](int count) { return Ordering(count, {.RouteSequence = Sequence::InsideOutside}); });

// The ordering restarts the paths, so each run begins with the fresh copy that Apply makes.
const GrowthLimit kNearestNodes("Route, nearest start nodes", 2000, 20, [](int count) {
    return [job = RouteJob(Scene(count))]() mutable {
        job.Apply({.RouteChangeFirstPoint = FirstPoint::Nearest}, Milliseconds);
    };
});

const AmountLimit kMemory("Route of 20000 paths: megabytes, from opening to placing", 300, [] {
    RouteJob job(Scene(kLargeJob));
    RoutePreview shown = BuildRoutePreview(job);
    for (const Sequence sequence : {Sequence::InsideOutside, Sequence::ChildParent}) {
        job.Apply({.RouteSequence = sequence,
                   .RouteChangeFirstPoint = FirstPoint::Nearest,
                   .RouteChangeCurveDirection = CurveDirection::CwCcw},
                  Milliseconds);
        shown = BuildRoutePreview(job);
    }
    benchmark::DoNotOptimize(job.TakeResult());
    return PeakMegabytes();
});

const AmountLimit kRepaints("Route of 20000 paths: steps of the progress bar", 101, [] {
    int steps = 0;
    RouteJob(Scene(kLargeJob)).Apply({}, Milliseconds, [&](int) { ++steps; });
    return steps;
});

// It may use ten seconds, and then finishes its pass.
const AmountLimit kImprovement("Route of 20000 paths: seconds with the improvement pass", 11, [] {
    const Work order = Ordering(kLargeJob, {.RouteBestDirection = SearchDirection::Nearest});
    const std::uint32_t started = Milliseconds();
    order();
    return (Milliseconds() - started) / 1000.0;
});

}  // namespace
}  // namespace kelo::bench
