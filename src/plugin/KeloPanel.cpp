/*
 * Builds a tool bar from a table and passes the number of a clicked button to the function given
 * by the panel's creator. The panel's place is read from an ini file at construction and written
 * back on closing, with -1 standing for no stored place. While the panel is dragged, SnapToEdges
 * adjusts its bounds.
 */
#include "plugin/KeloPanel.h"

#include <cstdlib>

#include "platform/System.h"
#include "plugin/Glyphs.h"
#include "plugin/Kelo.h"
#include "ui/FormState.h"
#include "ui/Scaling.h"

namespace kelo {

namespace {

constexpr char kPositionFile[] = R"(c:\Kelo\ini\AI\KeloPanel\Config.ini)", kSection[] = "Main";
constexpr int kNoPosition = -1, kSnapDistance = 10, kButtonSize = 32, kSpareWidth = 10;

// The order here is the order of the buttons, and the number of entries sets the panel's width:
// ten of 32 and the spare 10 make 330 before scaling. A new tool needs a line here and a case in
// RunTool.
constexpr struct {
    const char* Name;
    ToolNumber Tool;
    const char* Tip;
    void (*Draw)(TCanvas&);
} kButtons[] = {
    {"ToolButtonDivide", kToolDivide, "Divide compound paths", glyphs::Divide},
    {"ToolButtonFillet", kToolFillet, "Fillet corners", glyphs::Fillet},
    {"ToolButtonCassette", kToolCassette, "Facade cassette", glyphs::Cassette},
    {"ToolButtonEdgeRoll", kToolEdgeRoll, "Edge roll", glyphs::EdgeRoll},
    {"ToolButtonHotWire", kToolHotWire, "Hot wire", glyphs::HotWire},
    {"ToolButtonRoute", kToolRoute, "Route optimizer", glyphs::Route},
    {"ToolButtonFingerBox", kToolFingerBox, "Finger-joint box", glyphs::FingerBox},
    {"ToolButtonFingerShapes", kToolFingerShapes, "Finger joints on shapes", glyphs::FingerShapes},
    {"ToolButtonScripts", kToolScripts, "Scripts", glyphs::Scripts},
    {"ToolButton1", kToolPanel, "About and settings", glyphs::About},
};

void StorePosition(TPoint position) {
    UpdateIniFile(kPositionFile, [&](TIniText& file) {
        file.WriteInteger(kSection, "Left", position.X);
        file.WriteInteger(kSection, "Top", position.Y);
    });
}

// Only the position changes, never the size. In a work area from 0 to 1920, a panel 330 wide snaps
// from 8 to 0, stays at 11, and snaps from 1583 to 1590, where its right side meets the edge.
void SnapToEdges(TRect& bounds) {
    const auto snap = [](int& position, int edge) {
        if (std::abs(edge - position) <= kSnapDistance) position = edge;
    };
    const TRect screen = WorkArea();
    snap(bounds.Left, screen.Left);
    snap(bounds.Left, screen.Right() - bounds.Width);
    snap(bounds.Top, screen.Top);
    snap(bounds.Top, screen.Bottom() - bounds.Height);
}

}  // namespace

TKeloPanel::TKeloPanel(const std::function<void(int)>& runTool)
    : TForm("TKeloPanel", {static_cast<int>(std::size(kButtons)) * kButtonSize + kSpareWidth, kButtonSize}),
      ToolBar2(Add<TToolBar>("ToolBar2", kButtonSize)) {
    for (const auto& entry : kButtons) {
        TToolButton& button = ToolBar2.AddButton(entry.Name, entry.Tip, {glyphs::kSize, entry.Draw});
        button.Tag = entry.Tool;
        // The function is copied, since the constructor's parameter may be gone by the time of a
        // click. The button can be held by reference, as it owns this handler.
        button.OnClick = [runTool, &button] { runTool(button.Tag); };
    }

    const TIniFile file(kPositionFile);
    const TPoint stored{file.ReadInteger(kSection, "Left", kNoPosition),
                        file.ReadInteger(kSection, "Top", kNoPosition)};
    // One missing coordinate is enough to leave the panel at its default place.
    if (stored.X != kNoPosition && stored.Y != kNoPosition) MoveTo(stored);

    OnMoving = SnapToEdges;
    OnClose = [this] {
        // Makes IsOpen false, so the next request builds a new panel. The object itself is not
        // destroyed here, in its own handler.
        FOpen = false;
        StorePosition(Position());
    };
    ScaleForm(*this);
}

void TKeloPanel::ForgetPosition() {
    StorePosition({kNoPosition, kNoPosition});
}

}  // namespace kelo
