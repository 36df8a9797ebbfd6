// The panel and the About box, through the built DLL.
#include "platform/Files.h"
#include "platform/System.h"
#include "support/GuiTest.h"
#include "ui/Folders.h"

namespace kelo {

namespace {

using Shell = GuiTest;
constexpr int kNoTool = 99, kAboutButton = 9, kRouteTool = 52;
constexpr char kPanelFile[] = R"(c:\Kelo\ini\AI\KeloPanel\Config.ini)";

std::string StoredPosition() {
    return ReadSetting(kPanelFile, "Main", "Left") + ',' + ReadSetting(kPanelFile, "Main", "Top");
}

bool FolderExists(const char* path) {
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// Kernel handles of this process: a handle's value is a multiple of 4 and is accepted alone.
int CountKernelHandles() {
    constexpr UINT_PTR kFirst = 4, kStep = 4, kLast = 0xFFFF;
    int count = 0;
    for (UINT_PTR value = kFirst; value <= kLast; value += kStep) {
        DWORD flags;
        count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != 0;
    }
    return count;
}

// The lowest thread-local slot that is free, the one that the next to ask is given.
DWORD FreeThreadSlot() {
    const DWORD slot = TlsAlloc();
    TlsFree(slot);
    return slot;
}

}  // namespace

TEST_F(Shell, TheAboutBoxShowsTheVersionsAndStoresTheScale) {
    CreateFolder(R"(c:\Kelo)");
    RunTool(kNoTool, [] {
        const Window about = WaitForWindow("TKeloAboutFm");
        EXPECT_EQ(about.Control("VersionLabel").Text(),
                  std::string("Plugin version: 3.0.0.0\rAI version: ") + kHostVersion);
        about.Control("FormScaleFactorCB").Select("150%");
        EXPECT_EQ(about.ClientSize().cx, 510);
        EXPECT_EQ(about.ClientSize().cy, 250);
        about.Press("Check for updates");
        EXPECT_EQ(WaitForMessage().Text(), "Kelo for ZIVE");
        EXPECT_EQ(DismissMessage(), "Bad internet connection. Cannot connect to server.");
        about.Key(VK_ESCAPE);
        EXPECT_FALSE(about);
    });
    EXPECT_TRUE(FolderExists(kTempFolder));
    EXPECT_EQ(ReadSetting(kCommonSettingsFile, "Position", "FormScaleFactor"), "150");

    UnloadPlugin();
    RunTool(kPanelTool, [] { EXPECT_EQ(WaitForWindow("TKeloPanel").ClientSize().cx, 495); });
}

TEST_F(Shell, WithoutAHostEachCallSaysSoOnce) {
    StandIn.Withdraw();
    for (int call = 0; call < 2; ++call) {
        RunTool(kNoTool, [] {
            WaitForMessage();
            const std::vector<std::string> messages = DismissMessages();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(messages[0].starts_with("Error place shapes: ")) << messages[0];
            const Window about = WaitForWindow("TKeloAboutFm");
            EXPECT_TRUE(about.Control("VersionLabel").Text().ends_with("AI version: "));
            about.Press("OK");
        });
    }
}

TEST_F(Shell, ThePanelSnapsRemembersItsPlaceAndRestsWhileAToolRuns) {
    WriteSetting(R"(c:\Kelo\ini\LangAI.ini)", "TKeloPanel", "-1", "Tools");
    RunTool(kPanelTool, [] {
        const Window panel = WaitForWindow("TKeloPanel");
        EXPECT_EQ(panel.Text(), "Tools");
        EXPECT_EQ(panel.ClientSize().cx, 330);
        EXPECT_NEAR((panel.Bounds().left + panel.Bounds().right) / 2, WorkArea().Width / 2, 1);

        panel.Control("ToolBar2").PressToolButton(kAboutButton);
        const Window about = WaitForWindow("TKeloAboutFm");
        EXPECT_FALSE(panel.Enabled());
        about.Press("OK");
        EXPECT_TRUE(panel.Enabled());

        panel.MoveTo(10, 11);
        EXPECT_EQ(panel.Bounds().left, 0);
        EXPECT_EQ(panel.Bounds().top, 11);
        // Where both edges are within reach, the right and the bottom one win.
        const TRect screen = WorkArea();
        const int width = panel.Bounds().right - panel.Bounds().left,
                  height = panel.Bounds().bottom - panel.Bounds().top;
        panel.MoveTo(screen.Right() - width - 7, screen.Bottom() - height - 11);
        EXPECT_EQ(panel.Bounds().right, screen.Right());
        EXPECT_EQ(panel.Bounds().bottom, screen.Bottom() - 11);
    });

    RunTool(kPanelTool, [] {
        EXPECT_EQ(StoredPosition(), "-1,-1");
        const Window panel = WaitForWindow("TKeloPanel");
        panel.MoveTo(200, 300);
        panel.Key(VK_ESCAPE);
        EXPECT_FALSE(panel.Visible());
    });
    EXPECT_EQ(StoredPosition(), "200,300");

    RunTool(kPanelTool, [] {
        const Window panel = WaitForWindow("TKeloPanel");
        EXPECT_EQ(panel.Bounds().left, 200);
        panel.MoveTo(400, 400);
    });
    UnloadPlugin();
    EXPECT_FALSE(OpenWindow("TKeloPanel"));
    EXPECT_EQ(StoredPosition(), "200,300");

    WriteSetting(kPanelFile, "Main", "Left", "-1");
    RunTool(kPanelTool, [] {
        const RECT bounds = WaitForWindow("TKeloPanel").Bounds();
        EXPECT_NEAR((bounds.left + bounds.right) / 2, WorkArea().Width / 2, 1);
    });
}

TEST_F(Shell, LoadingAndUnloadingLeavesNoHandles) {
    const auto round = [this] {
        RunTool(kPanelTool, [] { WaitForWindow("TKeloPanel"); });
        UnloadPlugin();
    };
    round();
    const HandleCounts before = CountHandles();
    for (int i = 0; i < 50; ++i) round();
    EXPECT_EQ(CountHandles(), before);
    EXPECT_EQ(GetModuleHandleW(kPluginFile), nullptr);
}

// A host may load and unload the library for every use. The C++ runtime's reserve for throwing when memory runs out
// (73 KB) stayed behind at every round, and so did the threads library's two handles and thread-local slot for the
// host's thread, of which a process has only about a thousand. What Wine keeps for each of our labels (24 bytes; the
// cassette has 84) and what the linked runtime keeps of each load (its record of that thread and two locks, 528
// bytes) stay; the bound lies well above them. The cassette decodes its photograph and builds the blanks of its
// pictures each time it opens. A host that draws with GDI+ keeps it loaded while we start and stop it at every load,
// so that whatever its decoders keep of a start would stay with it.
TEST_F(Shell, RoundsOfLoadingUsingAndUnloadingLeaveTheHostAsItWas) {
    constexpr int kRounds = 12, kWarmUps = 2, kCassetteTool = 24;
    constexpr std::int64_t kMostPerRound = 4 << 10, kPageRun = 64 << 10;
    // Wine makes the event of a lock when two threads first meet at it, in whichever round that happens.
    constexpr int kOneOffHandles = 3;
    const HMODULE hostsGdiplus = LoadLibraryW(L"gdiplus.dll");
    ASSERT_NE(hostsGdiplus, nullptr);
    Drawing().Add(MakeRectangle(0, 0, 100, 50));
    // The cassette in the warm-ups and in every second measured round, which keeps the test short. It places its blank
    // in the last warm-up, where the heap grows to what placing needs and keeps that, and once while measured.
    const auto placesBlank = [](int number) { return number == kWarmUps - 1 || number == kWarmUps + kRounds / 2; };
    const auto round = [this, placesBlank](int number) {
        RunTool(kPanelTool, [] { WaitForWindow("TKeloPanel"); });
        RunTool(kNoTool, [] { WaitForWindow("TKeloAboutFm").Press("OK"); });
        RunTool(kRouteTool, [] { WaitForWindow("TRouteOptimizerFm").Key(VK_ESCAPE); });
        const bool place = placesBlank(number);
        if (number < kWarmUps || number % 2 == 0) {
            RunTool(kCassetteTool, [place] {
                const Window cassette = WaitForWindow("TCassette2018Fm");
                place ? cassette.Press("OK") : cassette.Key(VK_ESCAPE);
                EXPECT_FALSE(cassette);
            });
        }
        UnloadPlugin();
        // What the host keeps of the blank is the host's.
        const std::vector<ItemPtr> placed = Drawing().NewItems();
        EXPECT_EQ(placed.empty(), !place);
        for (const ItemPtr& item : placed) Delete(item);
    };
    int number = 0;
    // The system libraries that the first rounds load stay, with their caches.
    while (number < kWarmUps) round(number++);
    const MemoryUse before = MeasureMemory();
    const int handles = CountKernelHandles();
    const DWORD slot = FreeThreadSlot();
    while (number < kWarmUps + kRounds) round(number++);
    const MemoryUse after = MeasureMemory();
    EXPECT_LE(after.Heap - before.Heap, kRounds * kMostPerRound);
    // Heaps commit whole runs of pages.
    EXPECT_LE(after.Private - before.Private, kRounds * kMostPerRound + kPageRun);
    EXPECT_LE(CountKernelHandles() - handles, kOneOffHandles);
    EXPECT_EQ(FreeThreadSlot(), slot);
    FreeLibrary(hostsGdiplus);
}

}  // namespace kelo
