// What both preview controls are made of: a drawing, a view of it, and the bitmap on which it stands.
#pragma once

#include "platform/Controls.h"
#include "preview/PreviewShapes.h"
#include "preview/PreviewView.h"

namespace kelo {

inline TCanvasPoint OnCanvas(TPoint pixel) {
    return {static_cast<double>(pixel.X), static_cast<double>(pixel.Y)};
}

// The square of whole pixels around a point, as markers take it.
TCanvasBox SquareAround(TPoint centre, int side);

class TPreviewControl : public TPaintBox, public PreviewView {
public:
    using TPaintBox::TPaintBox;

    // Fits the drawing into the control; without this call new shapes keep the user's zoom and pan.
    void ReCalculateConst();
    // Draws the whole bitmap anew and has the control repainted.
    void DrawShapes();

    TKeloPreviewShapes Shapes;
    TBitmap Image;  // whoever draws on it calls Invalidate afterwards
    TPoint prMousePos;
    bool prMouseIn = false;
    TNodeSimple RealPointCoordinates;  // under the mouse

protected:
    // Gives Image and Area their sizes for a control of this size.
    virtual void SizeImage(TSize control) = 0;
    virtual void DrawImage(TCanvas& canvas) = 0;

    void DrawSegments(TCanvas& canvas, const TKeloPreviewPath& path, TNodeSimple shift = {}) const;
    void ZoomAtMouse(double step, bool out);
    // The part of a mouse move that pans and notes the position.
    void FollowMouse(TPoint position);

    TSize NaturalSize(int) const override { return {Scaled(120), Scaled(120)}; }
    void Paint(TCanvas& canvas) override { canvas.DrawBitmap(Image); }
    void Resized() override { DrawShapes(); }

private:
    bool FCrowded = false;
};

}  // namespace kelo
