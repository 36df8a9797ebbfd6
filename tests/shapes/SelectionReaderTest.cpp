/*
 * Puts items into the simulated host's drawing, reads the selection into TKeloShapes and checks
 * paths, colours and messages. One selected item becomes one shape, however deeply its paths are
 * nested, and an item without usable points gets a simple substitute path. The last tests go
 * through the form that shows the wait window, and make host calls fail one by one.
 */
#include <algorithm>
#include <set>

#include "shapes/ShapesClassForm.h"
#include "support/GuiTest.h"

namespace kelo {
namespace {

using Texts = std::vector<std::string>;

class SelectionReader : public GuiTest {
protected:
    static TKeloShapes Read(bool ignoreClipped = false) {
        TKeloShapes shapes;
        shapes.CollectDataFromSelection(true, ignoreClipped);
        return shapes;
    }

    // Earlier items stay in the drawing but are deselected, so shape 0 is the item just added. It
    // is returned by value because the set it comes from ends here.
    TKeloOneShape ReadOnly(const ItemPtr& item, bool ignoreClipped = false) {
        Drawing().SelectAll(false);
        Drawing().Add(item);
        return Read(ignoreClipped).Shape(0);
    }
};

void ExpectNodes(const TKeloOnePath& path, const TNodeSimpleArr& nodes) {
    // Has to come first: ArrayOfNodes answers an index out of range with node 0, which could hide
    // a wrong count. Nodes are at every third index, with the handles between them.
    ASSERT_EQ(path.SegmentCount() + 1u, nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_NEAR(PointDistance(path.ArrayOfNodes(3 * i), nodes[i]), 0, 1e-9) << "node " << i;
    }
}

TEST_F(SelectionReader, ReadsLinesAndCurvesInMillimetres) {
    const ItemPtr inch = MakePolygon({{}, {}, {}});
    // These are host points: 72 make 25.4 mm and 144 make 50.8 mm.
    inch->Points[1] = {{72, 0}, {72, 0}, {72, 0}};
    inch->Points[2] = {{72, 144}, {72, 144}, {72, 144}};
    const TKeloOneShape triangle = ReadOnly(inch);
    ExpectNodes(triangle.Curve.Path(0), {{0, 0}, {25.4, 0}, {25.4, 50.8}, {0, 0}});
    EXPECT_TRUE(triangle.Curve.Path(0).FClosed && triangle.Curve.Path(0).Closed());
    EXPECT_TRUE(std::ranges::all_of(triangle.Curve.Path(0).Segments(), &TKeloOneSegment::IsLine));
    EXPECT_NEAR(PointDistance(triangle.OriginalPointerPosition, {12.7, 25.4}), 0, 1e-3);
    EXPECT_TRUE(triangle.OriginalPointer);

    const TKeloOnePath curved = ReadOnly(MakePath("M0 0C0 5 10 10 10 10C10 10 20 5 20 0")).Curve.Path(0);
    ExpectNodes(curved, {{0, 0}, {10, 10}, {20, 0}});
    EXPECT_FALSE(curved.FClosed || curved.Segment(0).IsLine() || curved.Segment(1).IsLine());
    EXPECT_EQ(std::pair(+curved.Segment(0).StartNodeType, +curved.Segment(0).EndNodeType), std::pair(1, 0));
    EXPECT_NEAR(PointDistance(curved.Segment(1).EndControlNode, {20, 5}), 0, 1e-9);
}

TEST_F(SelectionReader, GivesOddItemsTheirStandIns) {
    // A closed path of one point becomes a segment of no length, an open one a square of 0.1 mm.
    // Text gives its frame, and so does the unknown type 13 inside a group, while type 0 gives
    // only its centre: {1 + 4 / 2, 2 + 6 / 2} = {3, 5}.
    const std::pair<ItemPtr, TNodeSimpleArr> cases[] = {
        {MakePolygon({{3, 4}}), {{3, 4}, {3, 4}}},
        {MakePolyline({{3, 4}}), {{3, 3.9}, {3, 4}, {3.1, 4}, {3.1, 3.9}, {3, 3.9}}},
        {MakeFrame(ItemType::Text, 1, 2, 4, 6), {{1, 2}, {1, 8}, {5, 8}, {5, 2}, {1, 2}}},
        {MakeFrame(ItemType{0}, 1, 2, 4, 6), {{3, 5}, {3, 5}}},
        {MakeGroup({MakeFrame(ItemType{13}, 1, 2, 4, 6)}), {{1, 2}, {1, 8}, {5, 8}, {5, 2}, {1, 2}}},
    };
    for (const auto& [item, nodes] : cases) ExpectNodes(ReadOnly(item).Curve.Path(0), nodes);

    // Without anchors the rectangle falls back to its centre. If the width cannot be read either,
    // a tiny fixed line is left.
    StandIn.FailMember("Anchor");
    ExpectNodes(ReadOnly(MakeRectangle(0, 0, 4, 6)).Curve.Path(0), {{2, 3}, {2, 3}});
    StandIn.FailMember("Width");
    ExpectNodes(ReadOnly(MakeFrame(ItemType::Image, 1, 2, 4, 6)).Curve.Path(0), {{0, 0}, {0.01, 0.01}});

    // The image from the step before is still selected, so the set would not be empty without this
    // path.
    Drawing().Add(MakePolyline({}));
    EXPECT_EQ(Read().ShapeCount(), 0) << "A path without points empties the set";
}

TEST_F(SelectionReader, PutsAllPathsOfAnItemIntoOneShapeInOrder) {
    const auto square = [](double left) { return MakeRectangle(left, 0, 1, 1); };
    const ItemPtr group = MakeGroup({square(0), MakeGroup({MakeCompound({square(2), square(4)}), square(6)})});
    group->Clipped = true;
    // The shape takes its colour from its last path, which is the one painted here.
    Painted(PathsOf(group).back(), {}, RgbPaint(0, 0, 255));
    const TKeloOneShape shape = ReadOnly(group);
    ASSERT_EQ(shape.Curve.PathCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(shape.Curve.Path(i).StartNode().X, 2 * i, 1e-9);
    EXPECT_EQ(shape.Color, (TShapeColor{kNoColor, kBlue, 1}));
    EXPECT_EQ(ReadOnly(group, true).Curve.PathCount(), 1);

    TKeloShapes other;
    EXPECT_EQ(other.AddShapeFromCDR(shape.OriginalPointer).Curve.PathCount(), 4);
    EXPECT_NEAR(other.BoundBox().Right, 7, 1e-3);
}

TEST_F(SelectionReader, TakesTheFillBeforeTheStroke) {
    const Paint red = RgbPaint(255, 0, 0), spot{Paint::Model::Spot};
    // Half cyan cuts red to 127: 127 + 255 * 256 + 255 * 65536 = 16777087, with red in the lowest
    // byte. RGB parts lose their fraction and stop at 255. A spot fill gives no colour, so the
    // stroke is asked next, and if that fails too the result is 0. Whatever is found is stored as
    // the outline.
    const std::tuple<std::optional<Paint>, std::optional<Paint>, TColor> cases[] = {
        {CmykPaint(0, 0, 0, 100), red, 0},
        {CmykPaint(50, 0, 0, 0), {}, 16777087},
        {RgbPaint(1.9, 300, 3), red, Rgb(1, 255, 3)},
        {{}, red, 255},
        {spot, CmykPaint(100, 100, 0, 0), kBlue},
        {spot, spot, 0},
        {{}, {}, 0},
    };
    for (const auto& [fill, stroke, color] : cases) {
        const TKeloOneShape shape = ReadOnly(Painted(MakeRectangle(0, 0, 1, 1), fill, stroke));
        EXPECT_EQ(shape.Curve.Path(0).Color, (TShapeColor{kNoColor, color, 1}));
    }
}

TEST_F(SelectionReader, WithoutASelectionSaysSoOverTheWaitWindow) {
    TKeloShapes shapes;
    shapes.AddShapeLine({0, 0}, {1, 1});
    // The message holds up the first function, so the second has to dismiss it before the shapes
    // can be checked. The line added earlier must still be there afterwards.
    Drive([&] { CollectSelectionWaitingDefault(shapes); },
          [] {
              EXPECT_EQ(WaitForMessage().Text(), "Kelo");
              EXPECT_EQ(OpenWindow("TShapeClassFm").Control("Label1").Text(), "Wait...");
              EXPECT_EQ(DismissMessage(), "Select shapes.");
              EXPECT_TRUE(OpenWindows().empty());
          });
    EXPECT_EQ(shapes.ShapeCount(), 1);
}

// Never silence: a call that fails while the selection itself is read is reported as the host's error.
TEST_F(SelectionReader, AHostThatFailsAtAnyCallGivesAMessageOrAFallBack) {
    Drawing().Add(MakeGroup({MakeCompound({MakePolyline({{0, 0}, {4, 6}})})}));
    const std::string badShapes =
        "Bad shapes or parameters! Can not process.\rTry to create new document and paste your shapes in it.\r"
        "Debug: CollectDataFromSelectionCheckPosition";
    Read();
    StandIn->Calls = 0;
    Read();
    std::set<std::string> outcomes;
    for (int call = 1, calls = StandIn->Calls; call <= calls; ++call) {
        SCOPED_TRACE(call);
        StandIn.FailCall(call);
        TKeloShapes shapes;
        const Texts messages = MessagesOf([&] { CollectSelectionWaiting(shapes, true, false); });
        // A run gives a message or a shape, not both.
        ASSERT_LE(messages.size() + shapes.ShapeCount(), 1u);
        if (shapes.ShapeCount() == 0) {
            // Silence is recorded as "nothing", which the expected set at the end does not
            // contain.
            outcomes.insert(messages.empty() ? "nothing" : messages[0]);
        } else {
            const TKeloOnePath& path = shapes.Shape(0).Curve.Path(0);
            // A length of 0 marks the substitute at the item's centre, {2, 3} for a box of 4 by 6.
            const bool whole = path.Length() > 0;
            ExpectNodes(path, whole ? TNodeSimpleArr{{0, 0}, {4, 6}} : TNodeSimpleArr{{2, 3}, {2, 3}});
            outcomes.insert(whole ? "whole" : "centre");
        }
    }
    const std::string hostError = "Error place shapes: " + std::string(kRefusal);
    // The sets must be equal, so each of the five outcomes has to occur for at least one call, and
    // no other may.
    EXPECT_EQ(outcomes, (std::set<std::string>{"Select shapes.", hostError, badShapes, "whole", "centre"}));
}

}  // namespace
}  // namespace kelo
