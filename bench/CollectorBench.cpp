// The divide and fillet tools on large artwork, from the collected nodes to what is sent to the host.
#include "Limits.h"
#include "host/Records.h"
#include "tools/paths/divide/Division.h"
#include "tools/paths/fillet/FilletCorners.h"

namespace kelo::bench {
namespace {

using namespace records;

// One compound path: a plate with rows of holes, in each of which lies a washer.
const GrowthLimit kDivide("Dividing a compound path", 1500, 20, [](int contours) {
    const int columns = static_cast<int>(std::sqrt(contours / 3)) + 1;
    TSbpDataArr subpaths{Square(-20, -20, 30 * columns + 20)};
    for (int i = 0; i < contours / 3; ++i) {
        const TNodeSimple centre{30.0 * (i % columns), 30.0 * (i / columns)};
        for (const double radius : {12, 8, 4}) subpaths.push_back(Circle(centre, radius));
    }
    return [data = Prepared({subpaths})]() mutable {
        PrepareShapeData(data, 5, 0.001);
        benchmark::DoNotOptimize(divide::DivideItem(data.Shape[0]));
    };
});

const GrowthLimit kFillet("Filleting a saw blade", 1000, 20, [](int corners) {
    TNodeSimpleArr teeth;
    for (int i = 0; i < corners; ++i) teeth.push_back({10.0 * i, 10.0 * (i % 2)});
    return [blade = PreparedItem({Polyline(teeth)}).Sbp[0]] {
        benchmark::DoNotOptimize(fillet::FilletSubpath(blade, {.Radius = 2, .Threshold = 0.26, .Factor = 3}));
    };
});

}  // namespace
}  // namespace kelo::bench
