/*
 * Pins the keys derived from component names as literal digits, since the text files for forms
 * address their components by these keys.
 */
#include "ui/ComponentKey.h"

#include <gtest/gtest.h>

namespace kelo {

TEST(ComponentKey, IsTheSevenDigitHashOfTheName) {
    EXPECT_EQ(ComponentKey(""), "0000000");
    EXPECT_EQ(ComponentKey("a"), "0000292");
    // This is 2 for the length, 97 * 98 for the pair, and twice 97 + 98.
    EXPECT_EQ(ComponentKey("ab"), "0009898");
    EXPECT_EQ(ComponentKey("Button1"), "0034195");
    // Only six pairs count: 14 + 6 * 97 * 97 + 14 * 97 + 2 * 97.
    EXPECT_EQ(ComponentKey(std::string(14, 'a')), "0058020");
}

}  // namespace kelo
