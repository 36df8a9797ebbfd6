// The script tool: parametric shapes from text files.
#pragma once

namespace kelo::scripts {

void RunScriptsTool();

}  // namespace kelo::scripts
