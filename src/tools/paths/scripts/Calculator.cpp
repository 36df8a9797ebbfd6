/*
 * Cuts an expression into lower-case tokens once and evaluates them from left to right with a
 * stack of pending operators and a stack of values. The constructor makes the tokens, and setting
 * a variable overwrites the matching ones with a number, so the same name cannot be set twice.
 * Evaluate leaves the tokens as they are and can be repeated. Faults in the text and results that
 * are not finite end in ECalc.
 */
#include "tools/paths/scripts/Calculator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace kelo::scripts {

namespace {

// Neither '%' nor '~' is among kOperatorCharacters: modulo is written as a word, and negation
// arises from a minus where an operand is due.
constexpr char kModulo = '%', kNegation = '~', kOpening = '(';
// The higher number binds tighter. An opening parenthesis is pushed with 0, below all of these, so
// applying operators stops at it.
constexpr int kSumPriority = 1, kProductPriority = 2, kPowerPriority = 3;

[[noreturn]] void FailInvalid() {
    throw ECalc("Invalid expression");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Digits with at most one separator.
bool IsMantissa(std::string_view text, char separator) {
    // "1.5" has 2 digits and 1 separator, together its 3 characters. "1.2.3" fails for its second
    // separator, "." for want of a digit, and "1a" because the sum falls short.
    const auto digits = std::ranges::count_if(text, IsDigit), separators = std::ranges::count(text, separator);
    return digits > 0 && separators <= 1 && digits + separators == std::ssize(text);
}

double ValueOf(std::string_view token, char separator) {
    if (const auto number = ParseFloat(token, separator)) return *number;
    // A number too large to read must not pass for a name, which counts as 0.
    const size_t mark = std::min(token.find('e'), token.size());
    // For "1e+999" this is "999", so the token is a number and Finite throws. "1e" has a mark but
    // no exponent and counts as a name. In "1e-999" the minus is no digit, so a number too small
    // to read gives 0.
    const std::string_view exponent =
        token.substr(std::min(mark + 1 + token.substr(mark).starts_with("e+"), token.size()));
    const bool wellFormed = IsMantissa(token.substr(0, mark), separator) && std::ranges::all_of(exponent, IsDigit) &&
                            exponent.empty() == (mark == token.size());
    return wellFormed ? Finite(HUGE_VAL) : 0;
}

// Works on rounded operands, and zero is tested after rounding. The result takes the sign of the
// left operand: 7 and -3 give 1, -7 and 3 give -1.
double Modulo(double left, double right) {
    const std::int64_t dividend = Round64(left), divisor = Round64(right);
    if (!std::in_range<std::int32_t>(dividend) || !std::in_range<std::int32_t>(divisor)) {
        throw ECalc("An operand of mod is too large");
    }
    if (divisor == 0) throw ECalc("Division by zero");
    return static_cast<double>(dividend % divisor);
}

double Calculate(double left, char operation, double right) {
    switch (operation) {
        case '+': return left + right;
        case '-': return left - right;
        case '*': return left * right;
        case '^': return std::pow(left, right);
        case kModulo: return Modulo(left, right);
    }
    // Division is what remains here: parentheses never become operators to calculate, and negation
    // is handled in ApplyDownTo.
    if (right == 0) throw ECalc("Division by zero");
    return left / right;
}

int Priority(char operation) {
    return operation == '^' ? kPowerPriority : operation == '+' || operation == '-' ? kSumPriority : kProductPriority;
}

// Two stacks and no recursion, so that no depth of parentheses can overflow the host's stack.
class Evaluation {
public:
    void Operand(double value) {
        // Operands and binary operators must alternate, so a value straight after another value or
        // a closing parenthesis fails.
        if (!std::exchange(FWantsOperand, false)) FailInvalid();
        Results.push_back(value);
    }

    void Operator(char operation) {
        if (FWantsOperand) return Sign(operation);
        // Pending operators of the same or a higher priority go first, which groups from the left:
        // in 8-3-2 the second minus finds 8-3 pending, makes it 5, and the end gives 3.
        ApplyDownTo(Priority(operation));
        Operators.push_back({operation, Priority(operation)});
        FWantsOperand = true;
    }

    void Open() {
        if (!FWantsOperand) FailInvalid();
        if (++FDepth > kDeepestNesting) {
            throw ECalc("Parentheses are nested more than " + std::to_string(kDeepestNesting) + " deep");
        }
        Operators.push_back({kOpening, 0});
    }

    void Close() {
        if (FDepth-- == 0) throw ECalc("Closing parenthesis not found");
        // Stops at the opening parenthesis, which is then on top for the pop. It also rejects
        // "()", because an operand is still due.
        ApplyDownTo(kSumPriority);
        Operators.pop_back();
    }

    double Result() {
        if (FDepth > 0) FailInvalid();
        // An empty expression fails here, so there is a value to return.
        ApplyDownTo(kSumPriority);
        return Results.back();
    }

private:
    // A sign binds like a product, so -2^2 is -4; in an exponent it binds like the power.
    void Sign(char operation) {
        if (Priority(operation) != kSumPriority) FailInvalid();
        // In -2^2 the sign gets 2 and waits for the power. In 2^-3^2 it takes the 3 of the power
        // before it, so the second '^' first applies the sign and then 2^-3, and the result is
        // 0.125^2.
        const int priority = std::max(kProductPriority, Operators.empty() ? 0 : Operators.back().Priority);
        if (operation == '-') Operators.push_back({kNegation, priority});
    }

    void ApplyDownTo(int priority) {
        if (FWantsOperand) FailInvalid();
        // Each pending binary operator has its left value below the top one, so two values become
        // one; a negation changes the top value in place.
        for (; !Operators.empty() && Operators.back().Priority >= priority; Operators.pop_back()) {
            const double right = Results.back();
            if (Operators.back().Operation == kNegation) {
                Results.back() = -right;
            } else {
                Results.pop_back();
                Results.back() = Finite(Calculate(Results.back(), Operators.back().Operation, right));
            }
        }
    }

    struct Pending {
        char Operation;
        int Priority;
    };
    std::vector<Pending> Operators;
    std::vector<double> Results;
    int FDepth = 0;
    bool FWantsOperand = true;
};

}  // namespace

double Finite(double value) {
    if (!std::isfinite(value)) throw ECalc("The result is not a finite number");
    return value;
}

TCalculator::TCalculator(std::string_view expression, char decimalSeparator) : FSeparator(decimalSeparator) {
    Tokenize(expression);
}

TCalculator TCalculator::CreateLocale(std::string_view expression) {
    return TCalculator(expression, FormatSettings.DecimalSeparator);
}

void TCalculator::Tokenize(std::string_view expression) {
    std::string text(expression), run;
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const auto endRun = [&] {
        if (!run.empty()) FTokens.push_back(LowerCase(std::exchange(run, {})));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // "2e-3" stays one number, while "e-3" and "size-3" are names less 3, as no mantissa
        // stands before the 'e'. At the end of the text the next character reads as the
        // terminating null, which is no digit.
        const bool exponentSign = (c == '-' || c == '+') && IsDigit(text[i + 1]) &&
                                  (run.ends_with('e') || run.ends_with('E')) &&
                                  IsMantissa(std::string_view(run).substr(0, run.size() - 1), FSeparator);
        if (IsDigit(c) || IsLetter(c) || c == FSeparator || exponentSign) {
            run += c;
        } else if (kOperatorCharacters.find(c) != std::string_view::npos) {
            endRun();
            FTokens.emplace_back(1, c);
        } else {
            throw ECalc("Invalid symbol in expression: " + ToUtf8(ToUtf16(text.substr(i)).substr(0, 1)));
        }
    }
    // The last operand has no operator behind it to end its run.
    endRun();
}

void TCalculator::SetVariable(const std::string& name, double value) {
    const std::string token = LowerCase(name);
    if (std::ranges::find(FTokens, token) == FTokens.end()) throw ECalc("Variable \"" + name + "\" not found.");
    // Written with the separator that ValueOf reads. A negative value stays one token, so x^2 with
    // x = -2 is 4, where -2^2 typed out is -4.
    std::ranges::replace(FTokens, token, FloatToStr(Finite(value), FSeparator));
}

void TCalculator::TrySetVariable(const std::string& name, double value) try {
    SetVariable(name, value);
} catch (const ECalc&) {
    // The expression does without it.
}

double TCalculator::Evaluate() const {
    Evaluation evaluation;
    for (const std::string& token : FTokens) {
        if (token == "(") {
            evaluation.Open();
        } else if (token == ")") {
            evaluation.Close();
        } else if (token == "mod") {
            evaluation.Operator(kModulo);
        } else if (token.size() == 1 && kOperatorCharacters.find(token) != std::string_view::npos) {
            evaluation.Operator(token.front());
        } else {
            evaluation.Operand(ValueOf(token, FSeparator));
        }
    }
    return evaluation.Result();
}

}  // namespace kelo::scripts
