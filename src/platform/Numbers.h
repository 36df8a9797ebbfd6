// Rounding that is defined for any double, and numbers as text in the library's own format settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelo {

// Round halves to even; Trunc goes towards zero. All four saturate at the result's range and give 0 for NaN.
int Round(double value);
int Trunc(double value);
std::int64_t Round64(double value);
std::int64_t Trunc64(double value);

// The library's own copy of the user's regional settings: changing it never reaches the host.
struct TFormatSettings {
    char DecimalSeparator = '.';
    std::string ShortDateFormat = "dd.MM.yyyy";
    std::string LongTimeFormat = "HH:mm:ss";
};
extern TFormatSettings FormatSettings;

// The shortest text with at most 15 significant digits: "63.5", "1E-7", "1.5E20".
std::string FloatToStr(double value, char separator = FormatSettings.DecimalSeparator);

// Exactly `decimals` digits after the separator. The value is taken to 15 significant digits and then rounded with
// halves away from zero, as a person would: 1.005 gives "1.01". Never a negative zero.
std::string FormatFixed(double value, int decimals, char separator = FormatSettings.DecimalSeparator);

// A finite decimal number with optional sign and exponent; blanks around it are allowed.
std::optional<double> ParseFloat(std::string_view text, char separator = FormatSettings.DecimalSeparator);

// A decimal 32-bit integer with optional sign; blanks around it are allowed.
std::optional<int> ParseInt(std::string_view text);

}  // namespace kelo
