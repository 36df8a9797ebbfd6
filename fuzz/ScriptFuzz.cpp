// Any script gives shapes or a message, and rewriting it keeps its options and its name and is done after the first
// time.
#include <cstdlib>

#include "Target.h"
#include "platform/Text.h"
#include "tools/paths/scripts/Calculator.h"
#include "tools/paths/scripts/ScriptBuilder.h"
#include "tools/paths/scripts/ScriptLimits.h"

namespace kelo::fuzz {

using namespace scripts;

std::vector<std::string> Seeds() {
    return {JoinLines(ExampleScript()),
            "<circle>\n0,r,r*2\n<option>\nname=r\ncaption=\"a=b\"\nvalue=1,5\n<path>\n1,1,1\n0,1,2,3,r,5,1\n<end>"};
}

void Run(std::string_view input) try {
    const Lines script = SplitLines(input);
    const Options options = ParseScriptOptions(script);
    const Lines rewritten = RewriteScript(script, options);
    if (ParseScriptOptions(rewritten) != options || DisplayName(rewritten) != DisplayName(script)) std::abort();
    if (RewriteScript(rewritten, options) != rewritten) std::abort();

    // As the dialog does before it builds.
    RequireWorkableScript(script);
    TKeloShapes shapes;
    BuildShapesFromScript(script, options, 25.4, shapes);
    BuildTableLayout(script, options, 1, {DefaultTableRow(options)});
} catch (const ECalc&) {
}

}  // namespace kelo::fuzz
