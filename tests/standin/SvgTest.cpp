/*
 * Checks the SVG reader and writer against figures worked out by hand. The first two tests parse
 * small snippets through InMillimetres, where one user unit is one millimetre, and compare the
 * resulting items with expected points, boxes, lengths, names and paints. A third feeds in broken
 * text and expects an exception, and the last writes sample drawings out, reads them back and
 * compares the two documents path by path. SVG's y axis points down and the document's points up,
 * so expected boxes below the SVG origin have negative y.
 */
#include <numbers>

#include "support/GuiTest.h"

namespace kelo {
namespace {

using std::numbers::pi;

Document InMillimetres(const std::string& content) {
    return ParseSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100mm" height="50mm" viewBox="0 0 100 50">)" +
                    content + "</svg>");
}

// Walks the four sides through pointers to members, so a failure is reported for each side that is
// off, not just the first.
void ExpectBox(const Box& actual, const Box& expected, double tolerance) {
    for (const auto side : {&Box::Left, &Box::Bottom, &Box::Right, &Box::Top}) {
        EXPECT_NEAR(actual.*side, expected.*side, tolerance);
    }
}

TEST(Svg, ReadsOutlinesAtTrueSize) {
    const struct {
        const char* Element;
        // Counts the anchors of the path read, so it also pins down how arcs are split: a quarter
        // circle takes 2 and three quarters take 4.
        std::size_t Points;
        Box Bounds;
        // In millimetres. The rounded rectangle has straight parts of 2 * (20 + 10) = 60 and four
        // quarter circles of radius 5, together 10 * pi. The arc with radius 1 cannot span its
        // chord of 20, so it grows to radius 10 and half a turn, 10 * pi.
        double Length;
    } cases[] = {
        {"<rect x='10' y='5' width='30' height='20'/>", 4, {10, -25, 40, -5}, 100},
        {"<rect width='30' height='20' rx='5'/>", 8, {0, -20, 30, 0}, 60 + 10 * pi},
        {"<circle cx='20' cy='20' r='10'/>", 4, {10, -30, 30, -10}, 20 * pi},
        {"<line x2='3' y2='4'/>", 2, {0, -4, 3, 0}, 5},
        {"<polygon points='0,0 3,0 3,4'/>", 3, {0, -4, 3, 0}, 12},
        {"<path d='m1 1 3 0v4h-3-0L1 1z'/>", 5, {1, -5, 4, -1}, 14},
        {"<path d='M0 0A10 10 0 0 1 10 10'/>", 2, {0, -10, 10, 0}, 5 * pi},
        {"<path d='M0 0A10 10 0 1 1 10 10'/>", 4, {0, -10, 20, 10}, 15 * pi},
        {"<path d='M0 0A10 10 0 1 0 10 10'/>", 4, {-10, -20, 10, 0}, 15 * pi},
        {"<path d='M0 0a1 1 0 0020 0'/>", 3, {0, -10, 20, 0}, 10 * pi},
        // Two arcs of the parabola y = x (2 - x), each of length sqrt(5) + asinh(2) / 2.
        {"<path d='M0 0Q1 2 2 0T4 0'/>", 3, {0, -1, 4, 1}, 5.91577},
        {"<g transform='translate(10)'><path transform='rotate(90) scale(2)' d='M0 0H5'/></g>",
         2,
         {10, -10, 10, 0},
         10},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Element);
        const ItemPtr path = InMillimetres(test.Element).Paths().at(0);
        EXPECT_EQ(path->Points.size(), test.Points);
        ExpectBox(path->BoundsMm(), test.Bounds, 0.005);
        EXPECT_NEAR(path->Length() / kPointsPerMm, test.Length, 0.02);
    }
    // With neither size nor viewBox a unit is a pixel, 96 to the inch, so 96 units make one inch
    // or 72 points.
    const Document inPixels = ParseSvg("<?xml version='1.0'?><!DOCTYPE svg PUBLIC 'a' 'b'><svg><line x2='96'/></svg>");
    EXPECT_DOUBLE_EQ(inPixels.Paths().at(0)->Length(), 72);
}

TEST(Svg, ReadsStructureAndColours) {
    const std::vector<ItemPtr> items = InMillimetres(R"svg(
        <defs><rect width="1" height="1"/></defs>
        <g id="pair" stroke="#f80" fill="none">
          <path d="M0 0h9v9zM6 1h2v2z"/><rect width="1" height="1" style="fill: device-cmyk(0.5, 0, 0, 1); stroke:none"/>
        </g>
        <text y="9">A <tspan>sign</tspan></text><image width="4" height="3"/>)svg")
                                           .Selection();
    // An ASSERT, since the indexing below needs all three: the group, the text and the image. The
    // rectangle inside defs yields no item.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->Name, "pair");
    EXPECT_EQ(items[0]->Children.at(0)->Type, ItemType::Compound);
    const std::vector<ItemPtr> paths = PathsOf(items[0]);
    // The compound path gives one entry for each of its two subpaths, and the rectangle gives the
    // third.
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[1]->Stroke, RgbPaint(255, 136, 0));
    EXPECT_EQ(paths[2]->Fill, CmykPaint(50, 0, 0, 100));
    // The second subpath takes fill="none" from the group, while the rectangle's own style
    // overrides the inherited stroke.
    EXPECT_FALSE(paths[1]->Fill || paths[2]->Stroke);
    EXPECT_EQ(items[1]->Content, "A sign");
    EXPECT_EQ(items[2]->Type, ItemType::Image);
}

TEST(Svg, RejectsWhatItCannotRead) {
    for (const char* text :
         {"", "<html/>", "<svg><g></svg>", "<svg><path d='M0 0L1'/></svg>", "<svg><path d='M0 0z1'/></svg>"}) {
        EXPECT_THROW(ParseSvg(text), std::runtime_error) << text;
    }
}

TEST(Svg, SamplesSurviveSaving) {
    for (const char* sample : {"lettering.svg", "nested-parts.svg", "cassette-face.svg"}) {
        SCOPED_TRACE(sample);
        Document before = OpenSvg(SamplePath(sample));
        // These characters have meaning in XML, so the saved text parses again only if the writer
        // escapes them.
        before.Add(MakeFrame(ItemType::Text, -50, 10, 40, 8))->Content = "<&\">";
        const Document after = ParseSvg(ToSvg(before));
        ASSERT_EQ(after.Items().size(), before.Items().size());
        ExpectBox(after.Items().back()->BoundsMm(), {-50, 10, -10, 18}, 1e-5);
        ASSERT_EQ(after.Paths().size(), before.Paths().size());
        for (std::size_t i = 0; i < before.Paths().size(); ++i) {
            const Item saved = *after.Paths()[i], original = *before.Paths()[i];
            EXPECT_EQ(std::tie(saved.Closed, saved.Fill, saved.Stroke),
                      std::tie(original.Closed, original.Fill, original.Stroke));
            EXPECT_EQ(saved.Points.size(), original.Points.size());
            EXPECT_NEAR(saved.Length(), original.Length(), 1e-4);
            ExpectBox(saved.Bounds(), original.Bounds(), 1e-5);
        }
    }
}

}  // namespace
}  // namespace kelo
