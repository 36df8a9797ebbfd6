/*
 * Measures how script tables, path scripts and long formulas scale, and how soon oversized scripts
 * are turned away. PathOfPoints makes input of any length, and Read takes it through the steps
 * that both the growth goal and the refusal goals share. SecondsToRefuse turns the expected
 * exception into a time.
 */
#include <chrono>
#include <cmath>

#include "Limits.h"
#include "platform/Text.h"
#include "tools/paths/scripts/ScriptBuilder.h"
#include "tools/paths/scripts/ScriptLimits.h"

namespace kelo::bench {
namespace {

// The size enters as text in the row's second column, so the table keeps a single row while the
// copies grow from 1000 to 10000.
const GrowthLimit kTable("Script table", 1000, 15, [](int copies) {
    return [script = scripts::ExampleScript(), row = "100\t" + std::to_string(copies)] {
        benchmark::DoNotOptimize(scripts::BuildTableLayout(script, scripts::ParseScriptOptions(script), 1, {row}));
    };
});

std::string PathOfPoints(int count) {
    std::string script = "<option>\nname=s\nvalue=2\n<path>\n";
    // Points fill rows of 1000: number 2345 becomes "345*s,2". The factor s makes each line look
    // up the option as well as calculate.
    for (int i = 0; i < count; ++i) script += std::to_string(i % 1000) + "*s," + std::to_string(i / 1000) + "\n";
    return script + "<end>\n";
}

// As the dialog reads a script: measured, then its options and its shapes.
void Read(const std::string& text) {
    const scripts::Lines script = SplitLines(text);
    // Comes before the parsing, so a script refused here costs no more than the split and this
    // check.
    scripts::RequireWorkableScript(script);
    TKeloShapes shapes;
    scripts::BuildShapesFromScript(script, scripts::ParseScriptOptions(script), 1, shapes);
    benchmark::DoNotOptimize(shapes);
}

const GrowthLimit kReading("Script: reading a path", 4000, 20,
                           [](int points) { return [text = PathOfPoints(points)] { Read(text); }; });

const GrowthLimit kSum("Calculator: a long sum", 100'000, 20, [](int terms) {
    std::string sum = "1";
    // Starts at 1 because the first term is already there: three terms give "1+1+1".
    for (int i = 1; i < terms; ++i) sum += "+1";
    return [sum] { benchmark::DoNotOptimize(scripts::NewCalculator(sum).Evaluate()); };
});

// Ten megabytes in one row, and in short rows: each is refused, within a second or two on any machine.
double SecondsToRefuse(const std::string& text) {
    const auto start = std::chrono::steady_clock::now();
    try {
        Read(text);
    } catch (const scripts::EScriptLimit&) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // A script that was accepted counts as infinitely slow and misses its goal. Exceptions of
    // other types are not caught.
    return HUGE_VAL;
}

const AmountLimit kLongRow("Script of 10 MB in one row: seconds to refuse it", 2, [] {
    // The last row is left open: the sum becomes its first coordinate, and ",0" completes the
    // point.
    std::string sum = "<path>\n0,0\n1";
    while (sum.size() < 10'000'000) sum += "+1";
    return SecondsToRefuse(sum + ",0\n<end>\n");
});

// Most rows have ten characters, such as "345*s,678" and its line break, so a million of them come
// to about 10 MB.
const AmountLimit kManyRows("Script of 10 MB in short rows: seconds to refuse it", 2,
                            [] { return SecondsToRefuse(PathOfPoints(1'000'000)); });

}  // namespace
}  // namespace kelo::bench
