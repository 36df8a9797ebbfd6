// The cassette tool: the flat blank of a folded facade cassette.
#pragma once

namespace kelo::cassette {

void RunCassetteTool();

}  // namespace kelo::cassette
