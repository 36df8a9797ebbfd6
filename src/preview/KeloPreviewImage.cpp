/*
 * Turns mouse and wheel input into changes of the view and redraws the shapes on a bitmap to
 * match. A press begins a pan, moves continue it, and the click or the release ends it, whichever
 * comes first. While PrStartM is set the drawing is cut down to what can follow the mouse, so the
 * pan has to end before the full picture is drawn. The tool buttons are painted over the finished
 * bitmap and last until the next drawing.
 */
#include "preview/KeloPreviewImage.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Numbers.h"

namespace kelo {

namespace {

constexpr double kZoomStep = 1.5;
constexpr int kToolSize = 20;
enum Tool { kToolFit, kToolZoomIn, kToolZoomOut, kToolCount };

// Runs at each drawing of a bitmap path, so a changed file shows the next time. A
// std::runtime_error gives an image made from no bytes instead of ending the drawing of the
// remaining shapes.
TImage LoadImageFile(const std::string& path) try {
    return TImage(ReadFileBytes(path));
} catch (const std::runtime_error&) {
    return TImage({});
}

}  // namespace

void TKeloPreviewImage::SizeImage(TSize control) {
    Image.SetSize({control.Width - 1, control.Height - 1});
    // Read from the bitmap, which must have its new size by now: a control 400 wide gives an Image
    // of 399 and an Area of 398.
    Area = {Image.Size().Width - 1, Image.Size().Height - 1};
}

void TKeloPreviewImage::Resized() {
    // SizeImage overwrites Area, and FollowArea needs the old size to work out the ratio.
    const TSize before = Area;
    SizeImage(Bounds().Size());
    FollowArea(before);
    DrawShapes();
}

void TKeloPreviewImage::DrawImage(TCanvas& canvas) {
    const TRect whole{0, 0, Image.Size().Width, Image.Size().Height};
    canvas.Fill(whole, kWhite);
    canvas.Frame(whole, kBlack);
    for (const TKeloPreviewShape& shape : Shapes) {
        for (const TKeloPreviewPath& path : shape.Path) {
            if (path.Enabled) DrawPath(canvas, path);
        }
    }
    if (!PrStartM) Fire(OnDrawOverlay, canvas);
}

void TKeloPreviewImage::DrawPath(TCanvas& canvas, const TKeloPreviewPath& path) const {
    if (path.type_ == PreviewPathType::Segments) return DrawSegments(canvas, path);
    // During a pan only segment paths are drawn; circles and bitmaps come back with the drawing
    // that ends it.
    if (PrStartM) return;
    // At least one pixel, so that small things stay visible: 0.2 mm at 2 pixels per millimetre
    // would round to 0.
    const auto pixels = [this](double length) { return Round(std::max(length * PrKoeff, 1.0)); };
    if (path.type_ == PreviewPathType::Circle) {
        return canvas.Ellipse(SquareAround(Placement(path.CircleCenter), pixels(path.CircleD)), path.Color, {});
    }
    const TRectDbl& box = path.BitMapBoundBox;
    const TCanvasPoint corner = OnCanvas(Placement({box.Left, box.Top}));
    canvas.DrawImage(LoadImageFile(path.BitMapFileName),
                     {corner.X, corner.Y, 1.0 * pixels(box.Width()), 1.0 * pixels(box.Height())});
}

bool TKeloPreviewImage::DrawMarker(TNodeSimple point, int diameter) {
    if (!PrStartM) TCanvas(Image).Ellipse(SquareAround(Placement(point), diameter), kWhite, {});
    Invalidate();
    return true;
}

int TKeloPreviewImage::GetSelectedShape(double hotPixelArea) const {
    // The tolerance becomes millimetres, the unit of the shapes: 6 pixels at a scale of 2 are 3
    // mm.
    return PickByOutline(Shapes, RealPointCoordinates, hotPixelArea / Scale()).Shape;
}

void TKeloPreviewImage::SendWheel(bool upDown) {
    if (prMouseIn) ZoomAtMouse(kZoomStep, upDown);
}

bool TKeloPreviewImage::MouseWheel(int delta) {
    // Only the sign of the delta counts; its size does not change the step.
    ZoomAtMouse(kZoomStep, delta < 0);
    return true;
}

void TKeloPreviewImage::MouseEnter() {
    prMouseIn = true;
    if (TakesFocus && !(KeepsFocus && KeepsFocus->Focused())) TakesFocus->SetFocus();
    TPreviewControl::MouseEnter();
}

void TKeloPreviewImage::MouseLeave() {
    prMouseIn = false;
    TPreviewControl::MouseLeave();
}

void TKeloPreviewImage::MouseDown(const TMouseEvent& event) {
    TPreviewControl::MouseDown(event);
    if (!ButtonHeld()) return;
    PrMouseDownWithCtrl = event.Ctrl;
    if (!event.Ctrl) BeginPan(event.Position);
}

void TKeloPreviewImage::MouseMove(const TMouseEvent& event) {
    // Comes first, so that whatever the base class sets off already finds the new position and
    // coordinates.
    FollowMouse(event.Position);
    TPreviewControl::MouseMove(event);
    if (ToolPanelDraw && event.Position.X < kToolCount * kToolSize && event.Position.Y < kToolSize) DrawToolPanel();
}

void TKeloPreviewImage::FinishPan() {
    // Click and MouseUp both come here; the second call finds the pan ended and does nothing.
    if (!PrStartM) return;
    EndPan();
    if (PrMouseMoved) DrawShapes();
}

// The click comes before the release, and what its handler draws must not be a pan's boxes.
void TKeloPreviewImage::Click() {
    FinishPan();
    TPreviewControl::Click();
}

void TKeloPreviewImage::MouseUp(const TMouseEvent& event) {
    FinishPan();
    // Cleared only at the release, so a click handler can still read it.
    PrMouseDownWithCtrl = false;
    if (ToolPanelDraw) ClickToolPanel(event.Position);
    TPreviewControl::MouseUp(event);
}

void TKeloPreviewImage::DrawToolPanel() {
    constexpr const char* kLetters[] = {"O", "+", "-"};
    constexpr int kInset = 2;
    TCanvas canvas(Image);
    canvas.Font = {.Height = 15, .Bold = true};
    if (ToolPanelImageList.empty()) {
        const TRect panel{0, 0, kToolCount * kToolSize, kToolSize};
        canvas.Fill(panel, kSilver);
        canvas.Frame(panel, kBlack);
    }
    for (int tool = 0; tool < kToolCount; ++tool) {
        const TRect face{tool * kToolSize + kInset, kInset, kToolSize - 2 * kInset, kToolSize - 2 * kInset};
        if (ToolPanelImageList.empty()) canvas.Text(OnCanvas({face.Left, face.Top}), kLetters[tool]);
        if (tool < std::ssize(ToolPanelImageList)) canvas.DrawPicture(ToolPanelImageList[tool], face);
    }
    Invalidate();
}

void TKeloPreviewImage::ClickToolPanel(TPoint position) {
    const int tool = position.X / kToolSize;
    // The first row and column of each button do not react: X = 45 is tool 2, but X = 40 is
    // nothing. The remainder test also turns away a negative X, which the division would round to
    // tool 0.
    if (position.Y < 1 || position.Y >= kToolSize || position.X % kToolSize < 1 || tool >= kToolCount) return;
    if (tool == kToolFit) {
        ReCalculateConst();
    } else {
        Zoom(kZoomStep, tool == kToolZoomOut);
    }
    DrawShapes();
}

}  // namespace kelo
