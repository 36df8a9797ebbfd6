// The plug-in's DLL, loaded from beside the program as any host would load it.
#pragma once

#include <cstdint>

#include "platform/Win32.h"

namespace kelo::standin {

constexpr wchar_t kPluginFile[] = L"KeloVOZU2026_CNC.dll";
constexpr int kPanelTool = 8;

class Plugin {
public:
    Plugin();  // Throws std::runtime_error.
    ~Plugin() { FreeLibrary(FModule); }
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    void Run(int tool) const { FEntry(tool, 0); }

private:
    HMODULE FModule;
    void (*FEntry)(std::int32_t, std::int32_t);
};

}  // namespace kelo::standin
