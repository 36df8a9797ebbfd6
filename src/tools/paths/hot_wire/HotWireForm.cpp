/*
 * Shows the hot-wire window and turns its mouse and button events into calls on a HotWireJob,
 * which owns the shapes and the picks. RunHotWireTool collects the selection, turns away open
 * paths and runs the dialog on a job of its own. After a pick, helper, undo or reset,
 * ShowHotWirePreview rebuilds the preview from the job's working shapes, so the preview is only a
 * copy. Nothing reaches the document until Button1 is clicked.
 */
#include "tools/paths/hot_wire/HotWireForm.h"

#include "host/HostConnection.h"
#include "platform/System.h"
#include "preview/PreviewDialog.h"
#include "shapes/ShapesClassForm.h"
#include "tools/paths/hot_wire/HotWireJob.h"
#include "ui/FormState.h"
#include "ui/Translation.h"

namespace kelo::hot_wire {
namespace {

constexpr TSize kClientSize{1089, 562};
constexpr const char* kHelperCaptions[] = {"Left", "Top", "Right", "Bottom"};
constexpr std::uint32_t kHoverMilliseconds = 100;
constexpr TColor kPromptColor = Rgb(255, 255, 0);

// In pixels.
constexpr double kPickRadius = 5;
constexpr int kSourcePenWidth = 3, kNodeMarker = 3, kSourceMarker = 7;
constexpr int kBandHeight = 15, kBandTextLeft = 10, kGapToBands = 8;

class THotWireFm : public TForm {
public:
    explicit THotWireFm(HotWireJob& job) : TForm("THotWireFm", kClientSize, TBorder::Sizeable), FJob(job) {
        Padding = kDialogPadding;
        for (int side = 0; side < std::ssize(kHelperCaptions); ++side) {
            TMenuItem& item = PopupMenu1.Add<TMenuItem>("Helper" + std::to_string(side), kHelperCaptions[side]);
            // Helper0Click casts the tag back to HelperSide, so the captions must stay in the
            // order of that enum.
            item.Tag = side;
            item.OnClick = [this, &item] { Helper0Click(item); };
        }
        // Matches the job's initial manual mode; ToggleMode keeps the two buttons opposite from
        // here on.
        Button4.SetEnabled(false);

        PreviewImage.OnDrawOverlay = [this](TCanvas& canvas) { DrawOverlay(canvas); };
        // A press clears the flag and a move sets it, so a release that finds it clear was a click
        // and not a drag.
        PreviewImage.OnMouseDown = [this](const TMouseEvent&) { MouseMoved = false; };
        PreviewImage.OnMouseMove = [this](const TMouseEvent& event) { PreviewImageMouseMove(event); };
        PreviewImage.OnMouseUp = [this](const TMouseEvent& event) { PreviewImageMouseUp(event); };

        Button6.OnClick = [this] { PopupMenu1.Popup(); };
        Button3.OnClick = Button4.OnClick = [this] { ToggleMode(); };
        Button5.OnClick = [this] {
            FJob.Undo();
            ShowHotWirePreview();
        };
        Button2.OnClick = [this] {
            FJob.Reset();
            ShowHotWirePreview(true);
        };
        Button1.OnClick = [this] { FJob.WorkShapes.CreateShapeInDocument(); };
    }

    void Run() {
        ShowModalWithSettings(*this, [this] { ShowHotWirePreview(true); });
    }

private:
    void ShowHotWirePreview(bool recalculate = false) {
        TKeloPreviewShapes& shapes = PreviewImage.Shapes;
        shapes.clear();
        AppendToPreview(shapes, FJob.WorkShapes, DirectionColor);
        // The preview was emptied and filled from WorkShapes alone, so the pick's shape and path
        // indices apply to it as well. Without the clear they would point at old entries.
        if (const auto& source = FJob.SourcePick) shapes[source->Shape].Path[source->Path].PenWidth = kSourcePenWidth;

        std::size_t paths = 0;
        for (const TKeloPreviewShape& shape : shapes) paths += shape.Path.size();
        Label1.SetCaption(TranslateString("Path count") + " " + std::to_string(paths));
        Button5.SetEnabled(FJob.CanUndo());

        // Only on opening and on reset; after a pick, a helper or an undo the user's zoom and
        // position stay.
        if (recalculate) FitBetweenBands();
        PreviewImage.DrawShapes();
    }

    // The plain fit would leave the corner points and the drawing's edges under the bands.
    void FitBetweenBands() {
        PreviewImage.ReCalculateConst();
        // An area 500 pixels high with unscaled bands leaves 500 - 2 * 23 = 454. A drawing 490
        // pixels tall then exceeds it by a factor of about 1.08 and is zoomed by that, while one
        // of 400 is left alone. The lower limit of 1 keeps a very low window from dividing by zero
        // or a negative number.
        const int room = PreviewImage.Area.Height - 2 * Scaled(kBandHeight + kGapToBands);
        const double excess = PreviewImage.SRect.Height() * PreviewImage.Scale() / std::max(room, 1);
        if (excess > 1) PreviewImage.Zoom(excess, true);
    }

    void DrawOverlay(TCanvas& canvas) const {
        DrawHotWireStatus(canvas);
        // Drawn after the bands, so a marker that falls on one stays visible.
        for (const TNodeSimple node : FJob.OutsideNodes()) DrawMarker(canvas, node, kNodeMarker);
        DrawSourceMarker(canvas);
    }

    void DrawHotWireStatus(TCanvas& canvas) const {
        const int height = Scaled(kBandHeight);
        const auto drawBand = [&](int top, TColor color, const char* text) {
            const TRect band{0, top, canvas.Size().Width, height + 1};
            canvas.Fill(band, color);
            canvas.Frame(band, kBlack);
            canvas.Text(OnCanvas({Scaled(kBandTextLeft), top + 1}), TranslateString(text));
        };
        // The band is one pixel taller than `height`, which this top allows for: with 15 in a
        // picture 500 high it starts at 484 and ends at 500.
        drawBand(canvas.Size().Height - height - 1, ColorOf(SystemColor::Face), "Right click to see nodes");
        // The prompt's yellow does not follow the system colours, so its text colour is fixed too.
        // The lower band has already been drawn with the font colour the canvas came with.
        canvas.Font.Color = kBlack;
        drawBand(0, kPromptColor, FJob.Prompt());
    }

    void DrawMarker(TCanvas& canvas, TNodeSimple point, int size) const {
        const TPoint pixel = PreviewImage.GetCanvasCoordinate(point);
        // Skips a marker whose centre is off the picture, as many are when the view is zoomed in.
        if (pixel.X < 0 || pixel.Y < 0 || pixel.X > canvas.Size().Width || pixel.Y > canvas.Size().Height) return;
        canvas.Ellipse(SquareAround(pixel, size), kWhite, {});
    }

    void DrawSourceMarker(TCanvas& canvas) const {
        if (const auto& source = FJob.SourcePick) {
            // Shows the node if only nodes may be used, otherwise the very point that was clicked.
            DrawMarker(canvas, NodesOnly ? PickedNode(FJob.WorkShapes, *source) : source->Point, kSourceMarker);
        }
    }

    // Of the paths whose box holds the point, or of all. They stay until the shapes are drawn again.
    void DrawHotWireNodes(std::optional<TNodeSimple> around = std::nullopt) {
        TCanvas canvas(PreviewImage.Image);
        for (const TKeloOneShape& shape : std::as_const(FJob.WorkShapes).Shapes()) {
            for (const TKeloOnePath& path : shape.Curve.Paths()) {
                // Tests the box and not the outline, so hovering in the empty middle of a contour
                // shows its nodes too.
                if (around && !path.BoundBox().Contains(*around)) continue;
                for (const TKeloOneSegment& segment : path.Segments())
                    DrawMarker(canvas, segment.StartNode, kNodeMarker);
            }
        }
        DrawSourceMarker(canvas);
        // The markers were painted into the image itself, so the control must be told to show it
        // anew.
        PreviewImage.Invalidate();
    }

    void PreviewImageMouseMove(const TMouseEvent& event) {
        MouseMoved = true;
        const bool hovers = event.Button == TMouseButton::None && FAutoDrawNodes.Checked();
        // Redraws at most once in 100 milliseconds, and not while a button is held, so dragging
        // the view is not slowed by markers.
        if (!hovers || TickCount() - LastHoverTick <= kHoverMilliseconds) return;
        LastHoverTick = TickCount();
        DrawHotWireNodes(PreviewImage.RealPointCoordinates);
    }

    void PreviewImageMouseUp(const TMouseEvent& event) {
        // Read before the early return, so that a drag also picks up a changed check box for the
        // source marker.
        NodesOnly = UseShapeNodesOnly.Checked();
        if (MouseMoved) return;  // the view was dragged
        if (event.Button == TMouseButton::Right) return DrawHotWireNodes();
        if (const int shape = PreviewImage.GetSelectedShape(kPickRadius); shape >= 0) {
            // The scale is in pixels per drawing unit, so the pick radius becomes a length: 5
            // pixels at scale 10 are 0.5.
            FJob.Pick(shape, PreviewImage.RealPointCoordinates, kPickRadius / PreviewImage.Scale(), NodesOnly);
        } else {
            FJob.PickNothing();
        }
        ShowHotWirePreview();
    }

    // The enabled button names the mode to which the user can switch.
    void ToggleMode() {
        FJob.SemiautomaticMode = !FJob.SemiautomaticMode;
        Button3.SetEnabled(!FJob.SemiautomaticMode);
        Button4.SetEnabled(FJob.SemiautomaticMode);
        // The shapes are unchanged, so a redraw is enough; it brings the overlay's prompt for the
        // new mode.
        PreviewImage.DrawShapes();
    }

    void Helper0Click(TMenuItem& item) {
        item.Enabled = false;
        FJob.AddHelper(static_cast<HelperSide>(item.Tag));
        ShowHotWirePreview();
    }

    HotWireJob& FJob;
    bool NodesOnly = false;   // as of the last release of a mouse button
    bool MouseMoved = false;  // since the last press
    std::uint32_t LastHoverTick = 0;

    // The controls are created by these initialisers in the order of declaration, so a parent must
    // stand above its children. The constructor's body runs afterwards and can use them all.
    TPanel& PreviewPanel = Add<TPanel>("PreviewPanel", {.Grow = 1});
    TKeloPreviewImage& PreviewImage = AddPreviewImage(PreviewPanel);
    TPanel& ButtonRow = Add<TPanel>("ButtonRow", TFlow::Row);
    TLabel& Label1 = ButtonRow.Add<TLabel>("Label1", {.Grow = 1}, "");
    TCheckBox& FAutoDrawNodes = ButtonRow.Add<TCheckBox>("FAutoDrawNodes", "Auto draw nodes", true);
    TCheckBox& UseShapeNodesOnly = ButtonRow.Add<TCheckBox>("UseShapeNodesOnly", "Use only shape nodes");
    TButton& Button6 = ButtonRow.Add<TButton>("Button6", "Create helpers");
    TButton& Button3 = ButtonRow.Add<TButton>("Button3", "Semiautomatic");
    TButton& Button4 = ButtonRow.Add<TButton>("Button4", "Manual");
    TButton& Button5 = ButtonRow.Add<TButton>("Button5", "Undo");
    TButton& Button2 = ButtonRow.Add<TButton>("Button2", "Reset");
    TButton& Button1 = ButtonRow.Add<TButton>("Button1", "Apply", TModalResult::OK);
    TPopupMenu& PopupMenu1 = Add<TPopupMenu>("PopupMenu1");
};

}  // namespace

void RunHotWireTool() {
    if (GetHostState().SelectionCount == 0) return ShowError("Select shapes.");
    TKeloShapes selection;
    CollectSelectionWaitingDefault(selection);
    if (selection.ShapeCount() == 0) return;
    // Must come before the job is made: joining restarts each path at the pick and relies on its
    // ending where it began.
    if (!AllPathsClosed(selection)) return ShowError("Bad shapes. All paths must be closed!");
    // Declared before the dialog, which keeps a reference to it, and so destroyed after it.
    HotWireJob job(std::move(selection));
    THotWireFm dialog(job);
    dialog.Run();
}

}  // namespace kelo::hot_wire
