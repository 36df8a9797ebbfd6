// The fixture of every test that needs a window, the host or the DLL. See standin/Driver.h for writing scripts.
//
//     TEST_F(CassetteTool, PlacesTheBlank) {
//         Drawing().Add(MakeRectangle(0, 0, 100, 50));
//         RunTool(24, [] { WaitForWindow("TCassette2018Fm").Press("OK"); });
//         EXPECT_EQ(Drawing().NewItems().size(), 2u);
//     }
//
// Every test starts without c:\Kelo and without the DLL loaded. A message that no script dismisses fails it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "standin/Driver.h"
#include "standin/Host.h"
#include "standin/Plugin.h"
#include "standin/Svg.h"

namespace kelo {

using namespace standin;

class GuiTest : public testing::Test {
protected:
    GuiTest();
    ~GuiTest() override;

    Document& Drawing() const { return StandIn.Drawing(); }

    // Calls the DLL, which is loaded on first use. A failure of the script ends the test.
    void RunTool(
        int tool, const std::function<void()>& script = [] {});
    void UnloadPlugin();  // The next RunTool starts the DLL afresh.

    void SetFormScale(int percent);  // For the DLL, before it is loaded, and for the test's own forms.

    Host StandIn;

private:
    std::optional<Plugin> FPlugin;
};

// Runs `code` on this thread, and returns the texts of the messages that it showed.
std::vector<std::string> MessagesOf(const std::function<void()>& code);

// For the files under c:\Kelo. Writing makes the folders; what is not there reads as empty.
void PutFile(const std::string& fileName, std::string_view bytes);
std::string FileContent(const std::string& fileName);
void WriteSetting(const std::string& fileName, const std::string& section, const std::string& key,
                  const std::string& value);
std::string ReadSetting(const std::string& fileName, const std::string& section, const std::string& key);

std::string SamplePath(const std::string& fileName);  // In the project's samples folder.

// Of this process.
struct HandleCounts {
    int Gdi, User;
    bool operator==(const HandleCounts&) const = default;
};
HandleCounts CountHandles();
std::ostream& operator<<(std::ostream& stream, const HandleCounts& counts);

// Of this process, in bytes: what its heaps hand out, and the private memory that it has committed.
struct MemoryUse {
    std::int64_t Heap, Private;
};
MemoryUse MeasureMemory();

namespace standin {
std::ostream& operator<<(std::ostream& stream, const Point& point);
std::ostream& operator<<(std::ostream& stream, const PathPoint& point);
}  // namespace standin

}  // namespace kelo
