// The cassette's preview follows the dialog, so a build must fit into one screen frame.
#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "Limits.h"
#include "tools/cassette/Methods.h"

namespace kelo::bench {
namespace {

using namespace cassette;

// About one frame at 60 per second.
constexpr double kFrameSeconds = 0.016;

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Burns CPU time instead of sleeping, because the goals compare CPU time and a sleeping baseline
// would cost next to nothing.
void SpendOneFrame() {
    const double end = CpuSeconds() + kFrameSeconds;
    while (CpuSeconds() < end) continue;
}

TCustomShape Polygon(int corners) {
    TNodeSimpleArr nodes;
    // The loop runs one step past the last corner, and i % corners brings it back to the first
    // angle: with 12 corners, i = 12 gives angle 0 again, so the outline ends exactly where it
    // began. The distance grows with the count, which keeps each side near 314 units long.
    for (int i = 0; i <= corners; ++i) nodes.push_back(Step({}, 50.0 * corners, 2 * kPi * (i % corners) / corners));
    TKeloOneShape shape;
    shape.Curve.AddPolyLineFromNodesArray(nodes);
    TKeloShapes outline;
    outline.AddShape(shape);
    TCustomShape custom;
    custom.Take(outline);
    return custom;
}

Work BuildWithEverything(int method, int corners = 12) {
    CassetteParams p;
    p.Method = method;
    p.D1Locks = p.D2Locks = p.AddLegend = true;
    p.DOE = kTwoHoles;
    p.WMethod = kUpperAndLowerWallMounts;
    p.NMethod = kRoundStudNotches;
    p.WLY1 = p.WRY1 = p.NLY1 = p.NRY1 = 150;
    p.NLY3E = p.NLY4E = p.NRY3E = p.NRY4E = p.N2PE = p.N2PEH = p.N2PH = true;
    p.CustomThirdPass = 20;
    return [p, custom = Polygon(corners)]() mutable {
        // A refusal throws, since a build that gave up early would otherwise pass for a fast one.
        const TReport refused = [](const auto& sentences) { throw std::runtime_error(sentences[0]); };
        benchmark::DoNotOptimize(BuildCassette(ReadParameters(p, true, refused), custom, refused));
    };
}

// Tries every method ten times and returns the work of the slowest. The seconds are pushed in
// method order, so the position of the maximum is the method number. This happens during setup,
// outside the timed loop.
Work SlowestMethod() {
    std::vector<double> seconds;
    for (int method = 0; method < kMethodCount; ++method) {
        const Work build = BuildWithEverything(method);
        const double start = CpuSeconds();
        for (int i = 0; i < 10; ++i) build();
        seconds.push_back(CpuSeconds() - start);
    }
    return BuildWithEverything(static_cast<int>(std::ranges::max_element(seconds) - seconds.begin()));
}

// With limit 1 the slowest build may cost no more CPU time than the frame: 12 ms against 16 ms
// gives 0.75 and passes.
const RatioLimit kFrame("Cassette", 1, {"slowest method", SlowestMethod}, {"one frame", [] { return SpendOneFrame; }});

const GrowthLimit kEdges("Cassette on a custom outline", 200, 20,
                         [](int corners) { return BuildWithEverything(kCustomShape, corners); });

}  // namespace
}  // namespace kelo::bench
