/*
 * Runs the dialog that builds an edge roll around the selected shapes by one of three methods and
 * places the result in the document. RunEdgeRollTool collects the selection, copies the source and
 * checks both before a dialog exists. One TEdgeRollVars holds the source, the parameters and the
 * results, and is shared by the form, the node editor and the builders. Apply clears the results,
 * reads the fields, builds and shows the preview; OK does the same and then places the lists.
 * Settings go to two files, one for the presets and one for the rest.
 */
#include "tools/strips/edge_roll/EdgeRoll2021Form.h"

#include <algorithm>

#include "host/HostConnection.h"
#include "preview/PreviewDialog.h"
#include "shapes/DocumentWriter.h"
#include "shapes/ShapesClassForm.h"
#include "tools/strips/edge_roll/EdgeRoll2021M1.h"
#include "tools/strips/edge_roll/EdgeRoll2021M3.h"
#include "tools/strips/edge_roll/Limits.h"
#include "tools/strips/edge_roll/NodeEditor.h"
#include "tools/strips/edge_roll/Pictures.h"
#include "ui/Folders.h"
#include "ui/FormState.h"
#include "ui/Presets.h"
#include "ui/Scaling.h"
#include "ui/Translation.h"

namespace kelo::edge_roll {
namespace {

constexpr char kFormClass[] = "TEdgeRoll2021Fm", kSection[] = "Main";
constexpr int kDefaultMinAngle = 30;
constexpr int kToolDecimals = 3;  // in millimetres: 3.175 is a common cutter
constexpr int kListWidth = 150;

// In the order of the items of M2CornerType, whose choice is read as this type.
enum class CornerType { SeparateStrips, OneFoldedStrip };

// The depth is shared by all three methods, the width by the two that know a material thickness,
// and the radius by the outside and inside bend of the first.
constexpr NumberRange kDepthRange{90, 0, 1000}, kWidthRange{4, 0.1, 60}, kRadiusRange{4, 0.1, 60};
constexpr NumberRange kKerfRange{0.5, 0, 1, NumberKind::Decimal};

std::string ConfigFile() {
    return SettingsFile(kFormClass, "Config.ini");
}

// Members are set up in the order of their declaration, and some need earlier ones: FEditor takes
// FVars, and AddMethodSheet reads the items of MethodCB and adds to MethodPage.
class TEdgeRoll2021Fm : public TPreviewDialog {
public:
    explicit TEdgeRoll2021Fm(TEdgeRollVars& vars);
    void Run();

private:
    // Also takes MinAngle, once: a new value would throw away the user's edits of nodes.
    void LoadSettings();
    void SaveSettings();
    // Called while the members are still being set up, so it may use only MethodCB, MethodPage and
    // what stands before them.
    TTabSheet& AddMethodSheet(Method method);
    void PresetLoaded();
    void PresetSaved();
    void MethodCBChange();
    void M2CornerTypeChange();
    void ShowUnits();
    void ReadEdgeRollParameters();
    bool ButtonApplyClick();  // whether it built, or was refused
    void ButtonOKClick();

    // Owned by RunEdgeRollTool, where it outlives the dialog.
    TEdgeRollVars& FVars;
    TNodeEditor FEditor{PreviewImage, FVars};
    // True until the first Apply, which hands it to the preview and clears it.
    bool FRefitOnApply = true;

    TPresetBar& Presets = Options.Add<TPresetBar>(
        "Presets", PresetRules{.File = SettingsFile(kFormClass, "Profiles.ini"), .Sorted = true, .UnnamedSave = "New"});
    TComboBox& MethodCB =
        AddTitledChoice(Options, "MethodCB", "Method", {"Smooth edge", "Sharp edge", "Without material thickness"},
                        ItemTexts::AsTheyStand);
    TPageControl& MethodPage = Options.Add<TPageControl>("MethodPage", {.Grow = 1});

    TTabSheet& TabSheet1 = AddMethodSheet(Method::SmoothEdge);
    TKeloSpinEdit& M1Depth = AddNumberRow(TabSheet1, "M1Depth", "Depth", kDepthRange);
    TKeloSpinEdit& M1MaterialWidth = AddNumberRow(TabSheet1, "M1MaterialWidth", "Material width", kWidthRange);
    TKeloSpinEdit& M1BendingRadius = AddNumberRow(TabSheet1, "M1BendingRadius", "Outside bending radius", kRadiusRange);
    TKeloSpinEdit& M1BendingRadius2 =
        AddNumberRow(TabSheet1, "M1BendingRadius2", "Inside bending radius", kRadiusRange);
    TCheckBox& M1CreateFace = TabSheet1.Add<TCheckBox>("M1CreateFace", "Automatically create face");
    TCheckBox& M1FixFace = TabSheet1.Add<TCheckBox>("M1FixFace", "Fix shapes (experimental)");
    TBevel& ToolsLine = TabSheet1.Add<TBevel>("ToolsLine");
    TCheckBox& M1UseToolsD = TabSheet1.Add<TCheckBox>("M1UseToolsD", "Use tools diameters");
    TKeloSpinEdit& M1ToolCuttingD = AddNumberRow(TabSheet1, "M1ToolCuttingD", "Cutting tool diameter", {3, 0, 30});
    TKeloSpinEdit& M1ToolMillingD = AddNumberRow(TabSheet1, "M1ToolMillingD", "Milling tool diameter", {3, 0.5, 30});
    TBevel& MaxLengthLine = TabSheet1.Add<TBevel>("MaxLengthLine");
    TCheckBox& M1UseEdgeMaxLength = TabSheet1.Add<TCheckBox>("M1UseEdgeMaxLength", "Use edge max length");
    // Counts only while the box above is checked; otherwise kNoMaxLength goes to the build.
    TKeloSpinEdit& M1EdgeMaxLength = AddNumberRow(TabSheet1, "M1EdgeMaxLength", "Edge max length", {100, 100, 5000});
    TBevel& KerfLine = TabSheet1.Add<TBevel>("KerfLine");
    TKeloSpinEdit& M1MaterialBendKerf =
        AddNumberRow(TabSheet1, "M1MaterialBendKerf", "Material bend compensation", kKerfRange);

    TTabSheet& TabSheet2 = AddMethodSheet(Method::SharpEdge);
    TKeloSpinEdit& M2Depth = AddNumberRow(TabSheet2, "M2Depth", "Depth", kDepthRange);
    TKeloSpinEdit& M2MaterialWidth = AddNumberRow(TabSheet2, "M2MaterialWidth", "Material width", kWidthRange);
    TComboBox& M2CornerType =
        AddPictureChoice(TabSheet2, "M2CornerType", "Corner", {"Corner type 1", "Corner type 2"}, CornerTypePicture);
    TKeloSpinEdit& M2MaterialBendKerf =
        AddNumberRow(TabSheet2, "M2MaterialBendKerf", "Material bend compensation", kKerfRange);
    TComboBox& M2ExtendNodes =
        AddPictureChoice(TabSheet2, "M2ExtendNodes", "Extend nodes", {"No", "Yes", "Advanced"}, ExtendNodesPicture);

    TTabSheet& TabSheet3 = AddMethodSheet(Method::WithoutThickness);
    TKeloSpinEdit& M3Depth = AddNumberRow(TabSheet3, "M3Depth", "Depth", kDepthRange);
    TKeloSpinEdit& M3Overlap = AddNumberRow(TabSheet3, "M3Overlap", "Overlap", {0, 0, 1000});
    TComboBox& M3LegendCB = AddChoiceRow(TabSheet3, "M3LegendCB", "Legend",
                                         {"None", "Over right", "In the edge", "Over right and in edge"}, kListWidth);
    TBevel& FlangeLine = TabSheet3.Add<TBevel>("FlangeLine");
    TLabel& FlangeHeading = AddHeading(TabSheet3, "Flange");
    TComboBox& M3FlangeDirection = AddChoiceRow(TabSheet3, "M3FlangeDirection", "Direction",
                                                {"No flange", "Bottom", "Top", "Both directions", "Snake"}, kListWidth);
    TKeloSpinEdit& M3FlangeDepth = AddNumberRow(TabSheet3, "M3FlangeDepth", "Size", {20, 0, 1000});
    TKeloSpinEdit& M3FlangeIncreaseAngle =
        AddNumberRow(TabSheet3, "M3FlangeIncreaseAngle", "Increase angle", {0, 0, 25, NumberKind::Whole});
    TKeloSpinEdit& M3FlangeTolerance = AddNumberRow(TabSheet3, "M3FlangeTolerance", "Tolerance", {1, 0.1, 50});

    TGroupBox& CommonOptionsCB = Options.Add<TGroupBox>("CommonOptionsCB", "Options");
    TComboBox& ecUnits = AddUnitSelector(CommonOptionsCB, "CM");
    // Read into FVars.MinAngle once, when the dialog opens. Later changes are stored for the next
    // time.
    TKeloSpinEdit& MainTHAngle = AddNumberRow(CommonOptionsCB, "MainTHAngle", "Min. angle to process",
                                              {kDefaultMinAngle, 5, 180, NumberKind::Decimal});
};

TEdgeRoll2021Fm::TEdgeRoll2021Fm(TEdgeRollVars& vars) : TPreviewDialog(kFormClass, {1140, 710}), FVars(vars) {
    // It has no effect, but presets hold it.
    M1CreateFace.SetVisible(false);
    M1CreateFace.SetEnabled(false);
    AddNote(CommonOptionsCB, "MainTHAngleNote", "A new angle applies the next time the tool opens.");

    TPanel& buttons = AddButtonRow(*this);
    AddSpace(buttons);
    buttons.Add<TButton>("ButtonApply", "Apply").OnClick = [this] { (void)ButtonApplyClick(); };
    buttons.Add<TButton>("ButtonCancel", "Cancel", TModalResult::Cancel);
    buttons.Add<TButton>("ButtonOK", "OK", TModalResult::OK).OnClick = [this] { ButtonOKClick(); };

    // A preset covers the method and its pages. The unit and the angle lie outside these controls,
    // and PresetSaved writes them to Config.ini.
    Presets.Roots = {&MethodCB, &MethodPage};
    Presets.OnLoaded = [this] { PresetLoaded(); };
    Presets.OnSaved = [this] { PresetSaved(); };
    Presets.preset_CB.OnDrawItem = [this](TCanvas& canvas, int index) {
        DrawTitledItem(canvas, Presets.preset_CB, "Profile", index, ItemTexts::AsTheyStand);
    };
    MethodCB.OnChange = [this] { MethodCBChange(); };
    // A click on a tab is carried over to the list first, because MethodCBChange takes the method
    // from there. Without that line it would turn the page back.
    MethodPage.OnChange = [this] {
        MethodCB.SetItemIndex(MethodPage.ActivePageIndex());
        MethodCBChange();
    };
    M2CornerType.OnChange = [this] { M2CornerTypeChange(); };
    // Stored at once, since SaveSettings does not write the unit.
    ecUnits.OnChange = [this] {
        IniWriteInteger(ConfigFile(), kSection, ecUnits.Name, ecUnits.ItemIndex());
        ShowUnits();
    };
}

// The method's number is at once the index of its item in MethodCB and of its page, so the pages
// have to be added in the order of the methods. Index 1 gives TabSheet2, titled "Method 2", under
// the heading "Sharp edge".
TTabSheet& TEdgeRoll2021Fm::AddMethodSheet(Method method) {
    const int index = static_cast<int>(method);
    const std::string number = std::to_string(index + 1);
    TTabSheet& sheet = MethodPage.AddSheet("TabSheet" + number, "Method " + number);
    AddHeading(sheet, MethodCB.Items()[index], TAlignment::Center);
    return sheet;
}

// LoadSettings comes first because it sets FVars.MinAngle, so the source is classified with the
// angle already in place. The settings are saved after Cancel as well, since the result of the
// dialog is not looked at.
void TEdgeRoll2021Fm::Run() {
    ScaleForm(*this);
    LoadSettings();
    ClassifyEdgeRollSource(FVars);
    FEditor.ShowEdgeRollPreview(true);
    ShowModal();
    SaveSettings();
}

void TEdgeRoll2021Fm::LoadSettings() {
    const TIniFile config(ConfigFile());
    // A stored index outside the list is brought to its nearest end, so -1 becomes the first unit.
    ecUnits.SetItemIndex(std::clamp(config.ReadInteger(kSection, ecUnits.Name, 0), 0, ecUnits.ItemCount() - 1));
    MainTHAngle.SetValue(config.ReadInteger(kSection, MainTHAngle.Name, kDefaultMinAngle));
    // The list must be filled before LoadPreset, which loads the item chosen in it.
    Presets.Fill(config.ReadInteger(kSection, "Selected", 0));
    Presets.LoadPreset();
    ShowUnits();
    // Taken from the field and not from the file, so the build uses the number that the user sees
    // when the dialog opens.
    FVars.MinAngle = MainTHAngle.Value();
}

// The preset is saved first, so the index stored below is the one that holds afterwards.
// PresetSaved updates the same file, so SavePreset belongs outside the update that follows and not
// within it.
void TEdgeRoll2021Fm::SaveSettings() {
    Presets.SavePreset();
    UpdateIniFile(ConfigFile(), [this](TIniText& config) {
        config.WriteInteger(kSection, "Selected", Presets.preset_CB.ItemIndex());
        config.WriteInteger(kSection, MainTHAngle.Name, MainTHAngle.GetValueInteger());
    });
}

// Brings the open page, the node editor and the state of the "Extend nodes" list in line with the
// values just loaded, by running the handlers that a user's choice would run.
void TEdgeRoll2021Fm::PresetLoaded() {
    MethodCBChange();
    M2CornerTypeChange();
}

void TEdgeRoll2021Fm::PresetSaved() {
    UpdateIniFile(ConfigFile(), [this](TIniText& config) {
        StoreFormState(CommonOptionsCB, kStateSave, config, kSection);
        StoreFormState(Presets.preset_CB, kStateSave, config, kSection);
    });
}

// MethodCB decides; the page and the node editor follow it. Each way of changing the method ends
// here, be it the list, a tab or a preset.
void TEdgeRoll2021Fm::MethodCBChange() {
    MethodPage.SetActivePageIndex(MethodCB.ItemIndex());
    FEditor.SetMethod(Chosen<Method>(MethodCB));
}

// Extending nodes belongs to separate strips only. The list keeps its choice while it is disabled,
// so ReadEdgeRollParameters tests the corner type again.
void TEdgeRoll2021Fm::M2CornerTypeChange() {
    M2ExtendNodes.SetEnabled(Chosen<CornerType>(M2CornerType) == CornerType::SeparateStrips);
}

void TEdgeRoll2021Fm::ShowUnits() {
    ApplyUnits(ecUnits);
    if (Chosen<TUnits>(ecUnits) != kMillimetres) return;
    // Comes after ApplyUnits, whose general setting it replaces for the two tool fields. In the
    // other units they stay as ApplyUnits left them.
    for (TKeloSpinEdit* tool : {&M1ToolCuttingD, &M1ToolMillingD}) tool->ShowInUnit(ctMM, kToolDecimals);
}

// Fills the parameters of both builders from the fields. The first two methods share M1Params, and
// which page they are read from depends on the method.
void TEdgeRoll2021Fm::ReadEdgeRollParameters() {
    TEdgeRollM1Params& m1 = FVars.M1Params;
    if (Chosen<Method>(MethodCB) == Method::SharpEdge) {
        const bool extendable = Chosen<CornerType>(M2CornerType) == CornerType::SeparateStrips;
        // With a folded strip the choice in the disabled list is ignored and No is passed.
        m1 = SharpEdgeParams(M2Depth.Value(), M2MaterialWidth.Value(), M2MaterialBendKerf.Value(),
                             extendable ? Chosen<Extension>(M2ExtendNodes) : Extension::No);
    } else {
        // Whatever is not named here takes its default, so nothing of an earlier sharp edge
        // remains. With "Use edge max length" off, the length becomes kNoMaxLength whatever its
        // field shows.
        m1 = {.MaterialWidth = M1MaterialWidth.Value(),
              .MaterialBendKerf = M1MaterialBendKerf.Value(),
              .BendingRadius = M1BendingRadius.Value(),
              .BendingRadius2 = M1BendingRadius2.Value(),
              .Depth = M1Depth.Value(),
              .UseEdgeMaxLength = M1UseEdgeMaxLength.Checked(),
              .EdgeMaxLength = M1UseEdgeMaxLength.Checked() ? M1EdgeMaxLength.Value() : kNoMaxLength,
              .FixFace = M1FixFace.Checked(),
              .UseToolsD = M1UseToolsD.Checked(),
              .ToolCuttingD = M1ToolCuttingD.Value(),
              .ToolMillingD = M1ToolMillingD.Value()};
    }
    // Set after both branches because each replaces the whole of M1Params. It is the angle from
    // the opening of the dialog and not the one now in the field, in keeping with the classified
    // source.
    m1.THAngle = FVars.MinAngle;
    // Filled for any method, since it depends on no other page.
    FVars.M3Params = {.Depth = M3Depth.Value(),
                      .Overlap = M3Overlap.Value(),
                      .FlangeDirection = Chosen<FlangeSide>(M3FlangeDirection),
                      .FlangeDepth = M3FlangeDepth.Value(),
                      .FlangeIncreaseAngle = M3FlangeIncreaseAngle.Value(),
                      .FlangeTolerance = M3FlangeTolerance.Value(),
                      .Legend = Chosen<LegendPlace>(M3LegendCB),
                      .Units = Chosen<TUnits>(ecUnits)};
    // Equal values pass: a width of 4 with a radius of 4 gives no message, a width of 5 does. The
    // message only informs, and the build goes on with the numbers as entered.
    if (Chosen<Method>(MethodCB) == Method::SmoothEdge && m1.MaterialWidth > m1.BendingRadius) {
        ShowError("Bending radius must be bigger than material width!");
    }
}

// A list that a preset left without a choice builds nothing, and OK then places nothing, not the last build.
bool TEdgeRoll2021Fm::ButtonApplyClick() {
    // Cleared before anything else, so that a choice that builds nothing leaves empty results.
    FVars.ClearResults();
    ReadEdgeRollParameters();
    const CornerType corner = Chosen<CornerType>(M2CornerType);
    // Both values are tested by name because a list without a choice yields neither of them.
    const bool cornerChosen = corner == CornerType::SeparateStrips || corner == CornerType::OneFoldedStrip;
    // Starts as true so that building nothing is not reported as a build that was refused for its
    // size.
    bool built = true;
    switch (Chosen<Method>(MethodCB)) {
        case Method::SmoothEdge: built = BuildEdgeRollM1(FVars, false); break;
        case Method::SharpEdge:
            // Both corner types use the builder of the first method; the flag is true for separate
            // strips. The parameters from the sharp edge page are already in M1Params.
            if (cornerChosen) built = BuildEdgeRollM1(FVars, corner == CornerType::SeparateStrips);
            break;
        // This builder hands back nothing to test here, so `built` stays true.
        case Method::WithoutThickness: BuildEdgeRollM3(FVars); break;
    }
    // Runs after a refusal too, so that the preview does not keep showing the build before it.
    // Only the first Apply passes true; from then on the flag is false.
    FEditor.ShowEdgeRollPreview(std::exchange(FRefitOnApply, false));
    if (!built) {
        ShowError(kTooLargeMessage);
    } else if (FVars.ProblemSegments.ShapeCount() > 0) {
        ShowError(
            "Some segments in objects causes problems! They are marked. Result can have errors. See on site how to "
            "prepare objects and how to fix them before creating edge roll.");
    }
    return built;
}

// A build that was refused places nothing, and leaves the dialog open for other values.
void TEdgeRoll2021Fm::ButtonOKClick() {
    // Builds again, so what is placed matches the fields as they stand now and not the last
    // preview.
    if (!ButtonApplyClick()) return SetModalResult(TModalResult::None);
    // Placed in this order, and a list that fails ends the work; those before it have been handed
    // over by then. The problem segments are not among them, since they serve only to mark places
    // in the preview.
    for (const TKeloShapes* list :
         {&FVars.ContourShapes, &FVars.BendLineShapes, &FVars.LegendShapes, &FVars.FixedFaceShapes}) {
        if (!PlaceShapes(*list)) return;
    }
}

}  // namespace

// Each test stands before the work that needs it: the document before the selection is read, the
// selection before it is copied, and the copy before the dialog opens. An empty selection ends the
// tool without a message, while a refusal shows its reason.
void RunEdgeRollTool() {
    if (!GetHostState().HasDocument) return ShowError("Create document");
    // Lives here for the whole run, since the dialog and its editor hold only references to it.
    TEdgeRollVars vars;
    CollectSelectionWaiting(vars.SelectionShapes, true, false);
    if (vars.SelectionShapes.ShapeCount() == 0) return;
    if (const auto refusal = RefusalOfSelection(vars.SelectionShapes)) return ShowError(*refusal);
    CopyEdgeRollSource(vars);
    if (const auto refusal = RefusalOfSource(vars.SourceShapes)) return ShowError(*refusal);
    TEdgeRoll2021Fm(vars).Run();
}

}  // namespace kelo::edge_roll
