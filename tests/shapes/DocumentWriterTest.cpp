/*
 * Writes shapes into the drawing of a simulated host and inspects the items that appear there.
 * StandIn counts the host calls and can be told to refuse one by number or by member name, which
 * is how the tests for errors and for cost work. Calls has to be set to 0 before a measured
 * stretch. The model is in millimetres and the host in points, so coordinates are converted on the
 * way.
 */
#include "shapes/DocumentWriter.h"

#include <cstdio>
#include <limits>

#include "support/GuiTest.h"

namespace kelo {
namespace {

using DocumentWriter = GuiTest;
using Texts = std::vector<std::string>;

TKeloShapes ReadSelection() {
    TKeloShapes shapes;
    shapes.CollectDataFromSelection(false, false);
    return shapes;
}

// Compares distances, not coordinates, with a tolerance of 1e-9. A failed ASSERT leaves only this
// function, and the calling test goes on.
void ExpectPoints(const Item& path, const std::vector<PathPoint>& expected) {
    ASSERT_EQ(path.Points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (const auto part : {&PathPoint::Anchor, &PathPoint::Left, &PathPoint::Right}) {
            const Point actual = path.Points[i].*part, wanted = expected[i].*part;
            EXPECT_NEAR(std::hypot(actual.X - wanted.X, actual.Y - wanted.Y), 0, 1e-9) << "point " << i;
        }
    }
}

TKeloOnePath Arch() {
    TKeloOnePath path;
    path.AddSegment(CurveSegment({0, 0}, {0, 5}, {10, 5}, {10, 0}));
    return path;
}

TEST_F(DocumentWriter, WritesAClosedPathAsAnOpenOneInTheCurrentLayer) {
    Drawing().AddLayer();
    TKeloShapes shapes;
    shapes.AddShapeRectangle({.Left = 0, .Top = 10, .Right = 10, .Bottom = 0});
    // The result is false although the item is written, so it must not be read as a failure.
    EXPECT_FALSE(shapes.CreateShapeInDocument());

    ASSERT_EQ(Drawing().CurrentLayer->Children.size(), 1u);
    const Item& item = *Drawing().CurrentLayer->Children[0];
    ExpectPoints(item, MakePolyline({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}})->Points);
    // 10 mm are 10 * 72 / 25.4 = 28.346457 points.
    EXPECT_NEAR(item.Points.at(1).Anchor.Y, 28.346457, 1e-6);
    for (const PathPoint& point : item.Points)
        EXPECT_EQ(point, (PathPoint{point.Anchor, point.Anchor, point.Anchor, 2}));
    EXPECT_FALSE(item.Closed || item.Fill);
    EXPECT_EQ(item.Stroke, RgbPaint(0, 0, 0));
}

TEST_F(DocumentWriter, StrokesEachPathVisiblyAndSkipsEmptyOnes) {
    TKeloOneShape shape;
    // The stroke is the outline colour if there is one, else the fill, else black, so that no path
    // is invisible. The path without segments is left out, which makes three strokes from four
    // paths.
    shape.Curve.AddPath(Arch()).ColorSet(kBlue, Rgb(255, 128, 0), 1);
    shape.Curve.AddPath({});
    shape.Curve.AddPath(Arch()).ColorSet(kBlue, kNoColor, 1);
    shape.Curve.AddPath(Arch()).ColorSet(kNoColor, kNoColor, 1);
    EXPECT_TRUE(shape.CreateShapeInDocument());

    ASSERT_EQ(Drawing().Items().size(), 1u);
    EXPECT_EQ(Drawing().Items()[0]->Type, ItemType::Compound);
    std::vector<TColor> strokes;
    for (const ItemPtr& path : Drawing().Paths()) strokes.push_back(path->Stroke.value().Shown());
    EXPECT_EQ(strokes, (std::vector{Rgb(255, 128, 0), kBlue, kBlack}));
}

TEST_F(DocumentWriter, ThePlainWritersGiveChordsInTheHostsOwnPaint) {
    TKeloOneCurve curve;
    EXPECT_FALSE(curve.CreateIDrawShape() || TKeloOnePath().CreateShapeInDocument());
    EXPECT_TRUE(curve.AddPath(Arch()).CreateShapeInDocument());
    EXPECT_FALSE(curve.CreateIDrawShape());
    curve.AddPath(Arch());
    EXPECT_TRUE(curve.CreateIDrawShape());

    // The single path and the curve of one path give an item each, and the curve of two gives one
    // item with two paths: 3 items, 4 paths.
    EXPECT_EQ(std::pair(Drawing().Items().size(), Drawing().Paths().size()), std::pair(3ull, 4ull));
    for (const ItemPtr& path : Drawing().Paths()) {
        ExpectPoints(*path, MakePolyline({{0, 0}, {10, 0}})->Points);
        EXPECT_TRUE(path->Fill);
    }
}

TEST_F(DocumentWriter, TheSamplesGoThroughTheModelUnchanged) {
    for (const char* sample : {"lettering.svg", "nested-parts.svg"}) {
        SCOPED_TRACE(sample);
        Drawing() = OpenSvg(SamplePath(sample));
        // Taken before placing, because afterwards Paths() would hold the copies as well.
        const std::vector<ItemPtr> originals = Drawing().Paths();
        EXPECT_TRUE(PlaceShapes(ReadSelection()));

        EXPECT_EQ(Drawing().NewItems().size(), Drawing().Selection().size());
        const std::vector<ItemPtr> copies = Drawing().NewPaths();
        ASSERT_EQ(copies.size(), originals.size());
        for (std::size_t i = 0; i < copies.size(); ++i) {
            std::vector<PathPoint> expected = originals[i]->Points;
            // A closed path comes back as an open one that repeats its first point. The repeat
            // must be added before the outer handles are drawn in, or the last point would lose
            // the handle that shapes the closing segment.
            if (originals[i]->Closed) expected.push_back(expected.front());
            expected.front().Left = expected.front().Anchor;
            expected.back().Right = expected.back().Anchor;
            ExpectPoints(*copies[i], expected);
            EXPECT_EQ(copies[i]->Stroke, originals[i]->Fill ? originals[i]->Fill : originals[i]->Stroke);
        }
    }
}

TEST_F(DocumentWriter, WritesNothingOfASetWithACoordinateThatIsNotFinite) {
    // The largest double is finite in millimetres, but not in points.
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::max()}) {
        TKeloShapes shapes;
        // The first shape is good, yet the host gets no call: the whole set is checked before
        // anything is written.
        shapes.AddShapeFromPath(Arch());
        shapes.AddShapeFromPath(Arch()).Curve.Path(0).Segment(0).EndControlNode.Y = bad;
        EXPECT_EQ(MessagesOf([&] { EXPECT_FALSE(PlaceShapes(shapes)); }),
                  Texts{"Error place shapes: A coordinate is not a finite number"});
    }
    EXPECT_EQ(StandIn->Calls, 0);
}

TEST_F(DocumentWriter, StopsAtTheFirstFailingCallAndSaysSoOnce) {
    TKeloShapes shapes;
    shapes.AddShapeFromPath(Arch()).AddPath(Arch());
    shapes.AddShapeFromPath(Arch());
    // This first run takes the cost of looking up names out of the count, so that call numbers
    // mean the same in each later run.
    PlaceShapes(shapes);
    StandIn->Calls = 0;
    PlaceShapes(shapes);
    for (int call = 1, calls = StandIn->Calls; call <= calls; ++call) {
        StandIn->Calls = 0;
        StandIn.FailCall(call);
        const Texts messages = MessagesOf([&] { EXPECT_FALSE(PlaceShapes(shapes)); });
        ASSERT_EQ(messages.size(), 1u) << "call " << call;
        EXPECT_TRUE(messages[0].starts_with("Error place shapes: "));
        // Nothing more is called after the refusal, not even to tidy up.
        EXPECT_EQ(StandIn->Calls, call);
    }
    StandIn.FailMember("RightDirection");
    EXPECT_EQ(MessagesOf([&] { EXPECT_FALSE(shapes.Shape(0).CreateShapeInDocument()); }),
              Texts{std::string("Error place shapes: ") + kRefusal});
}

TEST_F(DocumentWriter, APointCostsFourCallsToReadAndSixToWrite) {
    const auto callsFor = [&](int points) {
        Drawing() = {};
        Drawing().Add(MakePolyline(std::vector<Point>(points)));
        StandIn->Calls = 0;
        const TKeloShapes shapes = ReadSelection();
        // One exchange fetches the reading count and clears it for the writing.
        const int reading = std::exchange(StandIn->Calls, 0);
        EXPECT_TRUE(PlaceShapes(shapes));
        return std::pair(reading, StandIn->Calls);
    };
    callsFor(2);  // The names are looked up here, unless an earlier test has done so.
    const auto [readFew, writeFew] = callsFor(10);
    const auto [readMany, writeMany] = callsFor(1010);
    std::printf("Host calls for a path of 10 and of 1010 points: reading %d and %d, writing %d and %d\n", readFew,
                readMany, writeFew, writeMany);
    // Subtracting the short path from the long one cancels the fixed cost and leaves that of 1000
    // points.
    EXPECT_LE(readMany - readFew, 4 * 1000);
    EXPECT_LE(writeMany - writeFew, 6 * 1000);
}

}  // namespace
}  // namespace kelo
