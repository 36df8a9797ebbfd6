/*
 * Builds the cassette dialog's controls from small helpers that append to the parent they are
 * given, so the order of the calls is the order of the controls. A number, list or switch carries
 * the name of its parameter, and that name is also the key under which ranges, list items and side
 * switches are looked up in the field tables. AddOptionGroups fills the column of basic groups,
 * and AddAdvancedTabs fills the tab pages, one function to a tab. Illustrated sections mostly go
 * through Beside, which places the picture and hands back the column that takes the fields.
 */
#include "tools/cassette/CassetteControls.h"

#include <algorithm>

#include "tools/cassette/BlankPicture.h"
#include "tools/cassette/Fields.h"
#include "tools/cassette/Illustrations.h"
#include "ui/DialogParts.h"

namespace kelo::cassette {

namespace {

constexpr int kFieldWidth = 64, kListWidth = 130;
// Where the check box stands that switches a mount on.
constexpr int kSwitchWidth = 16, kSideGap = 8;

// Name is both the control's name and the key into the field tables. The pointers are borrowed, so
// the text has to live until the call that takes the list has returned.
struct Labelled {
    const char *Name, *Label;
};

// Looks a field up by its exact name. A name the table lacks throws while the dialog is being
// built, so a misspelt control shows up at once instead of running without limits. The result
// refers to the table's own entry and lasts as long as the table does.
template <class Field>
const Field& Named(std::span<const Field> fields, std::string_view name) {
    const auto field = std::ranges::find(fields, name, &Field::Name);
    if (field == fields.end()) throw std::logic_error("No parameter named " + std::string(name));
    return *field;
}

NumberRange RangeOf(std::string_view name) {
    const TNumberField& field = Named(NumberFields(), name);
    // Lengths and tool angles are singled out; any other kind, including one added later, falls
    // through to a decimal number.
    const NumberKind kind = field.Kind == TNumberKind::Length      ? NumberKind::Length
                            : field.Kind == TNumberKind::ToolAngle ? NumberKind::Whole
                                                                   : NumberKind::Decimal;
    return {field.Default, field.Min, field.Max, kind};
}

void AddNumbers(TControl& parent, std::initializer_list<Labelled> numbers) {
    for (const auto& [name, label] : numbers)
        AddLabelled<TKeloSpinEdit>(parent, name, label, kFieldWidth, RangeOf(name));
}

// Unlike AddNumbers and AddList, this looks nothing up: the name is taken as it stands and has to
// match the parameter's spelling exactly.
void AddSwitches(TControl& parent, std::initializer_list<Labelled> switches) {
    for (const auto& [name, label] : switches) parent.Add<TCheckBox>(name, label);
}

// The choices come from the table entry of the same name, so their order is the table's. A list
// without an entry there needs AddChoiceRow directly, as the edge list does.
void AddList(TControl& parent, const char* name, const char* label, int width = kListWidth) {
    const auto items = Named(ListFields(), name).Items;
    AddChoiceRow(parent, name, label, {items.begin(), items.end()}, width);
}

TPanel& AddColumn(TControl& parent, const char* name, const TLayout& layout = {}) {
    TPanel& column = parent.Add<TPanel>(name, layout);
    column.Gap = 3;
    return column;
}

// On white, in a frame.
void AddPicture(TControl& parent, const TPicture& picture) {
    const TSize size = picture.Size;
    // The picture and its size are captured by value, because painting happens after this function
    // has returned and the caller's picture may be gone by then.
    const TPicture framed{size, [picture, size](TCanvas& canvas) {
                              // The last pixel is one less than the size: a picture 240 wide is
                              // framed from 0 to 239. The white ground has to come before the
                              // picture and the frame after it, or one would cover the other.
                              const TCanvasBox box{0, 0, size.Width - 1.0, size.Height - 1.0};
                              canvas.Rectangle(box, kWhite, kNoPen);
                              canvas.DrawPicture(picture, {0, 0, size.Width, size.Height});
                              canvas.Rectangle(box, kNoColor, {kSilver, 0});
                          }};
    // In a row the box has to claim the picture's width; in a column the width is left at 0 and
    // just the height is fixed.
    parent.Add<TPaintBox>("Picture", {.Width = parent.Flow == TFlow::Row ? size.Width : 0, .Height = size.Height},
                          framed);
}

// The picture on the left; gives the column beside it.
TPanel& Beside(TControl& parent, const TPicture& picture) {
    // The picture's column is exactly as wide as the picture, and the fields' column grows into
    // what is left. Callers keep the returned reference to append further controls to the same
    // column.
    TPanel& row = parent.Add<TPanel>("Illustrated", TFlow::Row);
    AddPicture(AddColumn(row, "PictureColumn", {.Width = picture.Size.Width}), picture);
    return AddColumn(row, "Fields", {.Grow = 1});
}

TPanel& AddSection(TControl& parent, const char* heading, const TPicture& picture) {
    AddHeading(parent, heading);
    return Beside(parent, picture);
}

// Numbers that both sides have, in two columns. A side's switch, where there is one, stands before its number.
void AddSideBySide(TControl& parent, std::initializer_list<std::array<const char*, 3>> rows) {
    // A side's switch is recognised by its name, the number's name with an E added: for "NLY1" the
    // table is searched for "NLY1E". Each row holds the label, the left name and the right name,
    // and the row's controls are named after the left one.
    const auto switches = SwitchFields();
    TPanel& titles = parent.Add<TPanel>("Sides", TFlow::Row);
    AddSpace(titles);
    titles.Add<TLabel>("LeftTitle", {.Width = kFieldWidth}, "Left", TAlignment::Center);
    titles.Add<TPanel>("Between", {.Width = kSideGap + kSwitchWidth});
    titles.Add<TLabel>("RightTitle", {.Width = kFieldWidth}, "Right", TAlignment::Center);
    // Rows with a switch have one child more than rows without, so a gap between children would
    // push their fields out of line with the titles. The spacing is done by the "Between" panels
    // instead.
    titles.Gap = 0;
    for (const auto& [label, left, right] : rows) {
        TPanel& row = parent.Add<TPanel>(std::string(left) + "Row", TFlow::Row);
        row.Gap = titles.Gap;
        row.Add<TLabel>(std::string(left) + "Label", {.Grow = 1}, label);
        for (const std::string name : {left, right}) {
            const bool switched = std::ranges::find(switches, name + 'E', &TSwitchField::Name) != switches.end();
            // Both cases take up 24 before the number: a spacer of 8 and a check box of 16, or a
            // single spacer of 24. That matches the spacer between the titles, so the fields stay
            // in their columns.
            row.Add<TPanel>("Between", {.Width = switched ? kSideGap : kSideGap + kSwitchWidth});
            if (switched) row.Add<TCheckBox>(name + 'E', {.Width = kSwitchWidth}, "");
            row.Add<TKeloSpinEdit>(name, {.Width = kFieldWidth}, RangeOf(name));
        }
    }
}

// The prefix makes the parameter names: "P" gives PT, PB, PR, PL and PV, and "Z" gives the same
// five for the second pass. V is a parameter in its own right, not just a helper for the button,
// since the custom shape is built from PV and ZV.
void AddPassGroup(TControl& column, const char* caption, const TPicture& picture, const std::string& prefix) {
    TPanel& fields = Beside(column.Add<TGroupBox>(prefix + "GB", {.Grow = 1}, caption), picture);
    for (const auto& [side, label] :
         {Labelled{"T", "Top"}, {"B", "Bottom"}, {"R", "Right"}, {"L", "Left"}, {"V", "All"}}) {
        // The joined name is a temporary that dies at the end of this statement, so its pointer
        // must not be kept beyond the call.
        AddNumbers(fields, {{(prefix + side).c_str(), label}});
    }
    TPanel& row = fields.Add<TPanel>(prefix + "SetRow", {.Height = 23}, TFlow::Row);
    AddSpace(row);
    // The four sides take over the common value when the button is pressed, not while it is being
    // typed. The handler refers to the fields' panel, which holds the button and so outlives it,
    // but needs its own copy of the prefix.
    row.Add<TButton>(prefix + "SetButton", {.Width = kFieldWidth, .Height = 23}, "Set").OnClick = [&fields, prefix] {
        const double all = fields.Find<TKeloSpinEdit>(prefix + 'V').Value();
        for (const char side : {'L', 'R', 'T', 'B'}) fields.Find<TKeloSpinEdit>(prefix + side).SetValue(all);
    };
}

void AddMainMounts(TTabSheet& sheet) {
    AddSideBySide(AddSection(sheet, "Heights, each from the one below", illustrations::MountHeights()),
                  {{"1", "NLY1", "NRY1"}, {"2", "NLY2", "NRY2"}, {"3", "NLY3", "NRY3"}, {"4", "NLY4", "NRY4"}});
    AddNumbers(AddSection(sheet, "Screw holes", illustrations::ScrewHoles()),
               {{"NID", "Diameter (d)"}, {"NIY", "Spacing (s)"}, {"NIX", "From the edge (x)"}});
    AddNumbers(AddSection(sheet, "Stud notches", illustrations::StudNotch()),
               {{"NSR", "Slot width (w)"}, {"NSX", "From the face (x)"}});

    // The column is kept in a variable because a check box has to stand between two runs of
    // numbers.
    TPanel& top = AddSection(sheet, "Top and bottom lips", illustrations::TopCutOuts());
    AddNumbers(top, {{"NTD", "Cut-out height (h)"},
                     {"NTW", "Slot width (w)"},
                     {"NTLX", "From the left (l)"},
                     {"NTRX", "From the right (r)"}});
    AddLabelled<TCheckBox>(top, "NTM", "Slot on the right too", kFieldWidth, "->");
    AddNumbers(top, {{"NTY", "Step at the top tabs"}, {"NBExtra", "Bottom lip clearance"}});
}

void AddCustomMounts(TTabSheet& sheet) {
    sheet.Gap = 10;
    TPanel& notch = AddSection(AddColumn(sheet, "NotchPanel"), "Stud notches", illustrations::CustomStudNotch());
    AddSwitches(notch, {{"NSCE", "Custom size"}});
    AddNumbers(notch, {{"NSCT", "Slot length (l)"}, {"NSCB", "Channel height (h)"}});

    TPanel& panel70 = AddColumn(sheet, "Panel70");
    AddHeading(panel70, "Top cut-outs");
    AddSwitches(panel70, {{"NCTE", "Custom height"}});
    AddNumbers(panel70, {{"NCTV", "Above the top lip's bend"}});
    TPanel& corner = AddSection(panel70, "Corner holes", illustrations::CornerHoles());
    AddSwitches(corner, {{"NCCE", "Custom positions"}});
    AddNumbers(corner, {{"NCCV1", "Tab, across (a)"},
                        {"NCCV2", "Tab, along (b)"},
                        {"NCCV3", "Flange, along (c)"},
                        {"NCCV4", "Flange, across (d)"}});

    TPanel& panel74 = AddColumn(sheet, "Panel74");
    AddHeading(panel74, "Top and bottom flanges");
    AddSwitches(
        panel74,
        {{"N2PE", "Add ears in first pass"}, {"N2PEH", "Add holes in ears"}, {"N2PH", "Add holes in first pass"}});
    AddNumbers(Beside(panel74, illustrations::FirstPassHoles()),
               {{"N2PHX", "From the left (x)"}, {"N2PHY1", "From the face (a)"}, {"N2PHY2", "From the lip (b)"}});
}

// The mount type stands above the inner pages, so it stays in view on both "Main" and "Custom".
// The pages grow into the rest of the sheet.
void AddFacadeMountTab(TTabSheet& sheet) {
    sheet.Padding = {4, 6, 4, 4};
    AddList(sheet, "NMethod", "Mount type");
    TPageControl& pages = sheet.Add<TPageControl>("MountPages", {.Grow = 1});
    AddMainMounts(pages.AddSheet("MountMain", "Main"));
    AddCustomMounts(pages.AddSheet("MountCustom", "Custom"));
}

void AddEarsTab(TTabSheet& sheet) {
    TGroupBox& group = sheet.Add<TGroupBox>("EarsGB", "Add ears");
    // One pair goes above the picture and one below, with a space pushing the second switch to the
    // far side, so that each box lies near the corner it stands for.
    const auto addPair = [&group](const Labelled& left, const Labelled& right) {
        TPanel& row = group.Add<TPanel>("Ears", TFlow::Row);
        AddSwitches(row, {left});
        AddSpace(row);
        AddSwitches(row, {right});
    };
    addPair({"Ushi_LT", "Left-top"}, {"Ushi_RT", "Right-top"});
    AddPicture(group, MethodPicture(kFacadeOverlapClassic, {240, 240}));
    addPair({"Ushi_LB", "Left-bottom"}, {"Ushi_RB", "Right-bottom"});
}

void AddWallMountTab(TTabSheet& sheet) {
    TGroupBox& group = sheet.Add<TGroupBox>("WallMountGB", "Mount to wall");
    AddList(group, "WMethod", "Create");
    AddPicture(group, illustrations::WallMounts());
    AddSideBySide(group, {{"Lower slot (1)", "WLY1", "WRY1"}, {"Upper slot (2)", "WLY2", "WRY2"}});
    AddNumbers(group, {{"WX", "From the edge (x)"},
                       {"WD", "Width at the ends (d)"},
                       {"WW", "Width in the middle (w)"},
                       {"WH", "Height (h)"}});
}

// Two of the groups share the caption "Face"; code that looks for one of them has to go by the
// control name.
void AddAdditionalFaceTab(TTabSheet& sheet) {
    TGroupBox& width = sheet.Add<TGroupBox>("PW2widthGB", "Size");
    AddPicture(width, illustrations::AdditionalFace());
    AddNumbers(width, {{"PW2", "Width"}});
    AddSwitches(width, {{"PW2MC", "Material compensation"}});

    TGroupBox& style = sheet.Add<TGroupBox>("PW2StyleGB", "Face");
    AddList(style, "PW2Style", "Create");
    AddNote(style, "PW2StyleNote", "Both side flanges, or only the left or the right one.");

    TGroupBox& leaves = sheet.Add<TGroupBox>("PWTcornerGB", "Face");
    AddPicture(leaves, illustrations::Leaves());
    AddNumbers(
        leaves,
        {{"PWTBL", "Bottom-left leaf"}, {"PWTL", "Left leaf"}, {"PWTR", "Right leaf"}, {"PWTBR", "Bottom-right leaf"}});
}

void AddLocksTab(TTabSheet& sheet) {
    TPanel& holes = Beside(sheet.Add<TGroupBox>("HolesGB", "Advanced"), HolesPicture());
    AddNumbers(holes, {{"DZA", "Angle"}, {"DOD", "Diameter"}});
    AddList(holes, "DOE", "Holes", 120);

    TPanel& locks = Beside(sheet.Add<TGroupBox>("LocksGB", "Locks"), LocksPicture());
    AddSwitches(locks, {{"D1Locks", "First pass locks"}, {"D2Locks", "Second pass locks"}});
    AddNumbers(locks, {{"DLocksGap", "Lock gap"}});

    TGroupBox& angles = sheet.Add<TGroupBox>("PassAngleGB", "First pass angle");
    TPanel& fields = Beside(angles, illustrations::PassAngle());
    // The names are put together from the side: "PassAngleLeftCB" is the check box and
    // "PassAngleLeft" the number. These switches end in CB, so the E rule of AddSideBySide does
    // not apply to them.
    for (const std::string side : {"Left", "Right"}) {
        TPanel& row = fields.Add<TPanel>(side + "AngleRow", TFlow::Row);
        row.Add<TCheckBox>("PassAngle" + side + "CB", {.Width = 60}, side);
        AddNumbers(AddColumn(row, "Angle", {.Grow = 1}), {{("PassAngle" + side).c_str(), "Angle"}});
    }
    AddSwitches(fields, {{"PassAngleMPCB", "Enable multi pass"}});
    AddNumbers(fields, {{"PassAngleMPAngle", "Tool angle"}, {"PassAngleMPWidth", "Tool bottom size"}});
    // Added to the group and not to the fields' column, so the note runs below the picture across
    // the full width.
    AddNote(angles, "PassAngleNote", "Note: if you enable pass angle: holes, locks and mounts will be disabled.");
}

// The chosen index is cast straight to TJointStyle, so the entries have to stay in the order of
// that enum. At the start of an edge "Prev side joint" makes its flange run on round the corner,
// at the end "Next side joint" does; atStart picks the matching picture.
void AddJointList(TControl& row, const char* name, const char* label, bool atStart) {
    constexpr int kPictureSize = 64;
    TPanel& column = AddColumn(row, "Joint", {.Width = 94});
    column.Add<TLabel>(std::string(name) + "Label", label, TAlignment::Center);
    TComboBox& list = column.Add<TComboBox>(
        name, std::vector<std::string>{"Corner joint", "Next side joint", "Prev side joint"}, kPictureSize + 4);
    // The handler belongs to the list it refers to, so the reference cannot outlive it. The
    // entries are painted as pictures without their text, and the extra 4 in the item size leaves
    // room for the inset of 2.
    list.OnDrawItem = [&list, atStart](TCanvas& canvas, int index) {
        const TRect frame{list.Scaled(2), list.Scaled(2), list.Scaled(kPictureSize), list.Scaled(kPictureSize)};
        canvas.Fill(frame, kWhite);
        canvas.DrawPicture(JointPicture(static_cast<TJointStyle>(index), atStart), frame);
    };
}

void AddCustomEdgeTab(TTabSheet& sheet) {
    sheet.Gap = 8;
    AddNote(sheet, "OutlineNote",
            "Select the outline of the face before you open this tool, then press \"Get from document\".");
    // The edges depend on the outline taken from the document, so the list begins with a single
    // "..." and has no table of items behind it.
    AddChoiceRow(sheet, "CustomEdgeCB", "Edge index", {"..."}, 94);
    TPanel& row = sheet.Add<TPanel>("EdgeStyleRow", TFlow::Row);
    row.Add<TLabel>("EdgeStyleLabel", {.Grow = 1}, "Edge style");
    AddJointList(row, "CustomEdgeStart", "Start", true);
    AddJointList(row, "CustomEdgeEnd", "End", false);
    AddNote(sheet, "PickNote", "Note: you can pick edge on preview to set its style");
    // MakeCustomFlange adds the third pass for values above 0; at 0 the lip's outer edge stays as
    // it is.
    AddNumbers(sheet, {{"CustomThirdPass", "Third pass"}});
}

}  // namespace

// The groups all grow at the same rate and so share the column's spare height. "Get from document"
// is the button that the note on the custom tab asks the user to press.
void AddOptionGroups(TControl& column) {
    TPanel& size = Beside(column.Add<TGroupBox>("SizeGB", {.Grow = 1}, "Size"), illustrations::Size());
    AddNumbers(size, {{"PW", "Width"}, {"PH", "Height"}, {"DCW", "Material width"}});
    size.Add<TButton>("Button3", "Get from document");

    AddPassGroup(column, "First pass", illustrations::FirstPass(), "P");

    TPanel& options = Beside(column.Add<TGroupBox>("OptionsGB", {.Grow = 1}, "Options"), illustrations::Legend());
    AddList(options, "ecUnits", "Units", kFieldWidth);
    AddSwitches(options, {{"AddLegend", "Add legend"}});

    AddPassGroup(column, "Second pass", illustrations::SecondPass(), "Z");
}

void AddAdvancedTabs(TPageControl& pages) {
    AddFacadeMountTab(pages.AddSheet("AddKreplenieFasad", "Facade mount"));
    AddEarsTab(pages.AddSheet("AddVRust", "Ears"));
    AddWallMountTab(pages.AddSheet("AddKreplenieStena", "Mounts"));
    AddAdditionalFaceTab(pages.AddSheet("AddPW2", "Additional face"));
    AddLocksTab(pages.AddSheet("AddLocksAndHoles", "Locks"));
    AddCustomEdgeTab(pages.AddSheet("CustomEdge", "Custom"));
}

}  // namespace kelo::cassette
