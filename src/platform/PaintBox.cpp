// The control that paints itself and follows the mouse.
#include <utility>

#include "platform/Controls.h"
#include "platform/Native.h"

namespace kelo {

namespace {

TPoint PositionOf(const TMessage& message) {
    return {static_cast<short>(LOWORD(message.LParam)), static_cast<short>(HIWORD(message.LParam))};
}

}  // namespace

TPaintBox::TPaintBox(TComponent& owner, std::string name, TPicture picture)
    : TPanel(owner, std::move(name)), FPicture(std::move(picture)) {}

void TPaintBox::SetPicture(TPicture picture) {
    FPicture = std::move(picture);
    RequestLayout();
    Invalidate();
}

void TPaintBox::Paint(TCanvas& canvas) {
    canvas.DrawPicture(FPicture, {0, 0, canvas.Size().Width, canvas.Size().Height});
}

TSize TPaintBox::NaturalSize(int) const {
    return {Scaled(FPicture.Size.Width), Scaled(FPicture.Size.Height)};
}

void TPaintBox::MoveWindowTo(const TRect& bounds) {
    TPanel::MoveWindowTo(bounds);
    Resized();
}

void TPaintBox::PaintOn(HDC device) {
    const TSize size = Bounds().Size();
    TBitmap buffer(size);
    {
        TCanvas canvas(buffer);
        canvas.Fill({0, 0, size.Width, size.Height}, Background());
        canvas.Font = ScaledFont();
        Paint(canvas);
    }
    TCanvas(device, size).DrawBitmap(buffer);
}

// Reports the entry and the move that lead up to a mouse message. Windows repeats moves that go nowhere; those would
// turn a click into a drag.
TMouseEvent TPaintBox::TrackMouse(const TMessage& message, TMouseButton button) {
    TMouseEvent event{PositionOf(message), FHeld, (message.WParam & MK_CONTROL) != 0, (message.WParam & MK_SHIFT) != 0};
    const std::optional<TPoint> previous = std::exchange(FMousePosition, event.Position);
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
    if (FHeld == TMouseButton::None) TrackMouseEvent(&track);
    if (!previous) MouseEnter();
    if (previous != event.Position) MouseMove(event);
    event.Button = button;
    return event;
}

void TPaintBox::Press(const TMessage& message, TMouseButton button, bool second) {
    const TMouseEvent event = TrackMouse(message, button);
    FHeld = button;
    FClickPending = button == TMouseButton::Left && !second;
    SetCapture(Handle());
    if (button == TMouseButton::Left && second) DblClick();
    if (ButtonHeld()) MouseDown(event);
}

void TPaintBox::Release(const TMessage& message, TMouseButton button) {
    // A release without its press is left over from a window that has just closed.
    if (FHeld == TMouseButton::None) return;
    const TMouseEvent event = TrackMouse(message, button);
    FHeld = TMouseButton::None;
    ReleaseCapture();
    const RECT client{0, 0, Bounds().Width, Bounds().Height};
    const bool inside = PtInRect(&client, {event.Position.X, event.Position.Y});
    if (std::exchange(FClickPending, false) && inside) Click();
    MouseUp(event);
    if (!inside) HandleMessage({WM_MOUSELEAVE, 0, 0});
}

std::intptr_t TPaintBox::HandleMessage(const TMessage& message) {
    switch (message.Id) {
        case WM_ERASEBKGND: return 1;
        case WM_PRINTCLIENT: PaintOn(reinterpret_cast<HDC>(message.WParam)); return 0;
        case WM_PAINT: {
            struct Painting : PAINTSTRUCT {
                explicit Painting(HWND window) : Window(window) { BeginPaint(Window, this); }
                ~Painting() { EndPaint(Window, this); }
                const HWND Window;
            };
            PaintOn(Painting(Handle()).hdc);
            return 0;
        }
        case WM_MOUSEMOVE: TrackMouse(message, FHeld); return 0;
        case WM_MOUSELEAVE:
            if (FHeld == TMouseButton::None && std::exchange(FMousePosition, std::nullopt)) MouseLeave();
            return 0;
        case WM_CAPTURECHANGED:
            // Another window took the mouse: the release will never arrive.
            if (FHeld != TMouseButton::None && reinterpret_cast<HWND>(message.LParam) != Handle()) {
                FClickPending = false;
                MouseUp({FMousePosition.value_or(TPoint{}), std::exchange(FHeld, TMouseButton::None)});
                HandleMessage({WM_MOUSELEAVE, 0, 0});
            }
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: Press(message, TMouseButton::Left, message.Id == WM_LBUTTONDBLCLK); return 0;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: Press(message, TMouseButton::Right, false); return 0;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK: Press(message, TMouseButton::Middle, false); return 0;
        case WM_LBUTTONUP: Release(message, TMouseButton::Left); return 0;
        case WM_RBUTTONUP: Release(message, TMouseButton::Right); return 0;
        case WM_MBUTTONUP: Release(message, TMouseButton::Middle); return 0;
    }
    return TPanel::HandleMessage(message);
}

}  // namespace kelo
