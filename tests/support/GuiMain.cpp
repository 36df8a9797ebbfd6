// main() of the test programs that use windows: keeps them inside the project's Wine prefix and clears up between
// tests.
#include <cstdio>
#include <filesystem>

#include "support/GuiTest.h"

namespace kelo {
namespace {

class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Wipe(); }
    void OnTestProgramEnd(const testing::UnitTest&) override { Wipe(); }

    static void Wipe() { std::filesystem::remove_all(LR"(c:\Kelo)"); }
};

// A message that appears while no script runs would wait for ever.
void CALLBACK FailOnMessage(HWND, UINT, UINT_PTR, DWORD) {
    if (IsDriving()) return;
    if (const Window message = OpenMessage()) {
        ADD_FAILURE() << "Unexpected message: " << message.MessageText();
        message.PostDismissal();
    }
}

}  // namespace
}  // namespace kelo

int main(int argc, char** argv) {
    if (!std::filesystem::exists(LR"(c:\kelo-test-prefix)")) {
        std::fputs("These tests wipe c:\\Kelo, so they run only through scripts/with-wine.\n", stderr);
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new kelo::CleanSlate);
    SetTimer(nullptr, 0, 250, kelo::FailOnMessage);
    return RUN_ALL_TESTS();
}
