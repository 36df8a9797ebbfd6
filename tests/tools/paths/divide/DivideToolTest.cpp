// The divide tool through the built DLL.
#include <set>

#include "support/GuiTest.h"

namespace kelo {
namespace {

using Texts = std::vector<std::string>;
using Items = std::vector<ItemPtr>;

struct DivideTool : GuiTest {
    Texts Divide() {
        Texts messages;
        RunTool(15, [&] { messages = DismissMessages(); });
        return messages;
    }
};

std::multiset<ItemPtr> SetOf(const Items& items) {
    return {items.begin(), items.end()};
}

TEST_F(DivideTool, LettersFallIntoTheirOwnCompoundPaths) {
    const ItemPtr letterB = MakePath("M0 0H30C60 0 60 35 35 40C55 45 55 70 30 70H0Z");
    const ItemPtr lowerEye = MakeCircle({25, 20}, 10), upperEye = MakeCircle({25, 55}, 8);
    const ItemPtr ring = MakeCircle({120, 35}, 45), ringHole = MakeCircle({120, 35}, 35);
    const ItemPtr island = MakeRectangle(110, 25, 20, 20), islandHole = MakeRectangle(115, 30, 10, 10);
    const ItemPtr bar = MakeRectangle(200, 0, 8, 70), text = MakeFrame(ItemType::Text, 0, 100, 50, 10);
    const ItemPtr group =
        MakeGroup({MakeCompound({islandHole, lowerEye, ring, letterB, island, upperEye, bar}), ringHole, text});
    Drawing().Add(group);
    const ItemPtr line = Drawing().Add(MakePolyline({{0, -10}, {200, -10}}));
    Drawing().AddLayer();
    const Items paths = Drawing().Paths();

    EXPECT_EQ(Divide(), Texts{"Lost object not in curves1"});
    std::vector<Items> pieces;
    for (const ItemPtr& item : Drawing().CurrentLayer->Children) {
        pieces.push_back(PathsOf(item));
        EXPECT_EQ(item->Type, pieces.back().size() > 1 ? ItemType::Compound : ItemType::Path);
    }
    EXPECT_EQ(pieces, (std::vector<Items>{
                          {bar}, {island, islandHole}, {letterB, upperEye, lowerEye}, {ring, ringHole}, {line}}));
    EXPECT_EQ(SetOf(Drawing().Paths()), SetOf(paths));
    EXPECT_EQ(group->Children, Items{text});
}

// Whole millimetres come back from points a hair larger than the grid that the holes are found on.
TEST_F(DivideTool, AHoleThatStartsOnTheTopOrRightSideOfItsOutlineJoinsIt) {
    const std::vector<Point> holes[] = {
        {{40, 20}, {30, 15}, {30, 25}}, {{40, 20}, {30, 25}, {30, 15}}, {{20, 40}, {25, 30}, {15, 30}},
        {{20, 40}, {15, 30}, {25, 30}}, {{40, 40}, {35, 30}, {30, 35}}, {{40, 40}, {30, 35}, {35, 30}},
    };
    std::vector<Items> expected;
    for (int at = 0; const std::vector<Point>& corners : holes) {
        std::vector<Point> hole = corners;
        for (Point& corner : hole) corner.X += 50 * at;
        const ItemPtr outline = MakeRectangle(50 * at++, 0, 40, 40), inside = MakePolygon(hole);
        Drawing().Add(MakeCompound({outline, inside}));
        expected.push_back({outline, inside});
    }
    // Flagged a hole as well, but it only touches the outline from above.
    const ItemPtr outline = MakeRectangle(0, 100, 40, 40), touching = MakePolygon({{20, 140}, {25, 150}, {15, 150}});
    Drawing().Add(MakeCompound({outline, touching}));
    expected.insert(expected.end(), {{outline}, {touching}});
    Drawing().AddLayer();

    EXPECT_EQ(Divide(), Texts{});
    std::vector<Items> pieces;
    for (const ItemPtr& item : Drawing().CurrentLayer->Children) pieces.push_back(PathsOf(item));
    ASSERT_EQ(pieces.size(), expected.size());
    EXPECT_EQ(pieces, expected);
}

TEST_F(DivideTool, AnEmptySelectionIsReportedByTheCollectorAndByTheTool) {
    EXPECT_EQ(Divide(), (Texts{"Select objects!", "Select objects!"}));
}

TEST_F(DivideTool, AFailingHostLosesNoPathAndIsNeverTakenForSuccess) {
    const auto setUp = [&] {
        Drawing() = {};
        Drawing().Add(MakePath("M0 0H30L0 30ZM2 2H9L2 9ZM40 0H50"));
        return Drawing().Paths();
    };
    setUp();
    Divide();  // From here on, names are known and the calls are the same each time.
    setUp();
    StandIn->Calls = 0;
    Divide();
    int hostErrors = 0;
    for (int call = 1, calls = StandIn->Calls; call <= calls; ++call) {
        SCOPED_TRACE(call);
        const Items paths = setUp(), items = Drawing().Items();
        StandIn.FailCall(call);
        const Texts messages = Divide();
        EXPECT_EQ(SetOf(Drawing().Paths()), SetOf(paths));
        if (messages.empty()) {
            ASSERT_EQ(Drawing().Items().size(), 2u);
            EXPECT_EQ(Drawing().Items()[1]->Children, (Items{paths[0], paths[1]}));
        } else if (messages == Texts{std::string("Error place shapes: ") + kRefusal}) {
            ++hostErrors;
        } else {
            EXPECT_EQ(Drawing().Items(), items);
            EXPECT_EQ(items[0]->Children, paths);
        }
    }
    EXPECT_GE(hostErrors, 4);  // Three moves and the new compound path.
}

}  // namespace
}  // namespace kelo
