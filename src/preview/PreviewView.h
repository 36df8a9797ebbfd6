// The arithmetic of a preview, without its window: fitting, zooming, panning, and millimetres to pixels and back.
#pragma once

#include <cstdint>
#include <optional>

#include "geometry/Box.h"
#include "platform/Pixels.h"

namespace kelo {

struct PreviewView {
    TSize Area;          // of the drawing, in pixels
    double PrKoeff = 0;  // pixels per millimetre; 0 until the first fit
    TNodeSimple PrSP;    // how far the drawing has been panned, in millimetres
    TRectDbl SRect;      // the box that was fitted
    bool SRectExists = false;
    bool ViewChosen = false;  // the user has zoomed or panned since the last fit

    bool PrStartM = false;      // a pan is in progress
    bool PrMouseMoved = false;  // during this pan
    TPoint PrStartPoint, PrStartDXY;

    // PrKoeff within its limits, safe to divide by.
    double Scale() const;

    // Centres the box with a margin of 6 pixels. Without a box the scale and the pan stay.
    void Fit(const std::optional<TRectDbl>& box);

    // Call after Area has changed from `before`: the drawing grows and shrinks with it, as its fit would.
    void FollowArea(TSize before);

    // About the middle of the view. Like every zoom and pan below, it is the user's choice of view.
    void Zoom(double step, bool out);
    // The point at `fromMiddle` stays in place when the step is 1.5.
    void ZoomAt(TPoint fromMiddle, double step, bool out);

    void BeginPan(TPoint mouse);
    // True when the drawing is to follow now: not while the mouse stays on the row or column where it began.
    bool ContinuePan(TPoint mouse);
    void EndPan();

    // Where a point is drawn, following a pan in progress.
    TPoint Placement(TNodeSimple point) const;
    // The same for overlays: without a pan in progress, and at most a pixel apart.
    TPoint GetCanvasCoordinate(TNodeSimple point) const;
    TNodeSimple GetRealPointCoordinate(TPoint pixel) const;

private:
    double FittingScale(TSize area) const;
    TNodeSimple Centring() const;
    TNodeSimple PannedOffset() const;
};

// Lets one wheel step through every 30 milliseconds, and drops those between: a wheel that spins freely would
// otherwise zoom out of sight.
class WheelThrottle {
public:
    // `now` in milliseconds, as the system's tick count gives it.
    bool Accept(std::uint32_t now);

private:
    std::optional<std::uint32_t> FLastStep;
};

}  // namespace kelo
