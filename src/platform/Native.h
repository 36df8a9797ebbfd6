// What the source files of this layer share among themselves. No other layer includes it.
#pragma once

#include "platform/Graphics.h"
#include "platform/Win32.h"

namespace kelo::native {

// The DLL, or the program that this layer is linked into.
HINSTANCE Module();

// While one lives, new windows get the themed controls of our own manifest, whatever the host's says.
class ThemeScope {
public:
    ThemeScope();
    ~ThemeScope();
    ThemeScope(const ThemeScope&) = delete;

private:
    ULONG_PTR FCookie = 0;
    bool FActive = false;
};

// Registers "Kelo.<name>" on first use and gives that class name.
std::wstring OwnWindowClass(const std::string& name);
void ReleaseWindowClasses();

// Owned by a cache that lasts until ReleaseGraphics.
HFONT FontHandle(const TFont& font);
void ReleaseGraphics();

inline TRect FromRect(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

inline RECT ToRect(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Right(), rect.Bottom()};
}

// SendMessage without the casts.
template <class W = WPARAM, class L = LPARAM>
LRESULT Send(HWND window, UINT message, W wParam = 0, L lParam = 0) {
    return SendMessageW(window, message, (WPARAM)wParam, (LPARAM)lParam);
}

}  // namespace kelo::native
