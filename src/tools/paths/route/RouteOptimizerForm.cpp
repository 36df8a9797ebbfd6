/*
 * Lets the user order the selection in a modal dialog with a preview, and writes the result into
 * the document on OK. The handlers change the shared RouteJob and then redraw from it through
 * ShowRoutePreview. With Ctrl held, dragging in the picture picks paths or draws search lines,
 * depending on the chosen direction. An ordering keeps handling messages while it runs, so
 * FOrdering turns away clicks and closing until it is over. OK orders first if nothing was applied
 * yet, then empties the job, after which RouteDone bars any further ordering.
 */
#include "tools/paths/route/RouteOptimizerForm.h"

#include <algorithm>

#include "host/HostConnection.h"
#include "platform/Numbers.h"
#include "platform/System.h"
#include "preview/PreviewDialog.h"
#include "shapes/ShapesClassForm.h"
#include "tools/paths/route/RoutePreview.h"
#include "ui/FormState.h"
#include "ui/Translation.h"
#include "ui/Units.h"

namespace kelo::route {
namespace {

constexpr TSize kClientSize{990, 800};
constexpr int kLeastWidth = 840;
constexpr double PickRadius = 5;  // in pixels
constexpr int kTravelDecimals = 2;

class TRouteOptimizerFm : public TPreviewDialog {
public:
    explicit TRouteOptimizerFm(RouteJob& job) : TPreviewDialog("TRouteOptimizerFm", kClientSize), FJob(job) {
        // The member initializers have already built the groups and filled them, so the notes
        // follow the controls.
        AddNote(BlockGroup, "Memo1",
                TranslateString("Note: use this option carefully, because it can break original sequence."));
        AddNote(Options, "Memo2",
                TranslateString("Note: route optimizer will change colors of all shapes to RGB model. Use RGB model in "
                                "your artwork to have same color in resulting shapes."));
        // The enumerator's value serves as the item's index, so the list has to keep the order of
        // BlockOrientation.
        FBlockOrientaionCB.SetItemIndex(static_cast<int>(RouteParameters().RouteBlockOrientation));
        FLeaveOriginal.SetVisible(false);
        ShowManualButtons(false);
        ButtonEraseSearchPath.SetVisible(false);

        PreviewImage.KeepsFocus = &ButtonOK;
        PreviewImage.OnMouseDown = [this](const TMouseEvent& event) { PreviewImageMouseDown(event); };
        PreviewImage.OnMouseMove = [this](const TMouseEvent& event) { PreviewImageMouseMove(event); };
        PreviewImage.OnMouseUp = [this](const TMouseEvent& event) { PreviewImageMouseUp(event); };
        // Leaving the picture ends a drag without a result: the later release finds the flag
        // cleared and adds no line.
        PreviewImage.OnMouseLeave = [this] { MouseIsDown = false; };

        // Needs no idle check, since it switches the shapes already in the picture and leaves the
        // job alone.
        ButtonHideShapes.OnClick = [this] { ButtonHideShapesClick(); };
        OnClickWhenIdle(ButtonEraseManualSearchUndo, [this] { ButtonEraseManualSearchUndoClick(); });
        OnClickWhenIdle(ButtonEraseManualSearch, [this] { ButtonEraseManualSearchClick(); });
        OnClickWhenIdle(ButtonEraseSearchPath, [this] { ButtonEraseSearchPathClick(); });
        OnClickWhenIdle(ButtonApply, [this] { ButtonApplyClick(); });
        OnClickWhenIdle(ButtonOK, [this] { ButtonOKClick(); });
        // The button's own modal result does the work, but the wrapper is still needed to withdraw
        // that result during an ordering.
        OnClickWhenIdle(ButtonCancel, [] {});
        // Holds the window open for ways of closing that do not pass through a wrapped button; the
        // ordering still uses the job and the progress bar.
        OnCloseQuery = [this] { return !FOrdering; };
    }

    void Run() {
        ShowModalWithSettings(*this, [this] {
            // Otherwise Apply alone fills these, so the first preview would be built with default
            // parameters instead of what the controls show.
            FJob.Params = ReadRouteParameters();
            ApplyUnits(ecUnits);
            ShowRoutePreview(true);
            // FButtonHides starts as true, so one simulated click hides the shapes and sets the
            // matching caption.
            if (HideShapesCheckBox.Checked()) ButtonHideShapesClick();
        });
    }

private:
    // With room for the buttons that appear later, or they would push OK and Cancel out of the window.
    TSize NaturalSize(int width) const override {
        const TSize natural = TPreviewDialog::NaturalSize(width);
        return {std::max(natural.Width, Scaled(kLeastWidth)), natural.Height};
    }

    RouteParameters ReadRouteParameters() const {
        // The initializers have to follow the order in which RouteParameters declares its fields,
        // or this does not compile.
        return {.RouteProcessUnit = Chosen<ProcessUnit>(FProcessUnit),
                .RouteOrigin = Chosen<Corner>(FOrigin),
                .RouteBestDirection = Chosen<SearchDirection>(FBestDirection),
                .RouteSequence = Chosen<Sequence>(FSequenceCB),
                .RouteChangeFirstPoint = Chosen<FirstPoint>(FChangeFirstPoint),
                .RouteChangeCurveDirection = Chosen<CurveDirection>(FChangeCurveDirection),
                .RouteUseCenter = FUseCenter.Checked(),
                .RouteAllowReverse = FAllowReverse.Checked(),
                .RouteFirstNodeSharp = FFirstNodeSharp.Checked(),
                .RouteReverse = FReverse.Checked(),
                .RouteBlockEnable = FBlockEnable.Checked(),
                .RouteBlockOrientation = Chosen<BlockOrientation>(FBlockOrientaionCB),
                .RouteBlockHeight = FBlockHeight.Value()};
    }

    // Asks the list and not FJob.Params, so a new choice governs the mouse at once, before the
    // next Apply.
    bool Shows(SearchDirection direction) const { return Chosen<SearchDirection>(FBestDirection) == direction; }

    void ShowRoutePreview(bool recalculate = false) {
        RoutePreview preview = BuildRoutePreview(FJob, {FShapesShown, Shows(SearchDirection::Manual)});
        // Moves out the shapes alone; Travel is still read below.
        PreviewImage.Shapes = std::move(preview.Shapes);
        if (recalculate) PreviewImage.ReCalculateConst();
        PreviewImage.DrawShapes();
        // A travel of 250 with a unit length of 10 is shown as 25 with two decimals.
        const double travel = preview.Travel / UnitLength(ecUnits.ItemIndex());
        CarUpLabel.SetCaption(TranslateString("Carriage up") + " " + FormatFixed(travel, kTravelDecimals) + " " +
                              ecUnits.Text());
    }

    // The ordering lets messages through. A click among them must neither touch the job nor close the dialog.
    void OnClickWhenIdle(TButton& button, std::function<void()> handler) {
        button.OnClick = [this, handler = std::move(handler)] {
            // A button with a modal result would close the dialog after its click; None takes that
            // result back.
            FOrdering ? SetModalResult(TModalResult::None) : handler();
        };
    }

    void ButtonApplyClick() {
        // After OK the shapes have been moved out of the job, so there is nothing left to order or
        // to show.
        if (RouteDone) return;
        struct Ordering {
            bool& Flag;
            // Clears the flag on every way out, also when the ordering throws; otherwise the
            // dialog could not be closed any more. The assignment below yields FOrdering itself,
            // so the reference is bound to the member.
            ~Ordering() { Flag = false; }
        } const ordering{FOrdering = true};
        // PreviewImageMouseMove does not look at FOrdering. A drag still open here would go on
        // picking in the job while messages are handled below.
        MouseIsDown = false;
        FJob.Apply(ReadRouteParameters(), TickCount, [this](int percent) {
            ProgressBar1.SetPosition(percent);
            // Lets the window repaint, but also runs other handlers in the middle of Apply, which
            // is why they check FOrdering or MouseIsDown.
            ProcessMessages();
        });
        ShowRoutePreview();
        // Stays set, so OK delivers the route as it stands, including paths picked by hand since,
        // and does not order again.
        RouteApplied = true;
        ProgressBar1.SetPosition(100);
    }

    void ButtonOKClick() {
        // In manual mode this ordering keeps the picked sequence, so picks made without an Apply
        // are not lost.
        if (!RouteApplied) ButtonApplyClick();
        // The flag is set before the shapes are taken, so a repeated OK cannot create a second,
        // empty result.
        if (!std::exchange(RouteDone, true)) FJob.TakeResult().CreateShapeInDocument();
        // A click that was turned away during the ordering has taken this button's result with it.
        SetModalResult(TModalResult::OK);
    }

    void ButtonHideShapesClick() {
        FButtonHides = !FButtonHides;
        FShapesShown = FButtonHides;
        // Works on the shapes that the picture already holds; FShapesShown carries the choice over
        // to the next preview.
        ShowShapes(PreviewImage.Shapes, FShapesShown);
        PreviewImage.DrawShapes();
        // The caption names what the next click will do: after the first click the shapes are
        // hidden and it offers to show them.
        ButtonHideShapes.SetCaption(TranslateString(FButtonHides ? "Hide shapes" : "Show original"));
    }

    void PreviewImageMouseDown(const TMouseEvent& event) {
        if (FOrdering) return;
        PressPoint = PreviewImage.RealPointCoordinates;
        MouseIsDown = true;
        // One snapshot for each press, not for each pick, so an undo takes back all that the drag
        // picked in one step.
        if (event.Ctrl && Shows(SearchDirection::Manual)) FJob.BeginManualDrag();
    }

    void PreviewImageMouseMove(const TMouseEvent& event) {
        if (!MouseIsDown || !event.Ctrl || !Shows(SearchDirection::Manual)) return;
        // Turns pixels into drawing units, so the reach looks the same at any zoom: at a scale of
        // 2 the 5 pixels are 2.5 units.
        const double radius = PickRadius / PreviewImage.Scale();
        if (!FJob.PickAt(PreviewImage.RealPointCoordinates, radius, Chosen<Sequence>(FSequenceCB))) return;
        ShowRoutePreview();
        // PickAt also reports a change when it merely split the groups; without a picked path
        // there is nothing to erase yet.
        if (!FJob.Picks.ManualOrder.empty()) ShowManualButtons(true);
    }

    void PreviewImageMouseUp(const TMouseEvent& event) {
        // The flag is cleared first, whatever the mode, so each release ends the drag. Ctrl has to
        // be held still at the release, or the line is dropped.
        if (!std::exchange(MouseIsDown, false) || !event.Ctrl || !Shows(SearchDirection::SearchPath)) return;
        // The line is just stored and shown; the route follows it from the next Apply on.
        FJob.SearchPathShapes.AddShapeLine(PressPoint, PreviewImage.RealPointCoordinates);
        ShowRoutePreview();
        ButtonEraseSearchPath.SetVisible(true);
    }

    void ButtonEraseSearchPathClick() {
        // Drops all drawn lines at once. The route that was ordered along them stays until the
        // next Apply.
        FJob.SearchPathShapes = {};
        ButtonEraseSearchPath.SetVisible(false);
        FShapesShown = true;
        ShowRoutePreview();
    }

    void ButtonEraseManualSearchClick() {
        FJob.EraseManualSearch();
        ShowRoutePreview();
        // No picks are left, so both buttons go until a drag picks again.
        ShowManualButtons(false);
    }

    void ButtonEraseManualSearchUndoClick() {
        // The buttons stay, since picks from earlier drags can remain after the undo.
        FJob.UndoManualSearch();
        ShowRoutePreview();
    }

    void ShowManualButtons(bool visible) {
        ButtonEraseManualSearchUndo.SetVisible(visible);
        ButtonEraseManualSearch.SetVisible(visible);
    }

    // Belongs to the caller and has to outlive the dialog.
    RouteJob& FJob;
    bool RouteApplied = false, RouteDone = false, FOrdering = false;
    bool FShapesShown = true, FButtonHides = true;
    // True from a press on the picture until its release, the mouse leaving or the start of an
    // ordering.
    bool MouseIsDown = false;
    TNodeSimple PressPoint;

    // Each item is shown below the list's title, and translated.
    TComboBox& MainChoice(const std::string& name, const std::string& title, const std::vector<std::string>& items) {
        return AddTitledChoice(MainGroup, name, title, items, ItemTexts::Translated);
    }

    // The initializers below run in the order of declaration and add each control to its parent,
    // so a group or row has to be declared above whatever is added to it.
    TGroupBox& MainGroup = Options.Add<TGroupBox>("MainGroup", "Main");
    TComboBox& FProcessUnit = MainChoice("FProcessUnit", "Process unit", {"Each path", "Selected groups"});
    TComboBox& FOrigin = MainChoice("FOrigin", "Origin", {"Left-bottom", "Left-top", "Right-top", "Right-bottom"});
    TComboBox& FBestDirection = MainChoice("FBestDirection", "Best search direction",
                                           {"Horizontal", "Vertical", "Nearest", "Nearest to search path", "Manual"});
    TComboBox& FSequenceCB =
        MainChoice("FSequenceCB", "Sequence",
                   {"No sorting", "Separate by color", "Inside - outside", "Parent - child", "Child-parent"});
    TComboBox& FChangeFirstPoint =
        MainChoice("FChangeFirstPoint", "Change first node (slower)",
                   {"No", "Nearest", "Left-Bottom", "Left-Top", "Right-Top", "Right-Bottom"});
    TComboBox& FChangeCurveDirection = MainChoice("FChangeCurveDirection", "Change curve direction",
                                                  {"No", "CW + CCW", "CCW + CW", "CW + CW", "CCW + CCW"});
    TCheckBox& FUseCenter = MainGroup.Add<TCheckBox>("FUseCenter", "Use the center instead of first point");
    TCheckBox& FAllowReverse = MainGroup.Add<TCheckBox>("FAllowReverse", "Allow reverse opened paths");
    TCheckBox& FFirstNodeSharp = MainGroup.Add<TCheckBox>("FFirstNodeSharp", "Process sharp nodes");
    TCheckBox& FLeaveOriginal = MainGroup.Add<TCheckBox>("FLeaveOriginal", "Leave original", true);  // only stored
    TCheckBox& FReverse = MainGroup.Add<TCheckBox>("FReverse", "Reverse shape creation");
    TCheckBox& HideShapesCheckBox = MainGroup.Add<TCheckBox>("HideShapesCheckBox", "Hide shapes");

    TGroupBox& BlockGroup = Options.Add<TGroupBox>("BlockGroup", "Block");
    TCheckBox& FBlockEnable = BlockGroup.Add<TCheckBox>("FBlockEnable", "Use block output");
    TComboBox& FBlockOrientaionCB =
        AddChoiceRow(BlockGroup, "FBlockOrientaionCB", "Orientation", {"Horizontal", "Vertical"}, kNumberWidth);
    TKeloSpinEdit& FBlockHeight =
        AddNumberRow(BlockGroup, "FBlockHeight", "Block height", {RouteParameters().RouteBlockHeight, 1, 10000});
    TComboBox& ecUnits = AddUnitSelector(BlockGroup, "cm");

    TProgressBar& ProgressBar1 = Add<TProgressBar>("ProgressBar1", {.Height = 8});
    TPanel& ButtonRow = Add<TPanel>("ButtonRow", TFlow::Row);
    TLabel& CarUpLabel = ButtonRow.Add<TLabel>("CarUpLabel", {.Grow = 1}, "");
    TButton& ButtonEraseManualSearchUndo = ButtonRow.Add<TButton>("ButtonEraseManualSearchUndo", {.Width = 36}, "<<");
    TButton& ButtonEraseManualSearch = ButtonRow.Add<TButton>("ButtonEraseManualSearch", "Erase manual search");
    TButton& ButtonEraseSearchPath = ButtonRow.Add<TButton>("ButtonEraseSearchPath", "Erase search path");
    TButton& ButtonHideShapes = ButtonRow.Add<TButton>("ButtonHideShapes", TranslateString("Hide shapes"));
    TButton& ButtonApply = ButtonRow.Add<TButton>("ButtonApply", "Apply");
    TButton& ButtonOK = ButtonRow.Add<TButton>("ButtonOK", "OK", TModalResult::OK);
    TButton& ButtonCancel = ButtonRow.Add<TButton>("ButtonCancel", "Cancel", TModalResult::Cancel);
};

}  // namespace

void RunRouteOptimizerTool() {
    if (GetHostState().SelectionCount == 0) return ShowWarning("Select shapes.");
    TKeloShapes selection;
    // A collection that reports false ends the tool without a further message.
    if (!CollectSelectionWaiting(selection, true, false)) return;
    // The host counted selected shapes, yet none of them came through as curves.
    if (selection.ShapeCount() == 0) {
        return ShowTranslated(
            {"Error converting shapes to curves! Try to convert to curves manually.", "Unable to proceed."},
            MessageIcon::Error);
    }
    // Declared before the dialog, and so destroyed after it, because the dialog holds a reference
    // to it.
    RouteJob job(std::move(selection));
    TRouteOptimizerFm dialog(job);
    dialog.Run();
}

}  // namespace kelo::route
