/*
 * Asks for the sizes and cutting options of a finger-jointed box, previews the box and puts it
 * into the document. Apply and OK both go through Build, which gathers the controls into a
 * BoxParams, has BuildFingerJointBox make the shapes and keeps them in BoxShapes for the preview.
 * OK builds once more from the current numbers before it creates BoxShapes in the document, so the
 * document gets what the controls say at that moment. The handlers of the unit selector and of the
 * tool compensation also run once through Run, so that the dialog starts out consistent.
 */
#include "tools/strips/finger_box/FingerJointForm.h"

#include "host/HostConnection.h"
#include "preview/PreviewDialog.h"
#include "tools/strips/finger_box/FingerBox.h"
#include "ui/FormState.h"
#include "ui/Translation.h"

namespace kelo::finger_box {
namespace {

constexpr BoxParams kDefaults;
// Half a kerf is a small length, so its field gets its own number of decimals in ecUnitsChange.
constexpr int kKerfDecimals = 3;

constexpr NumberRange SideRange(double initial) {
    return {initial, 10, 10000};
}
constexpr NumberRange FineRange(double initial) {
    return {initial, 0, 2, NumberKind::Length, 0.1};
}

// The controls are references that the member initializers bind in the order of declaration. A
// group must therefore stand before the rows that are added to it, and moving a member also
// changes when its control is created.
class TFingerJointFm : public TPreviewDialog {
public:
    TFingerJointFm();
    void Run();

private:
    void ecUnitsChange();
    void FCompansateClick();
    BoxParams ReadParameters() const;
    bool Build();
    void ShowFingerJointPreview(bool recalculate);
    void ButtonApplyClick();
    bool ButtonOKClick();

    // The last box that was built successfully; empty until then, which Build takes as the sign
    // that the preview needs its first fit.
    TKeloShapes BoxShapes;

    TGroupBox& Cutting = Options.Add<TGroupBox>("OptionsGroup", "Options");
    TComboBox& ecUnits = AddUnitSelector(Cutting, "cm");
    TKeloSpinEdit& FMaterialThickness =
        AddNumberRow(Cutting, "FMaterialThickness", "Material thickness", {kDefaults.Thickness, 0, 10000});
    TBevel& ToolLine = Cutting.Add<TBevel>("ToolLine");
    TCheckBox& FCompansate = Cutting.Add<TCheckBox>("FCompansate", "Compensate CNC tool diameter");
    TKeloSpinEdit& FCompensateToolD =
        AddNumberRow(Cutting, "FCompensateToolD", "Tool diameter", {kDefaults.ToolDiameter, 0, 100});
    // The choices stand in the order of ReliefDirection, because ReadParameters turns the chosen
    // one into that enum.
    TComboBox& FCompensateDirection =
        AddChoiceRow(Cutting, "FCompensateDirection", "Direction", {"Down", "Side"}, kNumberWidth);
    TBevel& LockLine = Cutting.Add<TBevel>("LockLine");
    TCheckBox& FLockAdd = Cutting.Add<TCheckBox>("FLockAdd", "Add lock");
    TKeloSpinEdit& FLockSize = AddNumberRow(Cutting, "FLockSize", "Lock size", FineRange(kDefaults.LockSize));
    TBevel& OvercutLine = Cutting.Add<TBevel>("OvercutLine");
    TCheckBox& fOvercutEnable = Cutting.Add<TCheckBox>("fOvercutEnable", "Overcut corners (without CNC compensation)");
    TKeloSpinEdit& fOvercutSize =
        AddNumberRow(Cutting, "fOvercutSize", "Overcut size", FineRange(kDefaults.OvercutSize));
    TBevel& KerfLine = Cutting.Add<TBevel>("KerfLine");
    TCheckBox& FCompensateLaser = Cutting.Add<TCheckBox>("FCompensateLaser", "Kerf compensation");
    // Half the width of the cut is entered, not the whole: a kerf of 0.2 goes in as 0.1.
    TKeloSpinEdit& FCompensateLaserToolD =
        AddNumberRow(Cutting, "FCompensateLaserToolD", "Kerf width/2", {kDefaults.HalfKerf, 0, 2});

    TPageControl& Pages = Options.Add<TPageControl>("Pages", {.Grow = 1});
    TGroupBox& Sizes = Pages.AddSheet("SimpleBoxSheet", "Simple box").Add<TGroupBox>("SizeGroup", "Size");
    TKeloSpinEdit& SBDepth = AddNumberRow(Sizes, "SBDepth", "Depth", SideRange(kDefaults.Depth));
    TKeloSpinEdit& SBHeight = AddNumberRow(Sizes, "SBHeight", "Height", SideRange(kDefaults.Height));
    TKeloSpinEdit& SBWidth = AddNumberRow(Sizes, "SBWidth", "Width", SideRange(kDefaults.Width));
    TKeloSpinEdit& SBFingerWidth =
        AddNumberRow(Sizes, "SBFingerWidth", "Finger width", {kDefaults.FingerWidth, 0, 10000});
    TKeloSpinEdit& SBHorizontalDevides =
        AddNumberRow(Sizes, "SBHorizontalDevides", "Horizontal dividers", {0, 0, 10, NumberKind::Whole});
    TCheckBox& SBInnerSize = Sizes.Add<TCheckBox>("SBInnerSize", "Inner size");

    TGroupBox& Lid = Pages.AddSheet("AdditionalSheet", "Additional").Add<TGroupBox>("LidGroup", "Lid options");
    TCheckBox& SBWithoutCover = Lid.Add<TCheckBox>("SBWithoutCover", "Without cover");
    TCheckBox& SBSlidingLid = Lid.Add<TCheckBox>("SBSlidingLid", "Sliding lid");
    TKeloSpinEdit& SBSlidingLidGrooveSize =
        AddNumberRow(Lid, "SBSlidingLidGrooveSize", "Groove size", {kDefaults.GrooveSize, 0.1, 10000});
    TCheckBox& SBSlidingLidHole = Lid.Add<TCheckBox>("SBSlidingLidHole", "Hole in lid");
    TKeloSpinEdit& SBSlidingLidHoleSize =
        AddNumberRow(Lid, "SBSlidingLidHoleSize", "Hole size", {kDefaults.LidHoleSize, 0.1, 10000});

    TPanel& Buttons = AddButtonRow(*this);
    TPanel& Space = Buttons.Add<TPanel>("Space", {.Grow = 1});
    TButton& ButtonOK = Buttons.Add<TButton>("ButtonOK", "OK");
    TButton& ButtonApply = Buttons.Add<TButton>("ButtonApply", "Apply");
    TButton& ButtonCancel = Buttons.Add<TButton>("ButtonCancel", "Cancel", TModalResult::Cancel);
};

TFingerJointFm::TFingerJointFm() : TPreviewDialog("TFingerJointFm", {790, 703}) {
    ecUnits.OnChange = [this] { ecUnitsChange(); };
    FCompansate.OnClick = [this] { FCompansateClick(); };
    ButtonApply.OnClick = [this] { ButtonApplyClick(); };
    CloseOnSuccess(ButtonOK, [this] { return ButtonOKClick(); });
    // OK stays hidden until Apply has been pressed once, so that the user sees a preview before
    // anything reaches the document.
    ButtonOK.SetVisible(false);
}

void TFingerJointFm::Run() {
    // Both handlers otherwise run only when the user touches their controls, so they are called
    // here to bring the fields into line with the selector and the tick.
    ShowModalWithSettings(*this, [this] {
        ecUnitsChange();
        FCompansateClick();
    });
}

void TFingerJointFm::ecUnitsChange() {
    ApplyUnits(ecUnits);
    // Comes after ApplyUnits, so that the field keeps the unit it has by then and changes only its
    // number of decimals.
    FCompensateLaserToolD.ShowInUnit(FCompensateLaserToolD.ConvertTo(), kKerfDecimals);
}

void TFingerJointFm::FCompansateClick() {
    // With a tool diameter compensated, neither an overcut nor a kerf applies. Disabling the
    // controls does not clear their ticks, so ReadParameters still passes on whatever they hold.
    const bool cutsOnTheLine = !FCompansate.Checked();
    fOvercutEnable.SetEnabled(cutsOnTheLine);
    fOvercutSize.SetEnabled(cutsOnTheLine);
    FCompensateLaser.SetEnabled(cutsOnTheLine);
    FCompensateLaserToolD.SetEnabled(cutsOnTheLine);
}

// Designated initializers must follow the order in which BoxParams declares its fields; a new
// field has to be inserted at its place there. Values are passed on as entered, and whether they
// fit together is left to BuildFingerJointBox.
BoxParams TFingerJointFm::ReadParameters() const {
    return {
        .Width = SBWidth.Value(),
        .Height = SBHeight.Value(),
        .Depth = SBDepth.Value(),
        .InnerSize = SBInnerSize.Checked(),
        .Thickness = FMaterialThickness.Value(),
        .FingerWidth = SBFingerWidth.Value(),
        .Dividers = SBHorizontalDevides.GetValueInteger(),
        .WithoutCover = SBWithoutCover.Checked(),
        .SlidingLid = SBSlidingLid.Checked(),
        .GrooveSize = SBSlidingLidGrooveSize.Value(),
        .LidHole = SBSlidingLidHole.Checked(),
        .LidHoleSize = SBSlidingLidHoleSize.Value(),
        .CompensateTool = FCompansate.Checked(),
        .ToolDiameter = FCompensateToolD.Value(),
        .Relief = Chosen<ReliefDirection>(FCompensateDirection),
        .AddLock = FLockAdd.Checked(),
        .LockSize = FLockSize.Value(),
        .Overcut = fOvercutEnable.Checked(),
        .OvercutSize = fOvercutSize.Value(),
        .CompensateKerf = FCompensateLaser.Checked(),
        .HalfKerf = FCompensateLaserToolD.Value(),
    };
}

bool TFingerJointFm::Build() {
    std::optional<TKeloShapes> box = BuildFingerJointBox(ReadParameters());
    // A refusal returns before BoxShapes is touched, so the previous box and its preview stay as
    // they were.
    if (!box) {
        ShowError("Bad parameters.");
        return false;
    }
    // A later box keeps a view that the user has chosen; else it is fitted whole, since its lid, its dividers or its
    // sizes may have moved its parts out of the last fit.
    const bool refit = BoxShapes.ShapeCount() == 0 || !PreviewImage.ViewChosen;
    // Only after `refit` is known, since that asks whether there was a box before this one. The
    // first box is fitted even if the user has already moved the view.
    BoxShapes = std::move(*box);
    ShowFingerJointPreview(refit);
    return true;
}

void TFingerJointFm::ShowFingerJointPreview(bool recalculate) {
    // The preview holds shapes of its own, and without clearing them each Apply would add another
    // box on top of the last.
    PreviewImage.Shapes.clear();
    AppendToPreview(PreviewImage.Shapes, BoxShapes);
    if (recalculate) PreviewImage.ReCalculateConst();
    PreviewImage.DrawShapes();
}

void TFingerJointFm::ButtonApplyClick() {
    // The result is not needed here: ButtonOKClick builds again and returns false itself when the
    // parameters are bad.
    Build();
    ButtonOK.SetVisible(true);
}

bool TFingerJointFm::ButtonOKClick() {
    // Numbers may have changed since the last Apply, so the box is built anew instead of taking
    // the one in the preview. This also reports bad parameters before a missing document.
    if (!Build()) return false;
    if (!GetHostState().HasDocument) {
        ShowError("Create document");
        // The box remains in the preview, and nothing has been created yet.
        return false;
    }
    BoxShapes.CreateShapeInDocument();
    return true;
}

}  // namespace

void RunFingerJointTool() {
    // The form is a temporary that lives until Run returns, so no box is carried over from one
    // call to the next.
    TFingerJointFm().Run();
}

}  // namespace kelo::finger_box
