/*
 * Adds picking and dragging of shapes to a preview that can pan and zoom. A left press selects a
 * shape and draws all the others once into BufImage. Each move then copies that buffer and draws
 * only the dragged shape over it, so the others need not be redrawn. The release ends the drag,
 * redraws everything and clears SelectedShapeIndex, while the shape's own Selected flag lasts
 * until the next left press.
 */
#include "preview/KeloPreviewCustomControl.h"

#include "platform/System.h"

namespace kelo {

namespace {

constexpr double kZoomStep = 1.25;
constexpr int kPickPixels = 8, kMarkerPixels = 5;
// In drawing units, as it is added to the shape's box, whereas the marker's size is in pixels. The
// gap on the screen therefore changes with the zoom.
constexpr double kMarkerDistance = 5;

}  // namespace

void TKeloPreviewCustomControl::SizeImage(TSize control) {
    Image.SetSize(control);
    // Read back from the image, so that drawing follows the size it really has.
    Area = Image.Size();
}

void TKeloPreviewCustomControl::DrawImage(TCanvas& canvas) {
    // No shape has the index -1, so none is skipped.
    DrawAllBut(-1, canvas);
}

void TKeloPreviewCustomControl::DrawBuffer() {
    BufImage.SetSize(Area);
    TCanvas canvas(BufImage);
    DrawAllBut(SelectedShapeIndex, canvas);
}

void TKeloPreviewCustomControl::DrawAllBut(int skipped, TCanvas& canvas) const {
    canvas.Fill({0, 0, Area.Width, Area.Height}, BackgroundColor);
    for (int i = 0; i < std::ssize(Shapes); ++i) {
        if (i != skipped) DrawOneShape(i, canvas, true);
    }
}

void TKeloPreviewCustomControl::DrawOneShape(int index, TCanvas& canvas, bool drawBounds, TNodeSimple shift) const {
    const TKeloPreviewShape& shape = Shapes.at(index);
    // Four conditions must agree: the control's setting DrawBounds, the caller's argument
    // drawBounds, the shape's selection, and PrStartM being off.
    if (DrawBounds && drawBounds && shape.Selected && !PrStartM) {
        // Y grows upwards here: a box from 0 to 10 gets its markers at -5 and 15, on the corners
        // and the middles of the sides.
        const TRectDbl& box = shape.BoundBox;
        const double left = box.Left - kMarkerDistance, right = box.Right + kMarkerDistance;
        const double bottom = box.Bottom - kMarkerDistance, top = box.Top + kMarkerDistance;
        const TNodeSimple middle = box.Center();
        for (const TNodeSimple marker : {TNodeSimple{left, bottom},
                                         {left, top},
                                         {right, bottom},
                                         {right, top},
                                         {middle.X, bottom},
                                         {middle.X, top},
                                         {left, middle.Y},
                                         {right, middle.Y}}) {
            DrawMarker(canvas, marker, kMarkerPixels);
        }
    }
    for (const TKeloPreviewPath& path : shape.Path) {
        if (path.Enabled) DrawSegments(canvas, path, shift);
    }
}

void TKeloPreviewCustomControl::DrawMarker(TCanvas& canvas, TNodeSimple point, int size) const {
    canvas.Rectangle(SquareAround(Placement(point), size), kBlack, {});
}

void TKeloPreviewCustomControl::Paint(TCanvas& canvas) {
    TPreviewControl::Paint(canvas);
    // Comes after the base class has painted, so that the image does not cover the frame.
    canvas.Frame({0, 0, Area.Width, Area.Height}, kBlack);
}

PreviewPick TKeloPreviewCustomControl::Pick(TNodeSimple point, double hotPixelArea, bool selectableOnly) const {
    // Turns pixels into drawing units: 8 pixels at a scale of 2 reach 4 units, so the tolerance
    // looks the same at every zoom.
    return (SelectByOutline ? PickByOutline : PickByBox)(Shapes, point, hotPixelArea / Scale(), selectableOnly);
}

bool TKeloPreviewCustomControl::MouseWheel(int delta) {
    if (prMouseIn && FWheel.Accept(TickCount())) ZoomAtMouse(kZoomStep, delta < 0);
    return true;
}

void TKeloPreviewCustomControl::MouseEnter() {
    // Windows sends the wheel to the window with the focus, so the control takes it as soon as the
    // mouse enters.
    SetFocus();
    prMouseIn = true;
    TPreviewControl::MouseEnter();
}

// The mouse is captured while a button is held, so it leaves only after the release has ended any pan.
void TKeloPreviewCustomControl::MouseLeave() {
    prMouseIn = false;
    TPreviewControl::MouseLeave();
}

void TKeloPreviewCustomControl::MouseDown(const TMouseEvent& event) {
    if (event.Button == TMouseButton::Middle) BeginPan(event.Position);
    if (event.Button == TMouseButton::Left) {
        // Clearing every flag first leaves at most one shape selected, and none after a press on
        // empty ground.
        for (TKeloPreviewShape& shape : Shapes) shape.Selected = false;
        SelectedShapeIndex = GetSelectedShape(kPickPixels);
        SelectedShapeMoving = SelectedShapeIndex >= 0;
        CanMoveStartPoint = RealPointCoordinates;
        if (SelectedShapeMoving) {
            Shapes[SelectedShapeIndex].Selected = true;
            // Needs SelectedShapeIndex already set, since that is the shape the buffer leaves out.
            DrawBuffer();
        }
    }
    TPreviewControl::MouseDown(event);
}

void TKeloPreviewCustomControl::MouseMove(const TMouseEvent& event) {
    if (SelectedShapeMoving) {
        Shapes.at(SelectedShapeIndex).Move(RealPointCoordinates - CanMoveStartPoint);
        // Moving the start point along makes each shift relative to the last: from 10 over 13 to
        // 15 the shape moves by 3 and then 2, 5 in all.
        CanMoveStartPoint = RealPointCoordinates;
    }
    FollowMouse(event.Position);
    TPreviewControl::MouseMove(event);
    if (!SelectedShapeMoving) return;
    TCanvas canvas(Image);
    canvas.DrawBitmap(BufImage);
    // Drawn without bounds markers during the drag, straight into the image that is painted next.
    DrawOneShape(SelectedShapeIndex, canvas, false);
    Invalidate();
}

void TKeloPreviewCustomControl::MouseUp(const TMouseEvent& event) {
    EndPan();
    // Ended before the redraw, so that later moves no longer shift the shape or index Shapes with
    // -1.
    SelectedShapeMoving = false;
    TPreviewControl::MouseUp(event);
    DrawShapes();
    SelectedShapeIndex = -1;
}

void TKeloPreviewCustomControl::Click() {
    TPreviewControl::Click();
    SetFocus();
}

}  // namespace kelo
