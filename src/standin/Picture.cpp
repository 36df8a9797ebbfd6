/*
 * Copies a window's pixels out of its top-level window and writes them as a PNG through GDI+. In
 * memory the pixels are TColor values; only the bitmap calls see blue first, so Of and Save each
 * swap once.
 */
#include "standin/Picture.h"

#include <gdiplus.h>

#include <algorithm>
#include <stdexcept>

namespace kelo::standin {
namespace {

// Between our colours and the order of a bitmap's bytes, either way.
void SwapRedAndBlue(std::vector<TColor>& pixels) {
    for (TColor& pixel : pixels) pixel = Rgb(BlueOf(pixel), GreenOf(pixel), RedOf(pixel));
}

}  // namespace

Picture Picture::Of(HWND window) {
    const HWND root = GetAncestor(window, GA_ROOT);
    // Paints what is still pending, or the copy would show stale contents.
    RedrawWindow(root, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT frame, area;
    GetWindowRect(root, &frame);
    area = frame;
    if (window != root) {
        GetClientRect(window, &area);
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    }
    Picture picture{area.right - area.left, area.bottom - area.top, {}};
    picture.Pixels.resize(picture.Width * picture.Height);

    const HDC source = GetWindowDC(root), copy = CreateCompatibleDC(source);
    const HBITMAP bitmap = CreateCompatibleBitmap(source, picture.Width, picture.Height);
    const HGDIOBJ before = SelectObject(copy, bitmap);
    // The source DC starts at the corner of the frame, so the screen position of area is taken
    // relative to it.
    BitBlt(copy, 0, 0, picture.Width, picture.Height, source, area.left - frame.left, area.top - frame.top, SRCCOPY);
    // GetDIBits needs a bitmap that is not selected into a DC.
    SelectObject(copy, before);
    // The negative height asks for rows from the top down.
    BITMAPINFO format{{sizeof(BITMAPINFOHEADER), picture.Width, -picture.Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    GetDIBits(copy, bitmap, 0, picture.Height, picture.Pixels.data(), &format, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(root, source);
    SwapRedAndBlue(picture.Pixels);
    return picture;
}

int Picture::Count(TColor color) const {
    return std::ranges::count(Pixels, color);
}

void Picture::Save(const std::string& pngFile) const {
    constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    std::vector<TColor> bytes = Pixels;
    SwapRedAndBlue(bytes);
    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    // The Bitmap works on bytes without copying them, and as a temporary it is gone before
    // GdiplusShutdown, as GDI+ requires.
    const Gdiplus::Status status =
        Gdiplus::Bitmap(Width, Height, 4 * Width, PixelFormat32bppRGB, reinterpret_cast<BYTE*>(bytes.data()))
            .Save(Widen(pngFile).c_str(), &kPngEncoder, nullptr);
    Gdiplus::GdiplusShutdown(token);
    if (status != Gdiplus::Ok) throw std::runtime_error("Cannot write " + pngFile);
}

}  // namespace kelo::standin
