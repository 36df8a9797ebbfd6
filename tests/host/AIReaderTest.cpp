#include "host/AIReader.h"

#include <gtest/gtest.h>

#include "platform/Text.h"

namespace kelo {
namespace {

const std::string kHeader = "%!PS-Adobe-3.0|";

// A bar stands for a line end, and a P for a path of one segment.
TShapeData Read(const std::string& text) {
    TShapeData data;
    ReadAI(ReplaceAll(ReplaceAll(text, "|P", "|0 0 m|9 9 l|S"), "|", "\r\n"), data);
    return data;
}

std::vector<int> SubpathCounts(const TShapeData& data) {
    std::vector<int> counts;
    for (const TOneShapeData& item : data.Shape) counts.push_back(item.SbpCount());
    return counts;
}

TEST(AIReader, ReadsASquareOnTheGrid) {
    const TSbpData square = Read(kHeader + "0 0 m|100 0 l|100 100 L|0 100 ln|0 0 l|f|").Shape.at(0).Sbp.at(0);
    TBezierNodeDataArr expected;
    for (const TNodeSimple at : TNodeSimpleArr{{0, 0}, {35.2777, 0}, {35.2777, 35.2777}, {0, 35.2777}, {0, 0}}) {
        expected.push_back(BezierNode(at, at, at));
    }
    EXPECT_EQ(square.Bezier, expected);
    EXPECT_TRUE(square.Closed);
    EXPECT_FALSE(square.IsCurve);
}

// 1, 2 and 3 points are 0.3527, 0.7055 and 1.0583 mm; 72 points fall just short of 25.4 mm.
TEST(AIReader, CurveOperatorsPlaceTheirHandles) {
    const TSbpData path = Read(kHeader + "-1 0 mo|1 2 2,0 3 +3 1e0 cv|2 2 1 1 v|3 3 72 0 Y|S|").Shape.at(0).Sbp.at(0);
    EXPECT_EQ(path.Bezier, (TBezierNodeDataArr{BezierNode({-0.3527, 0}, {-0.3527, 0}, {0.3527, 0.7055}),
                                               BezierNode({1.0583, 0.3527}, {0.7055, 1.0583}, {1.0583, 0.3527}),
                                               BezierNode({0.3527, 0.3527}, {0.7055, 0.7055}, {1.0583, 1.0583}),
                                               BezierNode({25.3999, 0}, {25.3999, 0}, {25.3999, 0})}));
    EXPECT_FALSE(path.Closed);
}

TEST(AIReader, PathsFallIntoItems) {
    const std::string hidden = "0 1 1 1 0 0 0 1 2 3 Lb", visible = "1 0 0 0 0 0 0 0 0 0 Lb";
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"P|P|", {1, 1}},
        {"P|*u|P|P|*U|*u|P|*U|P|", {1, 2, 1, 1}},
        {"P|u|P|u|P|*u|P|P|*U|U|P|U|P|", {1, 5, 1}},
        {"P|*u|5 5 m|S|P|*U|", {1, 1}},
        {"P|U|u|P|P|U|P|", {1, 2, 1}},
        {hidden + "|P|" + visible + "|P|0 0 Lb|P|", {1, 1}},
        {"%%BeginSetup|P|%%EndSetup|P|%%BeginProlog|P|%%EndProlog|%%BeginSetup: no|P|", {1, 1}},
        {"0 D|0.5 g|0 0 0 1 k|1 0 0 XA|0 0 0 1 (Ink) 0 x|1 w|P|", {1}},
        {"0 0 m|1 1 l|*|0 0 m|1 1 l|&|0 0 m|1 1 l|@|0 0 m|1 1 l|clp|S|", {}},
        {"0 0 m|1 1 l|whatever|", {1}},
        {"0 0 m|1 1 l|2 2 m|3 3 l|S|", {1, 1}},
        {"0 0 m|@c|% note|1 1 l|S|", {1}},
        {"0 0 m|x 1 l|1 1 l|S|", {}},
        {"0 0 m|1  1 l|1 1 l|S|", {}},
        {"0 0 m|1 1 l|S", {}},
    };
    for (const auto& [text, counts] : cases) EXPECT_EQ(SubpathCounts(Read(kHeader + text)), counts) << text;

    EXPECT_EQ(Read("%!PS|P|%!PS-Adobe-|P|").count(), 0);
    EXPECT_EQ(Read("|P|\xC5\xD0\xD3\xC6|P|").count(), 1);
}

TEST(AIReader, LongPathsAndHugeNumbersAreReadWhole) {
    std::string text = "%!PS-Adobe-3.0\n1e300 -1e9 m\n";
    for (int i = 0; i < 20'000; ++i) text += "1 1 l\n";
    TShapeData data;
    std::vector<int> progress;
    ReadAI(text + "S\n", data, [&](int percent) { progress.push_back(percent); });
    const TSbpData& path = data.Shape.at(0).Sbp.at(0);
    EXPECT_EQ(path.BezierCount(), 20'001);
    EXPECT_GT(path.Bezier[0].X, 1e14);
    EXPECT_NEAR(path.Bezier[0].Y, -352777777.777, 0.001);
    EXPECT_EQ(progress.size(), 70u);
    EXPECT_EQ(progress.back(), 70);
}

}  // namespace
}  // namespace kelo
