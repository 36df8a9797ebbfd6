// The hot-wire tool: joins the selected contours, pick by pick, into cuts that the wire can run without being lifted.
#pragma once

namespace kelo::hot_wire {

void RunHotWireTool();

}  // namespace kelo::hot_wire
