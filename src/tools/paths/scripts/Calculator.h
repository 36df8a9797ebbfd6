// Evaluates arithmetic written as text: + - * / mod ^, signs, parentheses and decimal numbers.
// Equal priorities group from the left, blanks are skipped even inside a number, and an unknown name counts as 0.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelo::scripts {

inline constexpr std::string_view kOperatorCharacters = "()*+-/^";
// Real expressions nest a few parentheses deep.
inline constexpr int kDeepestNesting = 100;

class ECalc : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ECalc unless the value is finite.
double Finite(double value);

class TCalculator {
public:
    // Throws ECalc for a character that belongs in no expression.
    explicit TCalculator(std::string_view expression, char decimalSeparator = '.');
    // With the user's decimal separator.
    static TCalculator CreateLocale(std::string_view expression);

    // Replaces every occurrence of the name. The first throws ECalc when there is none.
    void SetVariable(const std::string& name, double value);
    void TrySetVariable(const std::string& name, double value);

    // Throws ECalc for a malformed expression, and where a result is not a finite number.
    double Evaluate() const;

private:
    void Tokenize(std::string_view expression);

    char FSeparator;
    std::vector<std::string> FTokens;  // in lower case
};

inline TCalculator NewCalculator(std::string_view expression) {
    return TCalculator(expression);
}

}  // namespace kelo::scripts
