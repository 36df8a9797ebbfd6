/*
 * Runs the cassette dialog: it gathers the sizes, builds a blank, previews it and, on OK, puts it
 * into the document. Run restores the saved settings, shows the form and saves them again once it
 * closes. Each build goes through Build, which works from FParams and FCustom and leaves its
 * outcome in CassetteResult for the preview, the size caption and OK. Most option controls are
 * made by helpers and looked up by name, so a name used here must match the one the control was
 * made with.
 */
#include "tools/cassette/Cassette2018Form.h"

#include <algorithm>

#include "host/HostConnection.h"
#include "preview/PreviewDialog.h"
#include "tools/cassette/BlankPicture.h"
#include "tools/cassette/CassetteControls.h"
#include "tools/cassette/Fields.h"
#include "tools/cassette/Legend.h"
#include "tools/cassette/Methods.h"
#include "ui/Folders.h"
#include "ui/FormState.h"
#include "ui/Presets.h"
#include "ui/Scaling.h"
#include "ui/Translation.h"

namespace kelo::cassette {

namespace {

const std::string kConfigFile = SettingsFile("TCassette", "Config.ini");
constexpr char kSection[] = "Main";

// A name's place in the list is its method number, which is why Entered can use the chosen index
// as the method.
std::vector<std::string> MethodNames() {
    std::vector<std::string> names;
    for (int method = 0; method < kMethodCount; ++method) names.emplace_back(MethodName(method));
    return names;
}

void Report(const std::vector<std::string>& sentences) {
    ShowTranslated(sentences, MessageIcon::Error);
}

class TCassette2018Fm : public TForm {
public:
    TCassette2018Fm();
    void Run();

private:
    void AddButtons();
    void ConnectOptions();

    CassetteParams Entered();
    void ButtonApplyClick();
    bool ButtonOKClick();
    void PreviewMethod();
    void Build();
    void ShowResultInPreview();
    void DrawShapeSizeCaption(TCanvas& canvas);

    void MethodChange();
    void D2LocksClick();
    void EnableCustomValues();
    bool IsOn(const char* checkBox) { return Find<TCheckBox>(checkBox).Checked(); }
    void Enable(std::initializer_list<const char*> names, bool enabled);

    void Button3Click();
    void ListCustomEdges();
    void CustomEdgeCBChange();
    void CustomEdgeStartChange();
    void PreviewImageClick();
    // Item 0 of the list is "...", no edge, so edges count from 0 here and anything negative means
    // none is chosen.
    int ChosenEdge() { return Find<TComboBox>("CustomEdgeCB").ItemIndex() - 1; }

    CassetteParams FParams;  // of the last build
    TCustomShape FCustom;
    TKeloShapes CassetteResult;
    TShapeSizeCaption FSizeCaption;

    // Members are initialized in the order they are declared, so a panel must stay above the
    // controls that are added to it.
    TPanel& Body = Add<TPanel>("Body", {.Grow = 1}, TFlow::Row);
    TPanel& PanelMethod = Body.Add<TPanel>("PanelMethod", {.Width = 290});
    TPresetBar& Presets = PanelMethod.Add<TPresetBar>(
        "Presets",
        PresetRules{.File = SettingsFile("TCassette", "Profiles.ini"), .MenuName = "PopupMenu1", .SaveName = "N1"});
    TComboBox& Method = AddPictureChoice(PanelMethod, "Method", "Method", MethodNames(), [](int method) {
        return MethodPicture(method, {64, 64});
    });
    TKeloPreviewImage& PreviewImage = AddPreviewImage(PanelMethod);
    TPanel& PanelOptions = Body.Add<TPanel>("PanelOptions", {.Width = 256});
    TPanel& PanelAdvanced = Body.Add<TPanel>("PanelAdvanced", {.Grow = 1});
    TPageControl& PageControl1 = PanelAdvanced.Add<TPageControl>("PageControl1", {.Grow = 1});
    TPanel& Buttons = AddButtonRow(*this);
    TCheckBox& AutoCreateCheck = Buttons.Add<TCheckBox>("AutoCreateCheck", "Auto creation");
};

TCassette2018Fm::TCassette2018Fm() : TForm("TCassette2018Fm", {900, 667}) {
    Padding = kDialogPadding;
    Body.Gap = kDialogPadding.Right;
    AddOptionGroups(PanelOptions);
    AddAdvancedTabs(PageControl1);
    AddNote(PanelAdvanced, "NoOptionsNote", "This method has no further options.");
    AddButtons();
    // This looks controls up by name, so it has to come after the calls that create them.
    ConnectOptions();

    Method.DropDownCount = 7;
    Method.OnChange = [this] { MethodChange(); };
    PreviewImage.OnClick = [this] { PreviewImageClick(); };
    PreviewImage.OnDrawOverlay = [this](TCanvas& canvas) { DrawShapeSizeCaption(canvas); };

    Presets.Roots = {&Method, &PanelOptions, &PanelAdvanced};
    // A preset fills the controls, and what depends on them is brought up to date here.
    // D2LocksClick comes last because it reads the current method and whether the lock boxes are
    // visible.
    Presets.OnLoaded = [this] {
        ApplyUnits(Find<TComboBox>("ecUnits"));
        MethodChange();
        D2LocksClick();
    };
}

void TCassette2018Fm::AddButtons() {
    AddSpace(Buttons);
    Buttons.Add<TButton>("ButtonApply", "Apply").OnClick = [this] { ButtonApplyClick(); };
    TButton& ok = Buttons.Add<TButton>("ButtonOK", "OK");
    CloseOnSuccess(ok, [this] { return ButtonOKClick(); });
    PreviewImage.KeepsFocus = &ok;
    Buttons.Add<TButton>("ButtonCancel", "Cancel", TModalResult::Cancel);
}

void TCassette2018Fm::ConnectOptions() {
    TComboBox& units = Find<TComboBox>("ecUnits");
    units.OnChange = [this, &units] {
        // Saved at once, not on closing as the other settings are. The key is spelt differently
        // from the control's name, and Run reads it under this same spelling.
        IniWriteInteger(kConfigFile, kSection, "enUnits", units.ItemIndex());
        ApplyUnits(units);
        PreviewImage.DrawShapes();  // for its caption
    };
    for (const char* name : {"D1Locks", "D2Locks", "PassAngleLeftCB", "PassAngleRightCB", "PassAngleMPCB"}) {
        Find<TCheckBox>(name).OnClick = [this] { D2LocksClick(); };
    }
    for (const char* name : {"NCTE", "NCCE", "NSCE"}) Find<TCheckBox>(name).OnClick = [this] { EnableCustomValues(); };
    Find<TButton>("Button3").OnClick = [this] { Button3Click(); };
    Find<TComboBox>("CustomEdgeCB").OnChange = [this] { CustomEdgeCBChange(); };
    for (const char* name : {"CustomEdgeStart", "CustomEdgeEnd"}) {
        Find<TComboBox>(name).OnChange = [this] { CustomEdgeStartChange(); };
    }
}

void TCassette2018Fm::Run() {
    ScaleForm(*this);
    const TIniFile config(kConfigFile);
    TComboBox& units = Find<TComboBox>("ecUnits");
    // This switch and the units are set before the preset is loaded, because the handler for a
    // loaded preset reads both: the switch decides whether the preview uses the entered sizes.
    AutoCreateCheck.SetChecked(config.ReadBool(kSection, "AutoCreate", false));
    // A stored index may not fit the list: with three units, 7 becomes 2 and -1 becomes 0.
    units.SetItemIndex(std::clamp(config.ReadInteger(kSection, "enUnits", 0), 0, units.ItemCount() - 1));
    Presets.Fill(config.ReadInteger(kSection, "Selected", 0));
    Presets.LoadPreset();

    ShowModal();

    // Reached however the dialog was closed, so Cancel keeps the preset and these settings too.
    Presets.SavePreset();
    UpdateIniFile(kConfigFile, [this](TIniText& file) {
        file.WriteInteger(kSection, "Selected", Presets.preset_CB.ItemIndex());
        file.WriteBool(kSection, "AutoCreate", AutoCreateCheck.Checked());
    });
}

// The field tables tie each control to a parameter of the same name, so a new table entry also
// needs a control with that name. The method is in none of the tables used here and is set by
// hand. Whether a control is enabled is not looked at.
CassetteParams TCassette2018Fm::Entered() {
    CassetteParams params;
    params.Method = Method.ItemIndex();
    for (const TNumberField& field : NumberFields())
        field.Set(params, Find<TKeloSpinEdit>(std::string(field.Name)).Value());
    for (const TSwitchField& field : SwitchFields())
        params.*field.Member = Find<TCheckBox>(std::string(field.Name)).Checked();
    for (const TListField& field : ListFields()) {
        params.*field.Member = Find<TComboBox>(std::string(field.Name)).ItemIndex();
    }
    return params;
}

// Uses the entered values even when "Auto creation" is off, unlike PreviewMethod.
void TCassette2018Fm::ButtonApplyClick() {
    FParams = ReadParameters(Entered(), true, Report);
    Build();
}

// Builds afresh, so the document gets what the controls say now and not what the preview last
// showed. Returning false when there are no shapes keeps the dialog open for a correction.
bool TCassette2018Fm::ButtonOKClick() {
    ButtonApplyClick();
    if (CassetteResult.ShapeCount() == 0) return false;
    CassetteResult.CreateShapeInDocument();
    return true;
}

// With "Auto creation" off the preview shows the method's sample sizes, and the entered ones wait
// for Apply or OK.
void TCassette2018Fm::PreviewMethod() {
    if (AutoCreateCheck.Checked()) {
        FParams = ReadParameters(Entered(), false, Report);
    } else {
        SetSampleParameters(FParams, Method.ItemIndex());
    }
    Build();
}

void TCassette2018Fm::Build() {
    std::optional<TKeloShapes> built = BuildCassette(FParams, FCustom, Report);
    // A failed build empties the result even though the preview may keep the older blank, so OK
    // cannot place a blank that no longer matches the sizes.
    CassetteResult = built ? std::move(*built) : TKeloShapes{};
    // Sizes that were refused leave the last blank in view.
    if (built && (CassetteResult.ShapeCount() > 0 || FParams.Method == kCustomShape)) ShowResultInPreview();
    // The build resets the joints of concave corners.
    CustomEdgeCBChange();
}

void TCassette2018Fm::ShowResultInPreview() {
    PreviewImage.Shapes.clear();
    AppendToPreview(PreviewImage.Shapes, CassetteResult);
    PreviewImage.ReCalculateConst();
    PreviewImage.DrawShapes();
}

void TCassette2018Fm::DrawShapeSizeCaption(TCanvas& canvas) {
    if (PreviewImage.Shapes.empty()) return;
    FSizeCaption.Measure(CassetteResult, Find<TComboBox>("ecUnits").ItemIndex());
    constexpr TPoint kAt{5, 3};
    const std::string text = TranslateString("Shape size") + ": " + FSizeCaption.Text();
    // The text is measured first so that a white patch of its size can cover the drawing behind
    // it.
    const TSize size = MeasureText(text, canvas.Font);
    canvas.Fill({kAt.X, kAt.Y, size.Width, size.Height}, kWhite);
    canvas.Text(OnCanvas(kAt), text);
}

// Changing the method drops the custom outline and its joints. The edge list is refilled after the
// clearing because it takes its count from FCustom, and the preview comes last, when the options
// have been adapted.
void TCassette2018Fm::MethodChange() {
    FCustom.Clear();
    ListCustomEdges();
    AdaptToMethod(*this, Method.ItemIndex());
    EnableCustomValues();
    PageControl1.SelectFirstVisiblePage();
    PreviewMethod();
}

void TCassette2018Fm::D2LocksClick() {
    // A ticked box that the current method hides does not count as in force.
    const auto inForce = [this](const char* locks) { return IsOn(locks) && Find<TControl>(locks).Visible(); };
    const bool locked = inForce("D2Locks") || (Method.ItemIndex() == kFacadeOverlapHoleOnEdge && inForce("D1Locks"));
    Enable({"DZA", "DOD", "DOE"}, !locked);
    Enable({"DLocksGap"}, IsOn("D1Locks") || IsOn("D2Locks"));
}

void TCassette2018Fm::EnableCustomValues() {
    Enable({"NCTV"}, IsOn("NCTE"));
    Enable({"NCCV1", "NCCV2", "NCCV3", "NCCV4"}, IsOn("NCCE"));
    Enable({"NSCT", "NSCB"}, IsOn("NSCE"));
}

void TCassette2018Fm::Enable(std::initializer_list<const char*> names, bool enabled) {
    for (const char* name : names) Find<TControl>(name).SetEnabled(enabled);
}

void TCassette2018Fm::Button3Click() {
    TKeloShapes outline;
    outline.CollectDataFromSelection(false, false);
    // With nothing selected, the outline taken earlier stays in use.
    if (outline.ShapeCount() == 0) return;
    // A refusal is shown as a warning, but the list and the preview are still refreshed from what
    // FCustom holds afterwards.
    if (const auto refusal = FCustom.Take(std::move(outline))) ShowWarning(std::string(*refusal));
    ListCustomEdges();
    PreviewMethod();
}

// For four edges the items are "..." and "1" to "4"; choosing "3" makes ChosenEdge return 2. The
// list starts again with no edge chosen.
void TCassette2018Fm::ListCustomEdges() {
    std::vector<std::string> items{"..."};
    for (int edge = 1; edge <= FCustom.EdgeCount(); ++edge) items.push_back(std::to_string(edge));
    TComboBox& list = Find<TComboBox>("CustomEdgeCB");
    list.SetItems(items);
    list.SetItemIndex(0);
}

void TCassette2018Fm::CustomEdgeCBChange() {
    if (ChosenEdge() < 0) return;
    const TEdgeJoints joints = FCustom.Joints(ChosenEdge());
    Find<TComboBox>("CustomEdgeStart").SetItemIndex(joints.Start);
    Find<TComboBox>("CustomEdgeEnd").SetItemIndex(joints.End);
}

// Serves both boxes and writes both ends together. Nothing is rebuilt here, so a new joint shows
// up with the next build.
void TCassette2018Fm::CustomEdgeStartChange() {
    if (ChosenEdge() < 0) return;
    FCustom.SetJoints(ChosenEdge(),
                      {Find<TComboBox>("CustomEdgeStart").ItemIndex(), Find<TComboBox>("CustomEdgeEnd").ItemIndex()});
}

void TCassette2018Fm::PreviewImageClick() {
    const auto edge = FCustom.NearestEdge(PreviewImage.RealPointCoordinates);
    if (!edge) return;
    // One is added for the "..." item: edge 2 selects item 3, which reads "3". The joint boxes are
    // then filled by the call below.
    Find<TComboBox>("CustomEdgeCB").SetItemIndex(*edge + 1);
    CustomEdgeCBChange();
}

}  // namespace

void RunCassetteTool() {
    // Checked before the form is created, since OK needs a document to put the shapes into.
    if (!GetHostState().HasDocument) return ShowError("Create document");
    TCassette2018Fm().Run();
}

}  // namespace kelo::cassette
