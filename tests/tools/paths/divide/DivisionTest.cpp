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

}  // namespace
}  // namespace kelo::divide
