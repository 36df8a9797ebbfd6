#include "geometry/BoxIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace kelo {
namespace {

// On a coarse grid, so that many boxes touch and many distances tie.
std::vector<TRectDbl> GridBoxes(int count, unsigned largest) {
    std::mt19937 random(1);
    const auto point = [&](unsigned range) { return TNodeSimple{1.0 * (random() % range), 1.0 * (random() % range)}; };
    std::vector<TRectDbl> boxes;
    while (std::ssize(boxes) < count) {
        const TNodeSimple corner = point(20);
        boxes.push_back(BoxBetween(corner, corner + point(largest + 1)));
    }
    return boxes;
}

}  // namespace

TEST(BoxIndex, FindsTheBoxesThatAScanFinds) {
    auto boxes = GridBoxes(200, 4);
    boxes.insert(boxes.begin() + 50, {kEmptyBox, {NAN, NAN, NAN, NAN}});
    const BoxIndex index(boxes);
    for (const TRectDbl& query : boxes) {
        std::multiset<int> found, scanned;
        index.ForEachOverlapping(query, [&](int item) { found.insert(item); });
        for (int i = 0; i < std::ssize(boxes); ++i) {
            if (BoxesOverlap(boxes[i], query)) scanned.insert(i);
        }
        ASSERT_EQ(found, scanned);
    }
}

TEST(BoxIndex, WalksInTheOrderOfAScanTiesIncluded) {
    for (const unsigned largest : {0, 3}) {
        const auto boxes = GridBoxes(300, largest);
        BoxIndex index(boxes);
        std::vector<bool> taken(boxes.size());
        TNodeSimple here;
        const auto toCenter = [&](int item) {
            const TNodeSimple gap = here - boxes[item].Center();
            return PointDistance({}, {gap.X, 3 * gap.Y});
        };
        for (std::size_t step = 0; step < boxes.size(); ++step) {
            int best = -1;
            for (int i = 0; i < std::ssize(boxes); ++i) {
                if (!taken[i] && (best < 0 || toCenter(i) < toCenter(best))) best = i;
            }
            ASSERT_EQ(largest == 0 ? index.Nearest(here, {1, 3}) : index.Nearest(here, {1, 3}, toCenter), best);
            index.Remove(best);
            taken[best] = true;
            here = boxes[best].Center();
        }
        EXPECT_FALSE(index.Nearest(here));
        index.Restore(17);
        EXPECT_EQ(index.Nearest(here), 17);
        EXPECT_FALSE(index.Nearest(here, {1, 1}, [](int) { return INFINITY; }));
    }
    EXPECT_FALSE(BoxIndex({}).Nearest({}));
}

}  // namespace kelo
