// The edge-roll tool on long lines of lettering: from the selection to the finished strips.
#include "Limits.h"
#include "tools/strips/edge_roll/EdgeRoll2021M1.h"
#include "tools/strips/edge_roll/EdgeRoll2021M3.h"
#include "tools/strips/edge_roll/Nodes.h"

namespace kelo::bench {
namespace {

using namespace edge_roll;

// A letter D, 300 mm high, with a round hole.
TKeloOneShape Letter(double left) {
    // Two quarter arcs of radius 150 around (80, 150) make the bowl, and ClosePath supplies the
    // straight left side from (0, 300) back to (0, 0).
    TKeloOnePath outline;
    outline.AddSegment(LineSegment({0, 0}, {80, 0}));
    outline.AddSegment(ArcSegment({80, 0}, {230, 150}, 90_deg));
    outline.AddSegment(ArcSegment({230, 150}, {80, 300}, 90_deg));
    outline.AddSegment(LineSegment({80, 300}, {0, 300}));
    outline.ClosePath();
    TKeloOneShape letter;
    letter.AddPath(outline);
    // The hole spans 50 to 170 across and 90 to 210 up, so it lies wholly inside the outline.
    letter.Curve.AddPathCircle({110, 150}, 60);
    letter.Move({left, 0});
    return letter;
}

// Wraps one builder in a goal that compares 20 letters with 200. The builder is a plain function
// pointer, so the lambdas passed here must capture nothing.
GrowthLimit OnLetters(const std::string& method, void (*build)(TEdgeRollVars&)) {
    return GrowthLimit("Edge roll, " + method, 20, 15, [build](int count) {
        TKeloShapes letters;
        // A letter is 230 wide, so a pitch of 250 leaves a gap of 20 and neighbours never touch.
        for (int i = 0; i < count; ++i) letters.AddShape(Letter(250 * i));
        return [letters, build] {
            // Each run starts from new variables, because the preparation and the builder both
            // take them by reference and may change them. The captured letters are only copied
            // from, so they stay fit for the next run. Copying and preparing are part of the
            // measured time.
            TEdgeRollVars vars;
            vars.SelectionShapes = letters;
            vars.MinAngle = 30;
            PrepareEdgeRollShapes(vars);
            build(vars);
            benchmark::DoNotOptimize(vars);
        };
    });
}

const GrowthLimit kSmooth = OnLetters("smooth edge", [](TEdgeRollVars& vars) {
    vars.M1Params = {.MaterialWidth = 4,
                     .MaterialBendKerf = 0.5,
                     .BendingRadius = 4,
                     .BendingRadius2 = 4,
                     .Depth = 90,
                     .UseEdgeMaxLength = true,
                     .EdgeMaxLength = 400,
                     .FixFace = true,
                     .UseToolsD = true,
                     .ToolCuttingD = 3,
                     .ToolMillingD = 3};
    BuildEdgeRollM1(vars, false);
});

// Uses the same builder as the smooth edge, but with its flag set and with parameters that come
// from SharpEdgeParams.
const GrowthLimit kSharp = OnLetters("sharp edge", [](TEdgeRollVars& vars) {
    vars.M1Params = SharpEdgeParams(90, 4, 0.5, Extension::Advanced);
    BuildEdgeRollM1(vars, true);
});

// Asks for flanges and legends on both sides, so that the measurement includes the work for each.
const GrowthLimit kThin = OnLetters("without thickness", [](TEdgeRollVars& vars) {
    vars.M3Params = {.Depth = 90,
                     .FlangeDirection = FlangeSide::Both,
                     .FlangeDepth = 20,
                     .FlangeTolerance = 1,
                     .Legend = LegendPlace::Both};
    BuildEdgeRollM3(vars);
});

}  // namespace
}  // namespace kelo::bench
