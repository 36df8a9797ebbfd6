/*
 * Implements the test fixture and its helpers. The fixture sets up the layers linked into the
 * test, loads the DLL when a tool first runs, and on destruction unloads it and checks that no
 * host object is left alive. The free functions read and write files and settings, and measure the
 * handles and memory of the process, so that a test can compare figures taken before and after
 * some work.
 */
#include "support/GuiTest.h"

#include <vector>

#include "host/CollectorForm.h"
#include "host/HostConnection.h"
#include "platform/Files.h"
#include "ui/Scaling.h"
#include "ui/TextTables.h"
#include "ui/Translation.h"

namespace kelo {
namespace {

// The LPARAM carries a pointer to the int that adds up each window and its controls.
BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
    *reinterpret_cast<int*>(count) += 1 + Window(window).Controls().size();
    return TRUE;
}

}  // namespace

// The layers that are linked into the test start as the DLL's do, but keep their fixed format settings.
GuiTest::GuiTest() {
    InitDefaultTexts();
    LoadTranslations();
    LoadFormScaleFactor();
}

// The order matters: the DLL and the test's own layers let go of their host objects first, and
// only then is the count of live ones read. StandIn is still there, as members are destroyed after
// this body.
GuiTest::~GuiTest() {
    UnloadPlugin();
    ReleaseShapeData();
    ReleaseHostApplication();
    EXPECT_EQ(StandIn->LiveObjects, 0) << "Objects of the host have not been released";
}

void GuiTest::RunTool(int tool, const std::function<void()>& script) {
    // The DLL stays loaded between calls, so a second tool in the same test meets the state that
    // the first one left.
    if (!FPlugin) FPlugin.emplace();
    Drive([&] { FPlugin->Run(tool); }, script);
}

void GuiTest::UnloadPlugin() {
    if (!FPlugin) return;
    FPlugin.reset();
    // Asks Windows itself, since a module stays mapped while any reference to it remains.
    EXPECT_EQ(GetModuleHandleW(kPluginFile), nullptr) << "The DLL stays loaded";
}

void GuiTest::SetFormScale(int percent) {
    // A failing ASSERT leaves only this function: the scale stays unchanged and the test goes on.
    ASSERT_FALSE(FPlugin) << "The DLL has read the form scale already";
    SetFormScaleFactor(percent);
}

std::vector<std::string> MessagesOf(const std::function<void()>& code) {
    std::vector<std::string> texts;
    Drive(code, [&] { texts = DismissMessages(); });
    return texts;
}

void PutFile(const std::string& fileName, std::string_view bytes) {
    ForceDirectoriesPath(FolderOf(fileName));
    WriteFileBytes(fileName, bytes);
}

std::string FileContent(const std::string& fileName) {
    return FileExists(fileName) ? ReadFileBytes(fileName) : "";
}

void WriteSetting(const std::string& fileName, const std::string& section, const std::string& key,
                  const std::string& value) {
    ForceDirectoriesPath(FolderOf(fileName));
    // Windows creates a missing settings file but not its folders, hence the line above.
    EXPECT_TRUE(WritePrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), Widen(value).c_str(),
                                           Widen(fileName).c_str()));
}

std::string ReadSetting(const std::string& fileName, const std::string& section, const std::string& key) {
    wchar_t value[4096];
    // The call returns the number of characters copied without the terminator, which becomes the
    // length of the text.
    return Narrow({value, GetPrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), L"", value,
                                                   std::size(value), Widen(fileName).c_str())});
}

std::string SamplePath(const std::string& fileName) {
    return KELO_SAMPLES "/" + fileName;
}

// Wine's GetGuiResources always answers 0. But a handle's low word is its place in a table, and is accepted alone.
HandleCounts CountHandles() {
    HandleCounts counts{};
    for (UINT_PTR place = 1; place <= 0xFFFF; ++place) {
        counts.Gdi += GetObjectType(reinterpret_cast<HGDIOBJ>(place)) != 0;  // An icon shows by its bitmaps.
        counts.User += place % 2 == 0 && IsMenu(reinterpret_cast<HMENU>(place));
    }
    // Runs on the thread that owns the windows, because both searches below select by the current
    // thread.
    OnWindowThread([&] {
        EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&counts.User));
        // Message-only windows are not among those enumerated above. Each one found is the
        // starting point for the next search, until null ends the loop.
        for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));) {
            counts.User += GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
        }
    });
    return counts;
}

MemoryUse MeasureMemory() {
    MemoryUse use{};
    // Leaves room for heaps created between the two calls; the resize then drops the unused
    // entries.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(heaps.size(), heaps.data()));
    for (const HANDLE heap : heaps) {
        HeapLock(heap);
        // A zeroed entry makes HeapWalk begin at the start of the heap, so each heap needs a fresh
        // one.
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) use.Heap += entry.cbData;
        }
        HeapUnlock(heap);
    }
    MEMORY_BASIC_INFORMATION region;
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) == sizeof region;) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) use.Private += region.RegionSize;
        const char* const next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        // Stops if the address wraps round at the top of the address space, which would otherwise
        // repeat the walk.
        if (next <= at) break;
        at = next;
    }
    return use;
}

std::ostream& operator<<(std::ostream& stream, const HandleCounts& counts) {
    return stream << counts.Gdi << " GDI and " << counts.User << " USER handles";
}

std::ostream& standin::operator<<(std::ostream& stream, const Point& point) {
    return stream << '(' << point.X << ", " << point.Y << ')';
}

std::ostream& standin::operator<<(std::ostream& stream, const PathPoint& point) {
    return stream << point.Left << " < " << point.Anchor << " > " << point.Right;
}

}  // namespace kelo
