// The scripts that ship in samples/scripts, as a first user meets them.
#include "support/GuiTest.h"

namespace kelo {
namespace {

struct Sample {
    const char* File;
    const char* Name;
    std::size_t Paths;     // Counted from the script's sections.
    double Width, Height;  // Of the outline, from the options' defaults.
};

std::ostream& operator<<(std::ostream& stream, const Sample& sample) {
    return stream << sample.File;
}

struct SampleScript : GuiTest, testing::WithParamInterface<Sample> {};

TEST_P(SampleScript, DrawsAndSavesWithoutAMessage) {
    const Sample& sample = GetParam();
    const std::string file = R"(C:\Kelo\ini\AI\TScripts\)" + std::string(sample.File);
    PutFile(file, FileContent(SamplePath(std::string("scripts/") + sample.File)));
    std::vector<std::string> messages;
    RunTool(59, [&] {
        const Window dialog = WaitForWindow("TScriptsFm2022");
        EXPECT_EQ(dialog.Control("preset_CB").Text(), sample.Name);
        dialog.Press("Apply");
        messages = DismissMessages();
        dialog.Press("OK");
    });
    EXPECT_EQ(messages, std::vector<std::string>{});
    const std::vector<ItemPtr> placed = Drawing().NewItems();
    ASSERT_EQ(placed.size(), sample.Paths);
    // The outline comes first, and everything else lies within it.
    Box all = placed[0]->BoundsMm();
    EXPECT_NEAR(all.Width(), sample.Width, 1e-6);
    EXPECT_NEAR(all.Height(), sample.Height, 1e-6);
    for (const ItemPtr& item : placed) {
        const Box box = item->BoundsMm();
        EXPECT_TRUE(box.Left >= all.Left - 1e-6 && box.Right <= all.Right + 1e-6 && box.Bottom >= all.Bottom - 1e-6 &&
                    box.Top <= all.Top + 1e-6);
    }
    // Apply wrote the script anew; it must still be listed under its name.
    EXPECT_NE(FileContent(file).find(std::string("\r\n  name=") + sample.Name + "\r\n"), std::string::npos);
}

// Plate: outline and two holes, 200 by 120. Flange: rim, bore and six bolt holes, 220 across. Bracket: outline, slot
// and hole, 150 by 100.
INSTANTIATE_TEST_SUITE_P(Shipped, SampleScript,
                         testing::Values(Sample{"plate.kps", "Plate with two holes", 3, 200, 120},
                                         Sample{"flange.kps", "Round flange", 8, 220, 220},
                                         Sample{"bracket.kps", "Angle bracket with slot", 3, 150, 100}));

// The guide's example of a table: one size given by an expression, two by numbers.
struct PlateScript : GuiTest {};

TEST_F(PlateScript, DrawsATableOfCopies) {
    PutFile(R"(C:\Kelo\ini\AI\TScripts\plate.kps)", FileContent(SamplePath("scripts/plate.kps")));
    RunTool(59, [] {
        const Window dialog = WaitForWindow("TScriptsFm2022");
        dialog.ChooseTab("Table");
        dialog.Control("ValueMemo1").Type("h/4\t200\t120\t10\t2\r20\t300\t100\t15\t1");
        dialog.Press("OK");
    });
    const std::vector<ItemPtr> placed = Drawing().NewItems();
    ASSERT_EQ(placed.size(), 9u);
    const double outlines[] = {200, 200, 300}, holes[] = {30, 30, 20};
    for (int copy = 0; copy < 3; ++copy) {
        EXPECT_NEAR(placed[3 * copy]->BoundsMm().Width(), outlines[copy], 1e-6) << copy;
        EXPECT_NEAR(placed[3 * copy + 1]->BoundsMm().Width(), holes[copy], 1e-6) << copy;
    }
    // 100 mm apart, in one row.
    EXPECT_NEAR(placed[3]->BoundsMm().Left - placed[0]->BoundsMm().Right, 100, 1e-6);
    EXPECT_NEAR(placed[6]->BoundsMm().Bottom, placed[0]->BoundsMm().Bottom, 1e-6);
}

}  // namespace
}  // namespace kelo
