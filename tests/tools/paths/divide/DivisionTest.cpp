#include "tools/paths/divide/Division.h"

#include <gtest/gtest.h>

#include "host/Records.h"

namespace kelo::divide {
namespace {

using namespace records;

TSbpData NotAPath(TSbpData rectangle) {
    rectangle.IsCurve = false;
    return rectangle;
}

TEST(Division, OuterContoursTakeTheirOwnHoles) {
    const struct {
        const char* What;
        TSbpDataArr Subpaths;
        std::vector<Piece> Pieces;
    } cases[] = {
        {"holes from the narrowest", {Square(10, 10, 30), Square(0, 0, 100), Square(50, 50, 20)}, {{1, 2, 0}}},
        {"equal widths in order",
         {Square(0, 0, 50), Square(100, 0, 50), Square(110, 10, 5), Square(10, 10, 5)},
         {{0, 3}, {1, 2}}},
        {"an island",
         {Circle({0, 0}, 40), Circle({0, 0}, 30), Circle({0, 0}, 20), Circle({0, 0}, 10)},
         {{2, 3}, {0, 1}}},
        {"a hole as wide, earlier", {Polygon({{25, 10}, {50, 20}, {0, 20}}), Square(0, 0, 50)}, {{1, 0}}},
        {"a hole as wide, later", {Square(0, 0, 50), Polygon({{25, 10}, {50, 20}, {0, 20}})}, {{0}, {1}}},
        {"a hole in the box only",
         {Polygon({{0, 0}, {50, 0}, {0, 50}}), Polygon({{60, 0}, {60, 60}, {0, 60}}), Square(40, 40, 5)},
         {{0}, {1, 2}}},
        {"open and empty paths", {Square(0, 0, 50), Polyline({{5, 5}, {9, 9}}), Polygon({})}, {{2}, {1}, {0}}},
        {"paths on an image", {Square(20, 20, 9), NotAPath(Square(0, 0, 50)), Square(5, 5, 5)}, {{0}, {2}}},
        {"text on a plate", {Square(0, 0, 50), NotAPath(Square(5, 5, 5))}, {{0}}},
    };
    for (const auto& [what, subpaths, pieces] : cases) EXPECT_EQ(DivideItem(PreparedItem(subpaths)), pieces) << what;
}

// The flags are taken on the nodes cut to the grid, and the sides of an outline lie there too: a hole that starts on
// the top or right side is inside it, however far the exact start lies beyond the cut. A path that only touches the
// outline from without there is flagged a hole all the same, and stays alone.
TEST(Division, AHoleThatStartsOnTheTopOrRightSideOfItsOutlineJoinsIt) {
    constexpr double side = 10.00005;  // cut to 10
    const std::vector<Piece> joined{{0, 1}}, apart{{0}, {1}};
    const struct {
        const char* What;
        TSbpData Outline, Hole;
        std::vector<Piece> Pieces;
    } cases[] = {
        {"right side, clockwise", Square(0, 0, side), Polygon({{side, 5}, {8, 4}, {8, 6}}), joined},
        {"right side, counter-clockwise", Square(0, 0, side), Polygon({{side, 5}, {8, 6}, {8, 4}}), joined},
        {"top side, clockwise", Square(0, 0, side), Polygon({{5, side}, {6, 8}, {4, 8}}), joined},
        {"top side, counter-clockwise", Square(0, 0, side), Polygon({{5, side}, {4, 8}, {6, 8}}), joined},
        {"top-right corner, clockwise", Square(0, 0, side), Polygon({{side, side}, {8, 7}, {7, 8}}), joined},
        {"top-right corner, counter-clockwise", Square(0, 0, side), Polygon({{side, side}, {7, 8}, {8, 7}}), joined},
        {"below zero", Square(-side - 10, -side - 10, 10), Polygon({{-side, -15}, {-12, -14}, {-12, -16}}), joined},
        {"a slanted side", Polygon({{0, 0}, {20.00005, 0}, {0, 20.00005}}),
         Polygon({{10.00003, 10.00002}, {5, 5}, {6, 5}}), joined},
        {"every node on a side", Square(0, 0, side), Polygon({{side, 5}, {5, side}, {side, 2}}), joined},
        {"touching the top from above", Square(0, 0, side), Polygon({{5, side}, {6, 12}, {4, 12}}), apart},
        {"touching the right from beside", Square(0, 0, side), Polygon({{side, 5}, {12, 4}, {12, 6}}), apart},
    };
    for (const auto& [what, outline, hole, pieces] : cases) {
        const TOneShapeData item = PreparedItem({outline, hole});
        EXPECT_FALSE(item.Sbp[1].IsOutside) << what;
        EXPECT_EQ(DivideItem(item), pieces) << what;
    }
}

}  // namespace
}  // namespace kelo::divide
