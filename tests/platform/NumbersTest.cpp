/*
 * Rounds, formats and parses numbers, mostly through tables of a value and its expected result.
 * The parsers return nothing for text that is not wholly one finite number, so a caller can tell a
 * bad entry from a zero.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace kelo {

TEST(Numbers, RoundsHalvesToEvenAndSaturates) {
    // Halves go to the even neighbour: 31.5 to 32 but 34.5 to 34. NaN becomes 0, and what does not
    // fit stops at the nearest limit.
    const struct {
        double Value;
        int Rounded, Truncated;
    } cases[] = {{31.5, 32, 31}, {34.5, 34, 34}, {-2.5, -2, -2},           {-3.5, -4, -3},
                 {2.6, 3, 2},    {NAN, 0, 0},    {1e30, INT_MAX, INT_MAX}, {-INFINITY, INT_MIN, INT_MIN}};
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.Value), c.Rounded) << c.Value;
        EXPECT_EQ(Trunc(c.Value), c.Truncated) << c.Value;
    }
    EXPECT_EQ(Round64(1e30), INT64_MAX);
    EXPECT_EQ(Trunc64(-5e9 - 0.9), -5'000'000'000);
}

TEST(Numbers, GeneralFormatKeepsFifteenDigits) {
    // The sum 0.1 + 0.2 differs from 0.3 only in its seventeenth digit, which fifteen digits hide.
    const std::pair<double, const char*> cases[] = {
        {63.5, "63.5"},         {0, "0"},       {1000, "1000"},       {0.1 + 0.2, "0.3"},
        {-0.00125, "-0.00125"}, {1e-7, "1E-7"}, {-1.5e20, "-1.5E20"}, {2.0 / 3, "0.666666666666667"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatToStr(value), text);
    EXPECT_EQ(FloatToStr(63.5, ','), "63,5");
}

TEST(Numbers, FixedFormatRoundsAsWritten) {
    // The double nearest to 1.005 lies just below it, yet the result is 1.01: the decimal digits
    // are rounded, with halves away from zero, unlike Round. A result of zero loses its minus
    // sign.
    const std::tuple<double, int, const char*> cases[] = {
        {10.126, 2, "10.13"}, {1.005, 2, "1.01"}, {9.999, 2, "10.00"}, {-0.004, 2, "0.00"}, {-0.005, 2, "-0.01"},
        {0, 4, "0.0000"},     {2.5, 0, "3"},      {0.4, 0, "0"},       {1e-9, 2, "0.00"},   {1200, 1, "1200.0"}};
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(FormatFixed(value, decimals), text);
}

TEST(Numbers, ParsesWholeFiniteNumbersOnly) {
    EXPECT_EQ(ParseFloat(" +1.5e2 "), 150);
    EXPECT_EQ(ParseFloat("-,5", ','), -0.5);
    EXPECT_EQ(ParseFloat("5."), 5);
    // 1e999 is well formed but too large for a double.
    for (const char* bad : {"", ".", "-.", "1,5", "1.5x", "nan", "inf", "1e999", "+-1"}) {
        EXPECT_FALSE(ParseFloat(bad)) << bad;
    }
    EXPECT_FALSE(ParseFloat("1.5", ','));
    EXPECT_EQ(ParseInt("-12"), -12);
    // 2147483648 is one more than an int can hold.
    for (const char* bad : {"", "1.0", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

}  // namespace kelo
