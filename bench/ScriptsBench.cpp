#include "Limits.h"
#include "tools/paths/scripts/ScriptBuilder.h"

namespace kelo::bench {
namespace {

const GrowthLimit kTable("Script table", 1000, 15, [](int copies) {
    return [script = scripts::ExampleScript(), row = "100\t" + std::to_string(copies)] {
        benchmark::DoNotOptimize(scripts::BuildTableLayout(script, scripts::ParseScriptOptions(script), 1, {row}));
    };
});

}  // namespace
}  // namespace kelo::bench
