#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Text.h"

namespace kelo {

TFormatSettings FormatSettings;

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kSmallestPlainExponent = -5;

template <class Integer>
Integer Saturate(double whole) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(whole)) return 0;
    if (whole >= static_cast<double>(Limits::max())) return Limits::max();
    if (whole <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(whole);
}

// Not nearbyint: the rounding mode belongs to the host.
double RoundHalfEven(double value) {
    return std::fabs(value - std::trunc(value)) == 0.5 ? 2 * std::round(value / 2) : std::round(value);
}

// |value| = d.ddd x 10^Exponent, without trailing zeros in Digits.
struct Decimal {
    std::string Digits;
    int Exponent;
};

Decimal ToDecimal(double value) {
    char buffer[32];
    const auto written = std::to_chars(std::begin(buffer), std::end(buffer), std::fabs(value),
                                       std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer, written.ptr);
    const size_t exponentAt = text.find('e');
    std::string digits = text[0] + std::string(text.substr(2, exponentAt - 2));
    digits.erase(std::max<size_t>(digits.find_last_not_of('0') + 1, 1));
    return {digits, *ParseInt(text.substr(exponentAt + 1))};
}

// The digits of the number times 10^decimals, rounded to a whole number.
std::string ScaledDigits(const Decimal& number, int decimals) {
    const int kept = number.Exponent + 1 + decimals;
    if (kept < 0) return "";
    std::string digits = number.Digits;
    const bool roundUp = kept < std::ssize(digits) && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (!roundUp) return digits;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return digits;
        *digit = '0';
    }
    return '1' + digits;
}

std::string NonFiniteText(double value) {
    return std::isnan(value) ? "NAN" : value > 0 ? "INF" : "-INF";
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int Round(double value) {
    return Saturate<int>(RoundHalfEven(value));
}

int Trunc(double value) {
    return Saturate<int>(value);
}

std::int64_t Round64(double value) {
    return Saturate<std::int64_t>(RoundHalfEven(value));
}

std::int64_t Trunc64(double value) {
    return Saturate<std::int64_t>(value);
}

std::string FloatToStr(double value, char separator) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    auto [digits, exponent] = ToDecimal(value);
    if (exponent >= kSmallestPlainExponent && exponent < kSignificantDigits) {
        return FormatFixed(value, static_cast<int>(digits.size()) - 1 - exponent, separator);
    }
    if (digits.size() > 1) digits.insert(1, 1, separator);
    return (value < 0 ? "-" : "") + digits + 'E' + std::to_string(exponent);
}

std::string FormatFixed(double value, int decimals, char separator) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    decimals = std::max(decimals, 0);
    std::string text = ScaledDigits(ToDecimal(value), decimals);
    const bool negative = value < 0 && text.find_first_not_of('0') != std::string::npos;
    if (std::ssize(text) <= decimals) text.insert(0, decimals + 1 - text.size(), '0');
    if (decimals > 0) text.insert(text.size() - decimals, 1, separator);
    return negative ? '-' + text : text;
}

std::optional<double> ParseFloat(std::string_view text, char separator) {
    std::string plain = Trim(text);
    if (separator != '.' && plain.find('.') != std::string::npos) return std::nullopt;
    std::replace(plain.begin(), plain.end(), separator, '.');
    const auto value = ParseWhole<double>(plain);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(Trim(text));
}

}  // namespace kelo
