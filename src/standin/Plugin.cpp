/*
 * Loads the plug-in's DLL and finds its entry point, or throws.
 */
#include "standin/Plugin.h"

#include <stdexcept>

namespace kelo::standin {

Plugin::Plugin()
    : FModule(
          LoadLibraryExW(kPluginFile, nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32)) {
    if (!FModule) throw std::runtime_error("Cannot load " + Narrow(kPluginFile));
    FEntry = reinterpret_cast<decltype(FEntry)>(reinterpret_cast<void*>(GetProcAddress(FModule, "Kelo_CNC")));
    if (FEntry) return;
    // The destructor does not run when the constructor throws, so the module is freed here.
    FreeLibrary(FModule);
    throw std::runtime_error(Narrow(kPluginFile) + " does not export Kelo_CNC");
}

}  // namespace kelo::standin
