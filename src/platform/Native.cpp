#include "platform/Native.h"

#include <commctrl.h>

#include <set>

namespace kelo::native {

namespace {

constexpr WORD kLibraryManifest = 2;

HANDLE themeContext = nullptr;
std::set<std::wstring> ownClasses;

HANDLE CreateThemeContext() {
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.hModule = Module();
    request.lpResourceName = MAKEINTRESOURCEW(kLibraryManifest);
    return CreateActCtxW(&request);
}

}  // namespace

HINSTANCE Module() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&themeContext), &module);
    return module;
}

ThemeScope::ThemeScope() {
    const bool first = !themeContext;
    if (first) themeContext = CreateThemeContext();
    FActive = themeContext != INVALID_HANDLE_VALUE && ActivateActCtx(themeContext, &FCookie);
    if (first) {
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
    }
}

ThemeScope::~ThemeScope() {
    if (FActive) DeactivateActCtx(0, FCookie);
}

std::wstring OwnWindowClass(const std::string& name) {
    const auto [entry, isNew] = ownClasses.insert(Widen("Kelo." + name));
    if (isNew) {
        WNDCLASSW windowClass{};
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = Module();
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = entry->c_str();
        RegisterClassW(&windowClass);
    }
    return *entry;
}

void ReleaseWindowClasses() {
    for (const std::wstring& name : ownClasses) UnregisterClassW(name.c_str(), Module());
    ownClasses.clear();
    if (themeContext && themeContext != INVALID_HANDLE_VALUE) ReleaseActCtx(themeContext);
    themeContext = nullptr;
}

}  // namespace kelo::native
