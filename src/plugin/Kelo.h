// The entry and the tool dispatcher.
#pragma once

#include <cstdint>

namespace kelo {

enum ToolNumber : std::int32_t {
    kToolPanel = 8,
    kToolDivide = 15,
    kToolFillet = 18,
    kToolCassette = 24,
    kToolEdgeRoll = 32,
    kToolHotWire = 51,
    kToolRoute = 52,
    kToolFingerBox = 53,
    kToolFingerShapes = 54,
    kToolScripts = 59,
};

// Opens the panel for kToolPanel and runs the tool of any other number. The first call starts the library.
void KeloEntry(std::int32_t tool, std::int32_t reserved);

// A number without a tool, kToolPanel included, opens the About box. Afterwards the update check runs if it is due.
void RunTool(std::int32_t tool, std::int32_t reserved);

// For FreeLibrary; at the end of the process nothing may be touched.
void ShutDownLibrary();

}  // namespace kelo
