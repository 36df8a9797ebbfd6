// Drawing: antialiased lines and fills through GDI+, text as the native controls show it, bitmaps and image files.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Pixels.h"

struct HDC__;

namespace kelo {

enum class SystemColor { Face, Shadow, Window, Text, GrayText, Highlight, HighlightText };
TColor ColorOf(SystemColor color);

struct TFont {
    int Height = 11;          // of the characters, in pixels: Tahoma at 8 points
    TColor Color = kNoColor;  // none: the usual text colour of the place
    bool Bold = false;
    bool Underline = false;
    bool Monospace = false;
};

// With a wrap width the text is broken between words to fit it.
TSize MeasureText(const std::string& text, const TFont& font, int wrapWidth = 0);

struct TPen {
    TColor Color = kBlack;
    double Width = 1;
    bool Dashed = false;
};
constexpr TPen kNoPen{.Color = kNoColor};

struct TCanvasPoint {
    double X = 0, Y = 0;
};

struct TCanvasBox {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

enum class TAlignment { Left, Center, Right };
enum class TextFit { OneLine, Wrap };

// A decoded JPEG, PNG or BMP picture; empty when the bytes are none of these.
class TImage {
public:
    explicit TImage(std::string_view bytes);
    TSize Size() const;

private:
    friend class TCanvas;
    std::shared_ptr<void> FImage;
};

class TBitmap;
class TCanvas;

// A vector drawing in its own units, sharp at any size.
struct TPicture {
    TSize Size;
    std::function<void(TCanvas&)> Draw;
};

// Draws on a window or a bitmap for as long as it lives. Whole coordinates are the centres of pixels.
class TCanvas {
public:
    TCanvas(HDC__* device, TSize size);
    explicit TCanvas(TBitmap& bitmap);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;

    TSize Size() const { return FSize; }

    // Exactly the pixels of the rectangle.
    void Fill(const TRect& rect, TColor color);
    void Frame(const TRect& rect, TColor color);
    void DrawBitmap(const TBitmap& bitmap, TPoint at = {});

    // A fill of kNoColor, or kNoPen, leaves that part out.
    void Line(TCanvasPoint from, TCanvasPoint to, const TPen& pen);
    void Polyline(const std::vector<TCanvasPoint>& points, const TPen& pen);
    void Polygon(const std::vector<TCanvasPoint>& points, TColor fill, const TPen& pen);
    void Rectangle(const TCanvasBox& box, TColor fill, const TPen& pen);
    void Ellipse(const TCanvasBox& box, TColor fill, const TPen& pen);
    void Circle(TCanvasPoint centre, double radius, TColor fill, const TPen& pen);
    // A start point, then two control points and an end point per curve.
    void Beziers(std::span<const TCanvasPoint> points, const TPen& pen);
    // The same in real pixels, one wide and without smoothing, which is many times as fast.
    void RoughBeziers(std::span<const TCanvasPoint> points, TColor color);
    void DrawImage(const TImage& image, const TCanvasBox& box);

    // One line in Font; `at` is its top, and its left, middle or right by the alignment.
    void Text(TCanvasPoint at, const std::string& text, TAlignment alignment = TAlignment::Left);
    // In Font from the top left of a rectangle of real pixels, ending in "..." when it is too long.
    void TextWithin(const TRect& rect, const std::string& text, TextFit fit = TextFit::OneLine);

    // As large as fits, centred and clipped to the rectangle. Pens and fonts are scaled with it.
    void DrawPicture(const TPicture& picture, const TRect& rect);

    TFont Font;

private:
    struct Surface;
    Surface& Antialiased();
    HDC__* Device();
    void PutText(const TRect& rect, const std::string& text, unsigned format);

    HDC__* FDevice;
    TSize FSize;
    TCanvasPoint FOrigin;
    double FScale = 1;
    std::unique_ptr<Surface> FSurface;
};

class TBitmap {
public:
    explicit TBitmap(TSize size = {});
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;

    TSize Size() const { return FSize; }
    // The content is lost when the size changes. Negative sizes count as 0.
    void SetSize(TSize size);
    TColor Pixel(int x, int y) const;

private:
    friend class TCanvas;
    HDC__* FDevice;
    void* FOriginal = nullptr;
    TSize FSize;
};

}  // namespace kelo
