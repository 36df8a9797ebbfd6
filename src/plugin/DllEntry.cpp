// The library's one export, and its end.
#include <windows.h>

#include "platform/Dialogs.h"
#include "plugin/Kelo.h"

extern "C" void Kelo_CNC(std::int32_t tool, std::int32_t reserved) {
    kelo::ShowingErrors([&] { kelo::KeloEntry(tool, reserved); });
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsEnding) {
    if (reason == DLL_PROCESS_DETACH && !processIsEnding) kelo::ShutDownLibrary();
    return TRUE;
}
