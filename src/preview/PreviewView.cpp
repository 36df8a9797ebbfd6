/*
 * Keeps a scale and an offset in millimetres, and works out from these, the fitted box and Area
 * where a point stands in pixels. A fit sets the scale and clears the offset; zooming and panning
 * then change them. A running pan is kept apart as a distance in pixels and enters PrSP only when
 * it ends. Area must be set before a fit, which derives the scale from it.
 */
#include "preview/PreviewView.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace kelo {

namespace {

constexpr double kSmallestScale = 0.001, kLargestScale = 1000;
constexpr int kMargin = 6;
constexpr std::uint32_t kWheelPause = 30;  // milliseconds

double WithinLimits(double scale) {
    return std::clamp(scale, kSmallestScale, kLargestScale);
}

}  // namespace

double PreviewView::Scale() const {
    return WithinLimits(PrKoeff);
}

void PreviewView::Fit(const std::optional<TRectDbl>& box) {
    SRect = box.value_or(kEmptyBox);
    SRectExists = box.has_value();
    if (!box) return;
    PrKoeff = FittingScale(Area);
    PrSP = {};
    ViewChosen = false;
}

double PreviewView::FittingScale(TSize area) const {
    // The tighter direction decides: 100 by 100 mm in 412 by 212 pixels gives min(4, 2) = 2. Sides
    // under 1 mm count as 1, so a flat box does not divide by zero.
    return WithinLimits(std::min((area.Width - 2 * kMargin) / std::max(1.0, SRect.Width()),
                                 (area.Height - 2 * kMargin) / std::max(1.0, SRect.Height())));
}

// As the fit would; no choice of the user's.
void PreviewView::FollowArea(TSize before) {
    // Keeps the user's zoom relative to the fit: at twice the fitting scale before, it is twice
    // the new one after. The limits keep the divisor above zero.
    if (SRectExists) PrKoeff = WithinLimits(PrKoeff * (FittingScale(Area) / FittingScale(before)));
}

void PreviewView::Zoom(double step, bool out) {
    PrKoeff = WithinLimits(out ? PrKoeff / step : PrKoeff * step);
    ViewChosen = true;
}

void PreviewView::ZoomAt(TPoint fromMiddle, double step, bool out) {
    Zoom(step, out);
    // The scale is already the new one. Zooming in from 2 to 3 with the mouse 30 pixels right of
    // the middle, `away` is 10 mm; the point there was 15 mm from the middle, so the drawing moves
    // left by 5, half of `away`. Zooming out, the shift is a third.
    const TNodeSimple away{fromMiddle.X / Scale(), -fromMiddle.Y / Scale()};
    PrSP += out ? away / 3 : -away / 2;
}

void PreviewView::BeginPan(TPoint mouse) {
    PrMouseMoved = false;
    PrStartPoint = mouse;
    // Without this the drawing would jump by the last pan's distance before the first move.
    PrStartDXY = {};
    PrStartM = true;
}

bool PreviewView::ContinuePan(TPoint mouse) {
    if (!PrStartM) return false;
    PrMouseMoved = true;
    PrStartDXY = {PrStartPoint.X - mouse.X, PrStartPoint.Y - mouse.Y};
    return PrStartDXY.X != 0 && PrStartDXY.Y != 0;
}

void PreviewView::EndPan() {
    // Must be read while PrStartM is set, as PannedOffset leaves out the pan afterwards.
    const TNodeSimple panned = PannedOffset();
    ViewChosen = ViewChosen || panned != PrSP;
    PrSP = panned;
    PrStartM = false;
}

TNodeSimple PreviewView::PannedOffset() const {
    return PrStartM ? TNodeSimple{PrSP.X - PrStartDXY.X / Scale(), PrSP.Y + PrStartDXY.Y / Scale()} : PrSP;
}

// Whole pixels to the right and downwards that centre the box between the margins.
TNodeSimple PreviewView::Centring() const {
    // When the box is larger than the room the same formula lets it stick out evenly on both
    // sides, which is why Zoom works about the middle.
    return {-std::trunc((SRect.Width() * PrKoeff - (Area.Width - 2 * kMargin)) / 2),
            std::trunc((SRect.Height() * PrKoeff - (Area.Height - 2 * kMargin)) / 2)};
}

TPoint PreviewView::Placement(TNodeSimple point) const {
    const TNodeSimple centring = Centring(), moved = PannedOffset() + point;
    // Pixels count downwards, hence the subtraction from the height. At a scale of 2, a box of 100
    // by 100 mm from the origin fills an Area of 212 by 212, and (0,0) lands on (6, 206).
    return {Trunc(centring.X + std::trunc((moved.X - SRect.Left) * PrKoeff) + kMargin),
            Trunc(Area.Height - std::trunc((moved.Y - SRect.Bottom) * PrKoeff - centring.Y + kMargin))};
}

TPoint PreviewView::GetCanvasCoordinate(TNodeSimple point) const {
    const TNodeSimple centring = Centring();
    return {Trunc((point.X - SRect.Left + PrSP.X) * Scale() + kMargin + centring.X),
            Trunc(Area.Height + centring.Y - kMargin - (point.Y - SRect.Bottom + PrSP.Y) * Scale())};
}

TNodeSimple PreviewView::GetRealPointCoordinate(TPoint pixel) const {
    const TNodeSimple centring = Centring();
    // Undoes GetCanvasCoordinate apart from its rounding; Scale() keeps the division valid before
    // the first fit, when PrKoeff is 0.
    return {(pixel.X - centring.X - kMargin) / Scale() - PrSP.X + SRect.Left,
            (Area.Height - pixel.Y + centring.Y - kMargin) / Scale() - PrSP.Y + SRect.Bottom};
}

bool WheelThrottle::Accept(std::uint32_t now) {
    // Unsigned, the difference also holds when the tick count wraps.
    if (FLastStep && now - *FLastStep < kWheelPause) return false;
    // Only an accepted step sets the time, so a steady spin still gets through: of steps at 0, 10,
    // 20 and 30 the first and last count.
    FLastStep = now;
    return true;
}

}  // namespace kelo
