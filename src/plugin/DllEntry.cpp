// The library's one export, and its end.
#include <windows.h>

#include "platform/Dialogs.h"
#include "plugin/Kelo.h"

// The C++ runtime that is linked into the library keeps a reserve for throwing when memory runs out. It is taken
// when the library loads and is not given back unless asked, so every load and unload would leave it in the host.
namespace __gnu_cxx {
void __freeres();
}

extern "C" void Kelo_CNC(std::int32_t tool, std::int32_t reserved) {
    kelo::ShowingErrors([&] { kelo::KeloEntry(tool, reserved); });
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsEnding) {
    if (reason == DLL_PROCESS_DETACH && !processIsEnding) {
        kelo::ShutDownLibrary();
        __gnu_cxx::__freeres();
    }
    return TRUE;
}
