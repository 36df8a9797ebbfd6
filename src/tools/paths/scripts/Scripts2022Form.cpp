/*
 * Shows a dialog in which a script is chosen, edited, tried and placed in the document as shapes.
 * Choosing a script loads its file into the editor and then does what Try does: the options are
 * parsed into the value list, the table is reset, and the shapes are built for the preview. Apply
 * goes the other way, merging the list's values into the script's text before it builds and saves.
 * ScriptOptions remembers what the list was filled with, FOnDisk what the file holds and
 * ScriptShapes what OK will place, so each must change together with its counterpart. Errors leave
 * the handlers as exceptions, and the order of steps decides what stays untouched then.
 */
#include "tools/paths/scripts/Scripts2022Form.h"

#include <algorithm>

#include "host/HostConnection.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "platform/ValueListEditor.h"
#include "preview/KeloPreviewCustomControl.h"
#include "tools/paths/scripts/ScriptBuilder.h"
#include "tools/paths/scripts/ScriptLimits.h"
#include "ui/DialogParts.h"
#include "ui/FormState.h"
#include "ui/Scaling.h"
#include "ui/Translation.h"
#include "ui/Units.h"

namespace kelo::scripts {

namespace {

const std::string kFolder = R"(C:\Kelo\ini\AI\TScripts\)";
constexpr char kExtension[] = ".kps";
// The index of TabSheet3, which must remain the first sheet added to PageControl2. Build chooses
// its method by it.
constexpr int kValueTab = 0, kLeastPaneWidth = 270;

struct TScript {
    std::string Name, FileName;
};

std::vector<TScript> ListScriptFiles() {
    std::vector<TScript> scripts;
    for (const std::string& file : ListFiles(kFolder, kExtension)) {
        // A script without a name of its own is listed under its file's.
        const std::string stem = file.substr(0, file.size() - std::string_view(kExtension).size());
        // Added before the file is opened, so that a file that cannot be read is still in the
        // list. The reference holds because nothing more is added during this round of the loop.
        TScript& script = scripts.emplace_back(TScript{stem, kFolder + file});
        try {
            // One too large to open is not read for its name either.
            RequireScriptBytes(FileSize(script.FileName));
            script.Name = DisplayName(SplitLines(ReadTextFile(script.FileName).Text)).value_or(script.Name);
        } catch (const std::runtime_error&) {
            // Listed under its file name; choosing it tells what is wrong.
        }
    }
    return scripts;
}

// The controls are references bound in the order of their declaration, so a parent has to stand
// above the controls that are added to it.
class TScriptsFm2022 : public TForm {
public:
    TScriptsFm2022();
    void Run();

private:
    void StoreSettings(int mode);
    void FillList(const std::string& selectedFile = {});
    TScript* SelectedScript();

    void preset_CBChange();
    void ButtonApplyClick();
    void ButtonTryScriptClick();
    void ButtonSaveScriptClick();
    void ButtonGenerateScriptClick();
    void ProfileAddClick();
    void ProfileDeleteClick();

    Options EditedOptions() const;
    void ListOptions(Options options);
    void ClearShapes();
    void Build();
    void SaveIfChanged();
    void FillPreviewImage();

    // In the order of the names in preset_CB, so one index serves both.
    std::vector<TScript> ScriptFiles;
    Options ScriptOptions;  // as the value list was filled
    // The last build. OK places this and does not build from the preview.
    TKeloShapes ScriptShapes;
    TextFile FOnDisk;  // the selected script

    TPanel& PanelParent = Add<TPanel>("PanelParent", {.Grow = 1}, TFlow::Row);
    TKeloPreviewCustomControl& PCC = PanelParent.Add<TKeloPreviewCustomControl>("PCC", {.Grow = 1});
    TSplitter& Splitter1 = PanelParent.Add<TSplitter>("Splitter1", {.Width = 10}, kLeastPaneWidth);
    TPanel& PanelPreset = PanelParent.Add<TPanel>("PanelPreset", {.Width = 350});
    TMenuChoice& P2 = PanelPreset.Add<TMenuChoice>("P2", "ButtonOptions");
    TComboBox& preset_CB = P2.preset_CB;

    TPageControl& PageControl1 = PanelPreset.Add<TPageControl>("PageControl1", {.Grow = 1});
    TTabSheet& TabSheet1 = PageControl1.AddSheet("TabSheet1", "Parameters");
    TPageControl& PageControl2 = TabSheet1.Add<TPageControl>("PageControl2", {.Grow = 1}, TTabStyle::FlatButtons);
    TTabSheet& TabSheet3 = PageControl2.AddSheet("TabSheet3", "Value");
    TValueListEditor& ValueListEditor1 =
        TabSheet3.Add<TValueListEditor>("ValueListEditor1", {.Grow = 1}, "Parameter", "Value");
    TTabSheet& TabSheet4 = PageControl2.AddSheet("TabSheet4", "Table");
    TMemo& ValueMemo1 = TabSheet4.Add<TMemo>("ValueMemo1", {.Grow = 1});
    TTabSheet& TabSheet2 = PageControl1.AddSheet("TabSheet2", "Script");
    TMemo& Memo1 = TabSheet2.Add<TMemo>("Memo1", {.Grow = 1});

    TGroupBox& OptionsGB = PanelPreset.Add<TGroupBox>("OptionsGB", "Options");
    TComboBox& ecUnits = AddUnitSelector(OptionsGB, "CM");
};

TScriptsFm2022::TScriptsFm2022() : TForm("TScriptsFm2022", {1000, 696}, TBorder::Sizeable) {
    Padding = kDialogPadding;
    PanelParent.Gap = 0;
    PCC.SelectByOutline = false;
    ValueMemo1.WantTabs = true;
    AddNote(
        TabSheet4, "TableNote",
        "One line per size: the values in the order of the parameters, then the number of copies, separated by tabs.");
    Memo1.SetFont({.Height = 13, .Color = kBlue, .Monospace = true});

    preset_CB.OnChange = [this] { preset_CBChange(); };
    P2.Menu.Add<TMenuItem>("ProfileAdd", "Add", [this] { ProfileAddClick(); });
    P2.Menu.Add<TMenuItem>("ProfileDelete", "Delete", [this] { ProfileDeleteClick(); });

    TPanel& scriptButtons = TabSheet2.Add<TPanel>("ScriptButtons", TFlow::Row);
    scriptButtons.Add<TButton>("ButtonTryScript", "Try").OnClick = [this] { ButtonTryScriptClick(); };
    scriptButtons.Add<TButton>("ButtonGenerateScript", "Generate").OnClick = [this] { ButtonGenerateScriptClick(); };
    AddSpace(scriptButtons);
    scriptButtons.Add<TButton>("ButtonSaveScript", "Save").OnClick = [this] { ButtonSaveScriptClick(); };

    TPanel& buttons = AddButtonRow(*this);
    AddSpace(buttons);
    buttons.Add<TButton>("ButtonApply", "Apply").OnClick = [this] { ButtonApplyClick(); };
    buttons.Add<TButton>("ButtonOK", "OK", TModalResult::OK).OnClick = [this] {
        // Runs first so that the shapes match the values now in the fields, even if Apply was not
        // pressed before.
        ButtonApplyClick();
        if (!ScriptShapes.HasSegment()) {
            // Stays open, so that the script can be mended.
            SetModalResult(TModalResult::None);
            return ShowError("The script draws nothing.");
        }
        ScriptShapes.CreateShapeInDocument();
    };
    buttons.Add<TButton>("ButtonCancel", "Close", TModalResult::Cancel);
}

// The list is filled before the settings are loaded, since the stored choice is one of its items.
// The settings are saved however the dialog was closed.
void TScriptsFm2022::Run() {
    ScaleForm(*this);
    FillList();
    StoreSettings(kStateLoad);
    if (preset_CB.ItemIndex() < 0 && preset_CB.ItemCount() > 0) preset_CB.SetItemIndex(0);
    // The dialog opens on a faulty script too, so that it can be mended.
    ShowingErrors([this] { preset_CBChange(); });
    ShowModal();
    StoreSettings(kStateSave);
}

void TScriptsFm2022::StoreSettings(int mode) {
    StoreFormState(OptionsGB, mode, kFolder + "Config.ini");
    StoreFormState(preset_CB, mode, kFolder + "Config.ini");
}

// Reads every script again, so pointers from SelectedScript are stale afterwards. The file is
// looked up by its full path, because two scripts may share a name. If it is not found, the index
// equals the number of scripts, one past the last item.
void TScriptsFm2022::FillList(const std::string& selectedFile) {
    ScriptFiles = ListScriptFiles();
    std::vector<std::string> names;
    for (const TScript& script : ScriptFiles) names.push_back(script.Name);
    preset_CB.SetItems(names);
    preset_CB.SetItemIndex(
        static_cast<int>(std::ranges::find(ScriptFiles, selectedFile, &TScript::FileName) - ScriptFiles.begin()));
}

// Points into ScriptFiles and lasts until FillList replaces that list. Null when nothing is
// chosen.
TScript* TScriptsFm2022::SelectedScript() {
    const int index = preset_CB.ItemIndex();
    return index < 0 ? nullptr : &ScriptFiles.at(index);
}

// Loads the chosen file, checks it and hands it to Try. The lines reach the editor only after
// every check has passed, which is why they are held in a local variable until then.
void TScriptsFm2022::preset_CBChange() {
    const TScript* const script = SelectedScript();
    if (!script) return;
    ClearShapes();
    Lines lines;
    try {
        // Measured before the editor takes it, which would take minutes over a large one.
        RequireScriptBytes(FileSize(script->FileName));
        // Kept whole: the text tells later whether the editor differs from the file, and the
        // encoding is used again when saving.
        FOnDisk = ReadTextFile(script->FileName);
        // The editor would end at the first zero, as in UTF-16 without a mark.
        if (FOnDisk.Text.find('\0') != std::string::npos)
            throw std::runtime_error("Not a text file: " + script->FileName);
        lines = SplitLines(FOnDisk.Text);
        RequireWorkableScript(lines);
    } catch (const std::runtime_error&) {
        // Or Apply would write the script that is still in the editor over this one.
        preset_CB.SetItemIndex(-1);
        throw;
    }
    Memo1.SetLines(lines);
    ButtonTryScriptClick();
}

// Works from the editor's text alone and writes no file. Values typed in the list or the table are
// replaced by those of the script.
void TScriptsFm2022::ButtonTryScriptClick() {
    // Switched before building, since Build would otherwise lay out the table when that tab is
    // open.
    PageControl2.SetActivePageIndex(kValueTab);
    ClearShapes();
    const Lines script = Memo1.Lines();
    // Checked again although loading did so, because the text may have been typed or pasted since.
    RequireWorkableScript(script);
    ListOptions(ParseScriptOptions(script));
    ValueMemo1.SetText(DefaultTableRow(ScriptOptions));
    Build();
}

// Merges the list into the script, builds and saves. Unlike Try it keeps the user's values and
// leaves the open tab alone, so the table can be built from here.
void TScriptsFm2022::ButtonApplyClick() {
    const TScript* const script = SelectedScript();
    if (!script) return;
    ClearShapes();
    // Must be asked before ListOptions replaces ScriptOptions. Afterwards the default row would
    // hold the new values, and an untouched table would look edited.
    const bool tableUntouched = ValueMemo1.Text() == DefaultTableRow(ScriptOptions);
    const Options edited = EditedOptions();
    const Lines rewritten = RewriteScript(Memo1.Lines(), edited);
    // A refused script leaves its file, and the lists, as they were.
    RequireWorkableScript(rewritten);
    ListOptions(edited);
    if (tableUntouched) ValueMemo1.SetText(DefaultTableRow(ScriptOptions));
    Memo1.SetLines(rewritten);
    try {
        // A refusal for size is caught first and passed on without saving; the general handler
        // would take it otherwise and write the file.
        Build();
    } catch (const EScriptLimit&) {
        throw;
    } catch (...) {
        // The values are kept for mending, as after a build that succeeds.
        SaveIfChanged();
        throw;
    }
    SaveIfChanged();
}

// Spares the write and the refilling of the list when the rewritten script equals the file.
void TScriptsFm2022::SaveIfChanged() {
    if (Memo1.Text() != FOnDisk.Text) ButtonSaveScriptClick();
}

void TScriptsFm2022::ButtonSaveScriptClick() {
    const TScript* const script = SelectedScript();
    if (!script) return;
    const TextFile file{JoinLines(Memo1.Lines()), FOnDisk.Encoding};
    WriteTextFile(script->FileName, file);
    // Set only after the write. If writing throws, FOnDisk still holds the old text, and the next
    // Apply sees the difference and tries again.
    FOnDisk = file;
    // The script may have a new name. The path is copied, since its list is replaced.
    FillList(std::string(script->FileName));
}

// Turns the document's selection into a script under the chosen name, with the options as edited.
// Only the editor receives it; the file changes with Save or Apply.
void TScriptsFm2022::ButtonGenerateScriptClick() {
    PageControl2.SetActivePageIndex(kValueTab);
    ScriptShapes = {};
    ScriptShapes.CollectDataFromSelection(false, false);
    if (ScriptShapes.ShapeCount() == 0) return;
    const Lines script =
        ScriptFromShapes(ScriptShapes, preset_CB.Text(), EditedOptions(), UnitLength(ecUnits.ItemIndex()));
    // ScriptFromShapes has counted the lines beforehand. This also covers the length of each line,
    // which a long name or caption can exceed.
    RequireWorkableScript(script);
    Memo1.SetLines(script);
}

void TScriptsFm2022::ProfileAddClick() {
    const std::string file = kFolder + FormatDateTime("yyMMdd-HHmmss", Now()) + kExtension;
    // The name is exact to the second, so a second click within the same second adds nothing and
    // does not overwrite the first script.
    if (FileExists(file)) return;
    WriteTextFile(file, {JoinLines(ExampleScript())});
    FillList(file);
    preset_CBChange();
}

void TScriptsFm2022::ProfileDeleteClick() {
    const TScript* const script = SelectedScript();
    if (!script || !FileExists(script->FileName)) return;
    RemoveFile(script->FileName);
    FillList();
    // The last script is chosen next. When none is left the index becomes -1, and preset_CBChange
    // returns at once.
    preset_CB.SetItemIndex(preset_CB.ItemCount() - 1);
    preset_CBChange();
}

// Parses the editor's text anew, so edits made there since the last Try are included. The rows
// match ScriptOptions one for one because ListOptions makes a row for each option.
Options TScriptsFm2022::EditedOptions() const {
    std::vector<std::string> listed;
    for (const TValueListEditor::Row& row : ValueListEditor1.Rows()) listed.push_back(row.Value);
    return WithListedValues(ParseScriptOptions(Memo1.Lines()), ScriptOptions, listed);
}

// The list and ScriptOptions are set together here. If only one changed, WithListedValues would
// take untouched rows for edited ones, or miss edits.
void TScriptsFm2022::ListOptions(Options options) {
    ScriptOptions = std::move(options);
    std::vector<TValueListEditor::Row> rows;
    for (const TOption& option : ScriptOptions) rows.push_back({option.Caption, option.Value});
    ValueListEditor1.SetRows(std::move(rows));
}

// So that a script that is refused shows, and places, nothing of the one before.
void TScriptsFm2022::ClearShapes() {
    ScriptShapes = {};
    FillPreviewImage();
}

// An exception skips the refresh at the end. Try and Apply therefore call ClearShapes beforehand,
// and the preview is empty then.
void TScriptsFm2022::Build() {
    const double unitLength = UnitLength(ecUnits.ItemIndex());
    ScriptShapes = {};
    if (PageControl2.ActivePageIndex() == kValueTab) {
        BuildShapesFromScript(Memo1.Lines(), ScriptOptions, unitLength, ScriptShapes);
    } else {
        ScriptShapes = BuildTableLayout(Memo1.Lines(), ScriptOptions, unitLength, ValueMemo1.Lines());
    }
    FillPreviewImage();
}

// Rebuilt from nothing each time. The colour that shows on white is worked out for the preview
// alone; the shape itself is passed as const.
void TScriptsFm2022::FillPreviewImage() {
    PCC.Shapes.clear();
    AppendToPreview(PCC.Shapes, ScriptShapes, [](const TKeloOneShape& shape, const TKeloOnePath&) {
        return VisibleOnWhite(shape.Color.Shown());
    });
    PCC.ReCalculateConst();
    PCC.DrawShapes();
}

}  // namespace

void RunScriptsTool() {
    if (!GetHostState().HasDocument) return ShowError("Create document");
    TScriptsFm2022().Run();
}

}  // namespace kelo::scripts
