/*
 * Checks the arithmetic behind script values: what an expression yields, which ones are refused
 * and with which words. Most expressions go in as text through NewCalculator and come out of
 * Evaluate, and results are compared exactly, without a tolerance. Refusals arrive as ECalc and
 * are matched by their whole message. The last test uses CreateLocale instead, which depends on
 * the global FormatSettings at the time of the call, and sets variables before evaluating.
 */
#include "tools/paths/scripts/Calculator.h"

#include <gtest/gtest.h>

#include "platform/Numbers.h"

namespace kelo::scripts {

TEST(Calculator, Evaluates) {
    // Powers group from the left, (2^3)^2 = 64, and bind tighter than a sign in front, so -2^2 is
    // -4. Spaces are dropped and unknown names count as 0, which is why "7 mod 2" gives 0: mod
    // needs parentheses on both sides. Its operands are rounded with halves going to the even
    // number, 7.5 to 8 and 6.5 to 6, and the result takes the sign of the left one.
    const std::pair<const char*, double> cases[] = {{"10-2*3+4", 8},
                                                    {"8-3-2", 3},
                                                    {"2^3^2", 64},
                                                    {"-2^2", -4},
                                                    {"-2*3+4", -2},
                                                    {"(-3)*2", -6},
                                                    {"+5", 5},
                                                    {"5-(-3)", 8},
                                                    {"2*-3", -6},
                                                    {"8/-2*2", -8},
                                                    {"2^-1^2", 0.25},
                                                    {"2*-3^2", -18},
                                                    {"--2", 2},
                                                    {"1e3", 1000},
                                                    {"1e-3", 0.001},
                                                    {"2.5E+1-5", 20},
                                                    {"e-3", -3},
                                                    {"1e", 0},
                                                    {"ABC", 0},
                                                    {"1.2.3", 0},
                                                    {"1 2", 12},
                                                    {"7 mod 2", 0},
                                                    {"(7)MOD(2)", 1},
                                                    {"(7.5)mod(2)", 0},
                                                    {"0^0", 1},
                                                    {"(6.5)mod(4)", 2},
                                                    {"(-7)mod(3)", -1},
                                                    {"1e-999", 0},
                                                    {"(-2147483648)mod(-1)", 0}};
    for (const auto& [expression, value] : cases) EXPECT_EQ(NewCalculator(expression).Evaluate(), value) << expression;
    // Exactly 100 levels are still accepted; the next test starts at 101.
    EXPECT_EQ(NewCalculator(std::string(100, '(') + "7" + std::string(100, ')')).Evaluate(), 7);
}

TEST(Calculator, RefusesParenthesesNestedDeeperThanItsLimit) {
    // The first depth is one past the limit. The second is deep enough that a recursion following
    // the input to its end could exhaust the stack.
    for (const size_t depth : {101, 100'000}) {
        try {
            // The failure is recorded only if Evaluate returns. When it throws, the message is
            // never completed and the catch checks the text instead.
            ADD_FAILURE() << NewCalculator(std::string(depth, '(') + "7" + std::string(depth, ')')).Evaluate();
        } catch (const ECalc& error) {
            EXPECT_STREQ(error.what(), "Parentheses are nested more than 100 deep") << depth;
        }
    }
    // Side by side they do not add up.
    std::string flat;
    for (int i = 0; i < 1000; ++i) flat += "+(1)";
    EXPECT_EQ(NewCalculator(flat).Evaluate(), 1000);
}

TEST(Calculator, SaysWhatIsWrong) {
    // In "(7)mod(0.4)" the divisor rounds to 0. An infinite intermediate result is refused too:
    // 1/10^400 does not pass as 0, although a number that is too small, such as 1e-999 above,
    // does.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"", " ", "()", "(2", "2(3)", "(2)3", "2-", "*2", "2**3", "(2+)3"}, "Invalid expression"},
        {{")", "1)"}, "Closing parenthesis not found"},
        {{"1,5"}, "Invalid symbol in expression: ,"},
        {{"2*ж1"}, "Invalid symbol in expression: ж"},
        {{"1/0", "(7)mod(0.4)"}, "Division by zero"},
        {{"(3e9)mod(2)"}, "An operand of mod is too large"},
        {{"(-8)^0.5", "10^400", "1e999", "1e+999", "1/10^400"}, "The result is not a finite number"}};
    for (const auto& [expressions, message] : cases) {
        for (const char* expression : expressions) {
            try {
                ADD_FAILURE() << expression << " gave " << NewCalculator(expression).Evaluate();
            } catch (const ECalc& error) {
                EXPECT_STREQ(error.what(), message) << expression;
            }
        }
    }
}

TEST(Calculator, SetsEveryOccurrenceOfAVariableInTheUsersFormat) {
    FormatSettings.DecimalSeparator = ',';
    TCalculator calculator = TCalculator::CreateLocale("x^2+X*0,5");
    // The comma was read when the calculator was created, so the global settings can be put back
    // before evaluating, and must be, as other tests share them.
    FormatSettings = {};
    calculator.SetVariable("X", -1.5);
    calculator.TrySetVariable("y", 1);
    EXPECT_THROW(calculator.SetVariable("y", 1), ECalc);
    // (-1.5)^2 + (-1.5)*0.5 = 2.25 - 0.75 = 1.5. Pasting the value in without parentheses would
    // give -2.25 for the square.
    EXPECT_EQ(calculator.Evaluate(), 1.5);
}

}  // namespace kelo::scripts
