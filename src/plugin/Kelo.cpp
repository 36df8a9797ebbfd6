/*
 * Turns a tool number into a running tool, starts the library on first use and takes its state
 * down again at unload. Calls from outside come through KeloEntry; the panel's buttons call
 * RunTool directly, as start-up and folders were seen to when the panel was opened. The panel
 * outlives the call that opens it, in a holder with static storage that only ShutDownLibrary
 * empties.
 */
#include "plugin/Kelo.h"

#include <utility>

#include "host/CollectorForm.h"
#include "host/HostConnection.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "plugin/KeloAboutForm.h"
#include "plugin/KeloPanel.h"
#include "plugin/UpdateCheck.h"
#include "tools/cassette/Cassette2018Form.h"
#include "tools/paths/divide/CDivide.h"
#include "tools/paths/fillet/FilletForm.h"
#include "tools/paths/hot_wire/HotWireForm.h"
#include "tools/paths/route/RouteOptimizerForm.h"
#include "tools/paths/scripts/Scripts2022Form.h"
#include "tools/strips/edge_roll/EdgeRoll2021Form.h"
#include "tools/strips/finger_box/FingerJointForm.h"
#include "tools/strips/finger_shapes/FingerJointShapeForm.h"
#include "ui/Folders.h"
#include "ui/Scaling.h"
#include "ui/TextTables.h"
#include "ui/Translation.h"

namespace kelo {

namespace {

bool started = false;

// In a union so that no destructor runs at the end of the process, when windows may no longer be touched.
union PanelHolder {
    // A union with such a member needs both written out. The pointer starts out null, and since
    // the destructor leaves it alone, only an explicit reset frees the panel.
    PanelHolder() : Panel() {}
    ~PanelHolder() {}
    std::unique_ptr<TKeloPanel> Panel;
} holder;

// Not in DllMain, which runs under the loader lock.
void StartLibrary() {
    LoadFormatSettings();
    InitDefaultTexts();
    LoadTranslations();
    LoadFormScaleFactor();
}

void OpenPanel() {
    // An open panel is not opened again; the request only clears the stored place.
    if (holder.Panel && holder.Panel->IsOpen()) return TKeloPanel::ForgetPosition();
    // A closed panel stays allocated until this assignment replaces it.
    holder.Panel = std::make_unique<TKeloPanel>([](int tool) { RunTool(tool, -1); });
    TranslateFormTexts(*holder.Panel);
    holder.Panel->Show();
}

}  // namespace

void KeloEntry(std::int32_t tool, std::int32_t reserved) {
    // The flag is set before start-up runs, so a call arriving meanwhile does not start it twice.
    if (!std::exchange(started, true)) StartLibrary();
    // Repeated at each entry, so a folder deleted in the meantime is asked for again.
    for (const char* folder : {kIniFolder, kSettingsFolder, kTempFolder}) CreateFolder(folder);
    if (tool == kToolPanel) return OpenPanel();
    RunTool(tool, reserved);
}

void RunTool(std::int32_t tool, std::int32_t /*reserved*/) {
    switch (tool) {
        case kToolDivide: divide::RunDivideTool(); break;
        case kToolFillet: fillet::RunFilletTool(); break;
        case kToolCassette: cassette::RunCassetteTool(); break;
        case kToolEdgeRoll: edge_roll::RunEdgeRollTool(); break;
        case kToolHotWire: hot_wire::RunHotWireTool(); break;
        case kToolRoute: route::RunRouteOptimizerTool(); break;
        case kToolFingerBox: finger_box::RunFingerJointTool(); break;
        case kToolFingerShapes: finger_shapes::RunFingerJointShapeTool(); break;
        case kToolScripts: scripts::RunScriptsTool(); break;
        // The panel's last button sends kToolPanel here directly, past the test in KeloEntry, and
        // so gets the About box.
        default: ShowAboutBox();
    }
    CheckForUpdates(false);
}

void ShutDownLibrary() {
    // The panel goes first, while the platform layer that its window is built on is still up.
    holder.Panel.reset();
    ReleaseShapeData();
    ReleaseHostApplication();
    ShutDownPlatform();
}

}  // namespace kelo
