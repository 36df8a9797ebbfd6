// The shape model on jobs of tens of thousands of paths.
#include "Limits.h"
#include "Scenes.h"

namespace kelo::bench {
namespace {

const GrowthLimit kParents("CalculateParentCount", 2000, 20, [](int count) {
    return [shapes = ShapesOf(ScatteredPaths(count))]() mutable { shapes.CalculateParentCount(); };
});

const GrowthLimit kNesting("ApproximateCurve", 2000, 20, [](int count) {
    TKeloOneCurve curve;
    for (const TKeloOnePath& path : ScatteredPaths(count)) curve.AddPath(path);
    return [curve]() mutable { curve.ApproximateCurve(); };
});

const GrowthLimit kBuilding("Building a set shape by shape", 2000, 20, [](int count) {
    return [paths = ScatteredPaths(count)] { benchmark::DoNotOptimize(ShapesOf(paths)); };
});

}  // namespace
}  // namespace kelo::bench
