/*
 * Lets the user set the parameters for finger joints on the selected shapes and preview the result
 * before it goes into the document. The selection is regrouped into faces once, when the dialog
 * opens, and every build starts from those same faces. Apply and OK share Build, which replaces
 * the joints, refreshes the preview and shows OK only after a success. That visibility doubles as
 * the record of whether the preview already holds a result.
 */
#include "tools/strips/finger_shapes/FingerJointShapeForm.h"

#include "preview/PreviewDialog.h"
#include "shapes/ShapesClassForm.h"
#include "tools/strips/finger_shapes/Faces.h"
#include "tools/strips/finger_shapes/FingerJoints.h"
#include "ui/FormState.h"
#include "ui/Translation.h"

namespace kelo::finger_shapes {
namespace {

constexpr JointParams kDefaults;
constexpr char kMessageCaption[] = "Kelo";
constexpr int kButtonWidth = 75;

constexpr NumberRange CountRange(int initial) {
    // The cast is required: inside braces, an int that is not a constant does not convert to
    // double implicitly.
    return {static_cast<double>(initial), 1, 4, NumberKind::Whole};
}

class TFingerJointShapeFm : public TPreviewDialog {
public:
    TFingerJointShapeFm();
    void Run(TKeloShapes selection);

private:
    JointParams ReadFingerJointShapeParameters() const;
    bool Build();
    void ShowFingerJointShapePreview(bool recalculate);
    void FSlotsClick();
    bool ButtonOKClick();

    // FaceShapes is the input and stays the same after Run has filled it; JointShapes is the
    // latest result, and empty after a failed build.
    TKeloShapes FaceShapes, JointShapes;

    TGroupBox& Group = Options.Add<TGroupBox>("OptionsGroup", {.Grow = 1}, "Options");
    TKeloSpinEdit& FMaterialWidth =
        AddNumberRow(Group, "FMaterialWidth", "Material width", {kDefaults.MaterialWidth, 1, 60});
    TKeloSpinEdit& FDepth = AddNumberRow(Group, "FDepth", "Depth", {kDefaults.Depth, 10, 10000});
    TCheckBox& FLockDepth = Group.Add<TCheckBox>("FLockDepth", "Add lock to depth", kDefaults.LockDepth);
    TCheckBox& FSlots = Group.Add<TCheckBox>("FSlots", "Create slots", kDefaults.Slots);
    TKeloSpinEdit& FSplineCount =
        AddNumberRow(Group, "FSplineCount", "Spline count", CountRange(kDefaults.SplineCount));
    TKeloSpinEdit& FDashCount = AddNumberRow(Group, "FDashCount", "Dash count", CountRange(kDefaults.DashCount));
    TKeloSpinEdit& FDashBetween =
        AddNumberRow(Group, "FDashBetween", "Between dashes", {kDefaults.DashBetween, 0.5, 1000});
    TCheckBox& FFingers = Group.Add<TCheckBox>("FFingers", "Create fingers", kDefaults.Fingers);
    // The two limits have separate ranges, so a minimum above the maximum can be entered; Build
    // leaves the verdict on the parameters to Valid.
    TKeloSpinEdit& FMinFinger = AddNumberRow(Group, "FMinFinger", "Minimum finger", {kDefaults.MinFinger, 3, 1000});
    TKeloSpinEdit& FMaxFinger = AddNumberRow(Group, "FMaxFinger", "Maximum finger", {kDefaults.MaxFinger, 3, 1000});
    // Entered in whole percent and handed on as a fraction: 25 becomes 0.25.
    TKeloSpinEdit& FBending =
        AddNumberRow(Group, "FBending", "Bending compensation, %", {0, 0, 100, NumberKind::Whole});
    TCheckBox& FSeparateFingers = Group.Add<TCheckBox>("FSeparateFingers", "Separate fingers");
    TBevel& CornerLine = Group.Add<TBevel>("CornerLine");
    // A plain decimal, because an angle must not be converted as a length is when the unit
    // changes.
    TKeloSpinEdit& FTHAngle =
        AddNumberRow(Group, "FTHAngle", "Min. angle to process", {kDefaults.THAngle, 5, 180, NumberKind::Decimal});
    TCheckBox& FProcessCorners = Group.Add<TCheckBox>("FProcessCorners", "Process corners", kDefaults.ProcessCorners);
    // Read only while Run prepares the faces, and not part of JointParams. A change therefore has
    // no effect on the faces of a dialog that is already open.
    TCheckBox& FLockOrder = Group.Add<TCheckBox>("FLockOrder", "Do not change order (restart function)");
    TCheckBox& FLegend = Group.Add<TCheckBox>("FLegend", "Add legend");
    TBevel& UnitLine = Group.Add<TBevel>("UnitLine");
    TComboBox& ecUnits = AddUnitSelector(Group, "cm");

    TPanel& Buttons = AddButtonRow(*this);
    TPanel& Space = Buttons.Add<TPanel>("Space", {.Grow = 1});
    TButton& ButtonApply = Buttons.Add<TButton>("ButtonApply", "Apply");
    // OK has its place while it is hidden, or it would appear under the mouse that has just pressed Apply.
    TButton& ButtonOK = Buttons.Add<TPanel>("PlaceOfOK", {.Width = kButtonWidth}).Add<TButton>("ButtonOK", "OK");
    TButton& ButtonCancel = Buttons.Add<TButton>("ButtonCancel", "Cancel", TModalResult::Cancel);
};

TFingerJointShapeFm::TFingerJointShapeFm() : TPreviewDialog("TFingerJointShapeFm", {790, 596}) {
    FSlots.OnClick = [this] { FSlotsClick(); };
    ButtonApply.OnClick = [this] { Build(); };
    CloseOnSuccess(ButtonOK, [this] { return ButtonOKClick(); });
    // Hidden until Build succeeds, since there is nothing to create before that.
    ButtonOK.SetVisible(false);
}

void TFingerJointShapeFm::Run(TKeloShapes selection) {
    ShowModalWithSettings(*this, [&] {
        // Moves the selection away, so this callback can run only once. The tick is read in here
        // and not before the call, so that it counts as it stands when the dialog is set up.
        FaceShapes = PrepareFingerJointShapes(std::move(selection), FLockOrder.Checked());
        ApplyUnits(ecUnits);
        // JointShapes is still empty, so the faces alone are shown and fitted.
        ShowFingerJointShapePreview(true);
    });
}

// The initializers must keep the order in which JointParams declares its fields. Fields that
// FSlotsClick has disabled are read as well, with the values they hold.
JointParams TFingerJointShapeFm::ReadFingerJointShapeParameters() const {
    return {
        .MaterialWidth = FMaterialWidth.Value(),
        .Depth = FDepth.Value(),
        .LockDepth = FLockDepth.Checked(),
        .Slots = FSlots.Checked(),
        .SplineCount = FSplineCount.GetValueInteger(),
        .DashCount = FDashCount.GetValueInteger(),
        .DashBetween = FDashBetween.Value(),
        .Fingers = FFingers.Checked(),
        .MinFinger = FMinFinger.Value(),
        .MaxFinger = FMaxFinger.Value(),
        .Bending = FBending.Value() / 100,
        .SeparateFingers = FSeparateFingers.Checked(),
        .THAngle = FTHAngle.Value(),
        .ProcessCorners = FProcessCorners.Checked(),
        .Legend = FLegend.Checked(),
    };
}

bool TFingerJointShapeFm::Build() {
    const JointParams params = ReadFingerJointShapeParameters();
    if (!params.Valid()) {
        ShowError("Bad parameters.", kMessageCaption);
        // Leaves the last result, its preview and the state of OK untouched, unlike a failure
        // further down.
        return false;
    }
    JointsBuild joints = BuildFingerJointsOnShapes(FaceShapes, params);
    const bool built = joints.Joints.has_value();
    // A failure leaves an empty set here, so joints from earlier parameters cannot linger in the
    // preview.
    JointShapes = std::move(joints.Joints).value_or(TKeloShapes());
    // One result after another keeps the user's zoom.
    ShowFingerJointShapePreview(!built || !ButtonOK.Visible());
    // Must follow the preview, which reads the old visibility to learn whether a result was on
    // show. A first success is fitted, a second keeps the zoom, and a success after a failure is
    // fitted again.
    ButtonOK.SetVisible(built);
    if (!built) ShowError(std::string(joints.Failure), kMessageCaption);
    return built;
}

void TFingerJointShapeFm::ShowFingerJointShapePreview(bool recalculate) {
    PreviewImage.Shapes.clear();
    // The faces are shown for comparison only; ButtonOKClick creates JointShapes alone.
    AppendToPreview(PreviewImage.Shapes, FaceShapes);
    AppendToPreview(PreviewImage.Shapes, JointShapes);
    if (recalculate) PreviewImage.ReCalculateConst();
    PreviewImage.DrawShapes();
}

void TFingerJointShapeFm::FSlotsClick() {
    for (TKeloSpinEdit* edit : {&FSplineCount, &FDashCount, &FDashBetween}) edit->SetEnabled(FSlots.Checked());
}

bool TFingerJointShapeFm::ButtonOKClick() {
    // Builds from the current values, which may differ from those last applied. On failure Build
    // has already shown the message and hidden OK or kept the last result.
    if (!Build()) return false;
    JointShapes.CreateShapeInDocument();
    return true;
}

}  // namespace

void RunFingerJointShapeTool() {
    TKeloShapes selection;
    CollectSelectionWaiting(selection, true, false);
    // Nothing was selected, so no dialog opens.
    if (selection.ShapeCount() == 0) return;
    TFingerJointShapeFm().Run(std::move(selection));
}

}  // namespace kelo::finger_shapes
