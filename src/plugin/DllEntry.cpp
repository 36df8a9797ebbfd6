// The library's one export, and its end.
#include <pthread.h>
#include <windows.h>

#include <utility>

#include "platform/Dialogs.h"
#include "plugin/Kelo.h"

// The C++ runtime that is linked into the library keeps a reserve for throwing when memory runs out. It is taken
// when the library loads and is not given back unless asked, so every load and unload would leave it in the host.
namespace __gnu_cxx {
void __freeres();
}

namespace {

// The threads library that is linked in keeps a record of each thread that runs our code, holding two handles, in a
// thread-local slot of its own, and frees the record when the thread ends. The host's thread outlives the library,
// so the record and the slot would stay behind at every unload: the slot is learnt at the first call and both are
// given back at the end, as the thread's end would give them back.
bool threadSlotKnown = false;
DWORD threadSlot = TLS_OUT_OF_INDEXES;

void LearnThreadSlot() {
    if (std::exchange(threadSlotKnown, true)) return;
    const DWORD next = TlsAlloc();
    if (next == TLS_OUT_OF_INDEXES) return;
    TlsFree(next);
    pthread_self();  // Takes the slot, unless the library had one already, and fills it for this thread.
    if (TlsGetValue(next)) threadSlot = next;
}

void EndThreadRecord(HINSTANCE module) {
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_TLS];
    if (directory.Size == 0) return;
    const auto* tls = reinterpret_cast<const IMAGE_TLS_DIRECTORY*>(base + directory.VirtualAddress);
    for (auto* callback = reinterpret_cast<const PIMAGE_TLS_CALLBACK*>(tls->AddressOfCallBacks); callback && *callback;
         ++callback) {
        (*callback)(module, DLL_THREAD_DETACH, nullptr);
    }
    // Only once this thread's record is gone; freeing the slot clears it in every other thread.
    if (threadSlot != TLS_OUT_OF_INDEXES && !TlsGetValue(threadSlot)) TlsFree(threadSlot);
}

}  // namespace

extern "C" void Kelo_CNC(std::int32_t tool, std::int32_t reserved) {
    LearnThreadSlot();
    kelo::ShowingErrors([&] { kelo::KeloEntry(tool, reserved); });
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* processIsEnding) {
    if (reason == DLL_PROCESS_DETACH && !processIsEnding) {
        kelo::ShutDownLibrary();
        EndThreadRecord(module);
        __gnu_cxx::__freeres();
    }
    return TRUE;
}
