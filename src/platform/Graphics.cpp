/*
 * Draws on one device context through two interfaces: shapes and images go through GDI+ by way of
 * a Surface made on demand, while text, plain fills, bitmap copies and rough curves use GDI. A GDI
 * call first goes through Device(), which destroys the Surface, and the next antialiased call
 * builds a new one. Canvas coordinates become pixels as origin plus scale times point, and
 * DrawPicture nests a second canvas with its own origin and scale. The font cache and the GDI+
 * token are shared by the whole process until ReleaseGraphics clears them.
 */
#include "platform/Graphics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "platform/Native.h"
#include "platform/Numbers.h"

// After windows.h, which they need.
#include <objidl.h>
#include <shlwapi.h>

#include <gdiplus.h>

namespace kelo {

namespace gp = Gdiplus;

namespace {

// GDI+ fails, or takes very long, on coordinates that lie far outside any screen.
constexpr double kFarthestPixel = 4e6;

ULONG_PTR gdiplusToken = 0, hookToken = 0;
gp::GdiplusStartupOutput gdiplusHooks;
// Keyed by height, bold, underline and monospace. The colour is left out because it belongs to the
// device context and not to the font.
std::map<std::tuple<int, bool, bool, bool>, HFONT> fonts;

// Without its background thread, which could not be ended under the loader lock.
void NeedGdiplus() {
    if (gdiplusToken) return;
    // With the background thread suppressed, GDI+ requires the caller to run the notification hook
    // after startup and the unhook before shutdown.
    const gp::GdiplusStartupInput input(nullptr, TRUE);
    if (gp::GdiplusStartup(&gdiplusToken, &input, &gdiplusHooks) == gp::Ok) gdiplusHooks.NotificationHook(&hookToken);
}

gp::Color Opaque(TColor color) {
    return {static_cast<BYTE>(RedOf(color)), static_cast<BYTE>(GreenOf(color)), static_cast<BYTE>(BlueOf(color))};
}

float Bounded(double value) {
    // NaN needs its own test, since clamp compares and would hand it back unchanged. A value of
    // 1e9 becomes 4e6, which a float still holds exactly.
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -kFarthestPixel, kFarthestPixel));
}

}  // namespace

// The cache owns the handle, so callers select it but must not delete it. When creation fails the
// entry stays null, and the next call tries again.
HFONT native::FontHandle(const TFont& font) {
    HFONT& handle = fonts[{font.Height, font.Bold, font.Underline, font.Monospace}];
    if (!handle) {
        // A negative height asks for the height of the characters without the internal leading.
        // Zero would mean a default size, hence the minimum of 1.
        handle = CreateFontW(-std::max(font.Height, 1), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, font.Underline,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             font.Monospace ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH,
                             font.Monospace ? L"Courier New" : L"Tahoma");
    }
    return handle;
}

// Objects of GDI+, such as the image in a TImage or the Surface of a canvas, must be gone before
// this runs, and no cached font may still be selected into a device.
void native::ReleaseGraphics() {
    for (const auto& [style, handle] : fonts) DeleteObject(handle);
    fonts.clear();
    if (!gdiplusToken) return;
    gdiplusHooks.NotificationUnhook(hookToken);
    // Setting the token back to 0 lets NeedGdiplus start the library again later.
    gp::GdiplusShutdown(std::exchange(gdiplusToken, 0));
}

TColor ColorOf(SystemColor color) {
    // In the order of the enumerators of SystemColor, which index this table.
    constexpr int kIndex[] = {COLOR_BTNFACE,  COLOR_BTNSHADOW, COLOR_WINDOW,       COLOR_WINDOWTEXT,
                              COLOR_GRAYTEXT, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT};
    return static_cast<TColor>(GetSysColor(kIndex[static_cast<int>(color)]));
}

TSize MeasureText(const std::string& text, const TFont& font, int wrapWidth) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, native::FontHandle(font));
    RECT rect{0, 0, std::max(wrapWidth, 0), 0};
    // An empty text is measured as a space, so that it still has the height of one line; its width
    // is returned as 0.
    DrawTextW(screen, Widen(text.empty() ? " " : text).c_str(), -1, &rect,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (wrapWidth > 0 ? DT_WORDBREAK | DT_EDITCONTROL : 0));
    // The cached font must not stay selected in a device that goes back to the system.
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {text.empty() ? 0 : rect.right, rect.bottom};
}

TImage::TImage(std::string_view bytes) {
    NeedGdiplus();
    IStream* const stream = SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
    if (!stream) return;
    // The decoder keeps its own reference to the stream.
    auto image = std::make_shared<gp::Image>(stream);
    stream->Release();
    // The pointer to void keeps the deleter of gp::Image, so the image is still destroyed
    // properly. If decoding fails, FImage stays empty, Size() gives the default and DrawImage
    // draws nothing.
    if (image->GetLastStatus() == gp::Ok) FImage = std::move(image);
}

TSize TImage::Size() const {
    auto* const image = static_cast<gp::Image*>(FImage.get());
    return image ? TSize{static_cast<int>(image->GetWidth()), static_cast<int>(image->GetHeight())} : TSize{};
}

// GDI+ on the canvas's device, with the canvas's scale and origin.
struct TCanvas::Surface {
    // Keeps a reference to the canvas and reads its scale and origin at each mapping, so
    // DrawPicture can set them after constructing the inner canvas.
    explicit Surface(const TCanvas& canvas) : Canvas(canvas), Graphics(canvas.FDevice) {
        Graphics.SetSmoothingMode(gp::SmoothingModeAntiAlias);
        Graphics.SetInterpolationMode(gp::InterpolationModeHighQualityBilinear);
    }

    gp::PointF Map(TCanvasPoint point) const {
        // With an origin of 10 and a scale of 1.5, a coordinate of 4 lands on 16.
        return {Bounded(Canvas.FOrigin.X + point.X * Canvas.FScale),
                Bounded(Canvas.FOrigin.Y + point.Y * Canvas.FScale)};
    }

    gp::RectF Map(const TCanvasBox& box) const {
        // Only the corner is moved by the origin; the extent is just scaled.
        return {Map(TCanvasPoint{box.Left, box.Top}),
                gp::SizeF(Bounded(box.Width * Canvas.FScale), Bounded(box.Height * Canvas.FScale))};
    }

    std::vector<gp::PointF> Map(std::span<const TCanvasPoint> points) const {
        std::vector<gp::PointF> mapped;
        mapped.reserve(points.size());
        for (const TCanvasPoint point : points) mapped.push_back(Map(point));
        return mapped;
    }

    // Returns the one shared pen, which the next call changes. Callers test for kNoColor first,
    // because Opaque would turn it into a real colour.
    const gp::Pen* Use(const TPen& pen) {
        Pen.SetColor(Opaque(pen.Color));
        // At least one pixel: a width of 1 at a scale of 0.5 stays 1 and does not fade away.
        Pen.SetWidth(Bounded(std::max(pen.Width * Canvas.FScale, 1.0)));
        Pen.SetDashStyle(pen.Dashed ? gp::DashStyleDash : gp::DashStyleSolid);
        Pen.SetLineJoin(gp::LineJoinRound);
        return &Pen;
    }

    const gp::Brush* Use(TColor fill) {
        Brush.SetColor(Opaque(fill));
        return &Brush;
    }

    const TCanvas& Canvas;
    gp::Graphics Graphics;
    gp::Pen Pen{gp::Color()};
    gp::SolidBrush Brush{gp::Color()};
};

TCanvas::TCanvas(HDC device, TSize size) : FDevice(device), FSize(size) {}

TCanvas::TCanvas(TBitmap& bitmap) : TCanvas(bitmap.FDevice, bitmap.FSize) {}

TCanvas::~TCanvas() = default;

// The reference is valid only until the next call of Device(), which destroys the Surface.
TCanvas::Surface& TCanvas::Antialiased() {
    NeedGdiplus();
    if (!FSurface) FSurface = std::make_unique<Surface>(*this);
    return *FSurface;
}

// GDI may use the device only while GDI+ does not hold it.
HDC TCanvas::Device() {
    // Destroying the Graphics object also flushes what it still has to draw, so GDI output that
    // follows lands on top of it.
    FSurface.reset();
    return FDevice;
}

// Works in real pixels and ignores scale and origin. The stock brush takes its colour from the
// device, so there is no brush to create or delete.
void TCanvas::Fill(const TRect& rect, TColor color) {
    const RECT area = native::ToRect(rect);
    SetDCBrushColor(Device(), color);
    FillRect(FDevice, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void TCanvas::Frame(const TRect& rect, TColor color) {
    const RECT area = native::ToRect(rect);
    SetDCBrushColor(Device(), color);
    FrameRect(FDevice, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void TCanvas::DrawBitmap(const TBitmap& bitmap, TPoint at) {
    BitBlt(Device(), at.X, at.Y, bitmap.FSize.Width, bitmap.FSize.Height, bitmap.FDevice, 0, 0, SRCCOPY);
}

void TCanvas::Line(TCanvasPoint from, TCanvasPoint to, const TPen& pen) {
    Polyline({from, to}, pen);
}

void TCanvas::Polyline(const std::vector<TCanvasPoint>& points, const TPen& pen) {
    Surface& surface = Antialiased();
    // The mapped vector is a temporary that lives until the end of the full expression, thus
    // through the DrawLines call.
    if (pen.Color != kNoColor) surface.Graphics.DrawLines(surface.Use(pen), surface.Map(points).data(), points.size());
}

void TCanvas::Polygon(const std::vector<TCanvasPoint>& points, TColor fill, const TPen& pen) {
    Surface& surface = Antialiased();
    const auto mapped = surface.Map(points);
    // The fill comes first so that the outline lies over its edge.
    if (fill != kNoColor) surface.Graphics.FillPolygon(surface.Use(fill), mapped.data(), mapped.size());
    if (pen.Color != kNoColor) surface.Graphics.DrawPolygon(surface.Use(pen), mapped.data(), mapped.size());
}

void TCanvas::Rectangle(const TCanvasBox& box, TColor fill, const TPen& pen) {
    const double right = box.Left + box.Width, bottom = box.Top + box.Height;
    Polygon({{box.Left, box.Top}, {right, box.Top}, {right, bottom}, {box.Left, bottom}}, fill, pen);
}

void TCanvas::Ellipse(const TCanvasBox& box, TColor fill, const TPen& pen) {
    Surface& surface = Antialiased();
    if (fill != kNoColor) surface.Graphics.FillEllipse(surface.Use(fill), surface.Map(box));
    if (pen.Color != kNoColor) surface.Graphics.DrawEllipse(surface.Use(pen), surface.Map(box));
}

void TCanvas::Circle(TCanvasPoint centre, double radius, TColor fill, const TPen& pen) {
    // A centre of (10, 10) and a radius of 3 give a box at (7, 7) that is 6 wide and 6 high.
    Ellipse({centre.X - radius, centre.Y - radius, 2 * radius, 2 * radius}, fill, pen);
}

void TCanvas::Beziers(std::span<const TCanvasPoint> points, const TPen& pen) {
    Surface& surface = Antialiased();
    if (pen.Color != kNoColor) {
        surface.Graphics.DrawBeziers(surface.Use(pen), surface.Map(points).data(), points.size());
    }
}

void TCanvas::RoughBeziers(std::span<const TCanvasPoint> points, TColor color) {
    std::vector<POINT> pixels;
    pixels.reserve(points.size());
    // Scale and origin are not applied. Bounding comes before rounding so that the result fits an
    // integer.
    for (const TCanvasPoint point : points) pixels.push_back({Round(Bounded(point.X)), Round(Bounded(point.Y))});
    const HGDIOBJ previous = SelectObject(Device(), GetStockObject(DC_PEN));
    SetDCPenColor(FDevice, color);
    PolyBezier(FDevice, pixels.data(), pixels.size());
    SelectObject(FDevice, previous);
}

void TCanvas::DrawImage(const TImage& image, const TCanvasBox& box) {
    Surface& surface = Antialiased();
    if (image.FImage) surface.Graphics.DrawImage(static_cast<gp::Image*>(image.FImage.get()), surface.Map(box));
}

void TCanvas::Text(TCanvasPoint at, const std::string& text, TAlignment alignment) {
    constexpr UINT kFormat[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    // The rectangle is a single point: without clipping, the text extends from it to the right, to
    // both sides or to the left, by the alignment.
    PutText({Round(Bounded(FOrigin.X + at.X * FScale)), Round(Bounded(FOrigin.Y + at.Y * FScale)), 0, 0}, text,
            DT_NOCLIP | DT_SINGLELINE | kFormat[static_cast<int>(alignment)]);
}

void TCanvas::TextWithin(const TRect& rect, const std::string& text, TextFit fit) {
    PutText(rect, text, DT_END_ELLIPSIS | (fit == TextFit::Wrap ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE));
}

// Takes the rectangle in real pixels but scales the font: a height of 11 at a scale of 2 gives 22.
// Saving and restoring the device undoes the font, background mode and text colour together.
void TCanvas::PutText(const TRect& rect, const std::string& text, unsigned format) {
    TFont scaled = Font;
    scaled.Height = Round(Font.Height * FScale);
    const int saved = SaveDC(Device());
    SelectObject(FDevice, native::FontHandle(scaled));
    SetBkMode(FDevice, TRANSPARENT);
    SetTextColor(FDevice, Font.Color == kNoColor ? ColorOf(SystemColor::Text) : Font.Color);
    RECT area = native::ToRect(rect);
    DrawTextW(FDevice, Widen(text).c_str(), -1, &area, DT_NOPREFIX | format);
    RestoreDC(FDevice, saved);
}

void TCanvas::DrawPicture(const TPicture& picture, const TRect& rect) {
    if (!picture.Draw) return;
    // Restores the clip region even if Draw throws. The inner canvas is declared later and so
    // destroyed earlier, which finishes its drawing while the clip still holds.
    struct Clip {
        HDC Device;
        int Saved = SaveDC(Device);
        ~Clip() { RestoreDC(Device, Saved); }
    } const clip{Device()};
    const auto pixel = [this](double origin, int at) { return Round(origin + FScale * at); };
    // Intersecting keeps a nested picture within the clip of the outer one.
    IntersectClipRect(FDevice, pixel(FOrigin.X, rect.Left), pixel(FOrigin.Y, rect.Top), pixel(FOrigin.X, rect.Right()),
                      pixel(FOrigin.Y, rect.Bottom()));
    TCanvas inner(FDevice, picture.Size);
    // The tighter side decides: a picture of 100 by 50 in a rectangle of 300 by 100 gets min(3, 2)
    // = 2, thus 200 by 100 with 50 free on the left and right.
    const double scale = std::min(1.0 * rect.Width / picture.Size.Width, 1.0 * rect.Height / picture.Size.Height);
    inner.FScale = FScale * scale;
    // Rounding down keeps the offset whole in the outer units: 50.5 becomes 50.
    inner.FOrigin = {FOrigin.X + FScale * std::floor(rect.Left + (rect.Width - picture.Size.Width * scale) / 2),
                     FOrigin.Y + FScale * std::floor(rect.Top + (rect.Height - picture.Size.Height * scale) / 2)};
    picture.Draw(inner);
}

TBitmap::TBitmap(TSize size) : FDevice(CreateCompatibleDC(nullptr)) {
    SetSize(size);
}

TBitmap::~TBitmap() {
    // A bitmap cannot be deleted while it is selected, so the original goes back in first, and
    // SelectObject returns the one to delete.
    if (FOriginal) DeleteObject(SelectObject(FDevice, FOriginal));
    DeleteDC(FDevice);
}

void TBitmap::SetSize(TSize size) {
    size = {std::max(size.Width, 0), std::max(size.Height, 0)};
    if (size == FSize) return;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    // A DIB section cannot have an empty side, so 0 by 20 is backed by 1 by 20 pixels while FSize
    // keeps the 0.
    format.bmiHeader.biWidth = std::max(size.Width, 1);
    // A negative height puts the top row first in memory.
    format.bmiHeader.biHeight = -std::max(size.Height, 1);
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HBITMAP pixels = CreateDIBSection(FDevice, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    // Thrown before anything has changed, so the old pixels and FSize remain.
    if (!pixels) throw std::bad_alloc();
    const HGDIOBJ previous = SelectObject(FDevice, pixels);
    if (FOriginal) {
        DeleteObject(previous);
    } else {
        // The first bitmap replaced is the device's own, kept for the destructor; later ones were
        // made here and are deleted.
        FOriginal = previous;
    }
    FSize = size;
}

TColor TBitmap::Pixel(int x, int y) const {
    return static_cast<TColor>(GetPixel(FDevice, x, y));
}

}  // namespace kelo
