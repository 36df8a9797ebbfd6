#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "tools/paths/route/PointIndex.h"

namespace kelo::route {
namespace {

// What a scan of the present points finds: the least weighted distance, and of equal ones the lowest item.
std::optional<int> Scanned(const TNodeSimpleArr& points, const std::vector<bool>& present, TNodeSimple from,
                           TNodeSimple weights) {
    std::optional<int> nearest;
    double least = std::numeric_limits<double>::infinity();
    for (int item = 0; item < std::ssize(points); ++item) {
        const double dx = weights.X * (from.X - points[item].X), dy = weights.Y * (from.Y - points[item].Y);
        if (const double distance = std::sqrt(dx * dx + dy * dy); present[item] && distance < least) {
            least = distance;
            nearest = item;
        }
    }
    return nearest;
}

// On a coarse grid most points tie with others or coincide, and leaves split runs of equal coordinates.
TEST(PointIndex, FindsWhatAScanFindsWhilePointsLeaveAndReturn) {
    std::mt19937 random(3);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        const int count = 1 + random() % 300, spread = 1 + random() % 20;
        const TNodeSimple weights = trial % 3 == 0   ? TNodeSimple{1, 3}
                                    : trial % 3 == 1 ? TNodeSimple{3, 1}
                                                     : TNodeSimple{3, 3};
        TNodeSimpleArr points;
        for (int item = 0; item < count; ++item) {
            points.push_back({static_cast<double>(random() % spread), static_cast<double>(random() % spread)});
        }
        PointIndex index(points);
        std::vector<bool> present(count, true);
        for (int step = 0; step < 600; ++step) {
            const int item = random() % count;
            present[item] = !present[item];
            present[item] ? index.Restore(item) : index.Remove(item);
            const TNodeSimple from{(random() % (10 * spread + 10)) / 10.0 - 0.5,
                                   (random() % (10 * spread + 10)) / 10.0 - 0.5};
            ASSERT_EQ(index.Nearest(from, weights), Scanned(points, present, from, weights));
        }
    }
}

}  // namespace
}  // namespace kelo::route
