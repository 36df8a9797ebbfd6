// What a window shows, as pixels that can be examined or saved.
#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Win32.h"

namespace kelo::standin {

struct Picture {
    int Width = 0, Height = 0;
    std::vector<TColor> Pixels;  // Row by row from the top.

    // A top-level window with its frame, a control's client area. Call it on the window's thread.
    static Picture Of(HWND window);

    TColor At(int x, int y) const { return Pixels.at(y * Width + x); }
    int Count(TColor color) const;
    void Save(const std::string& pngFile) const;  // Throws std::runtime_error.
    bool operator==(const Picture&) const = default;
};

}  // namespace kelo::standin
