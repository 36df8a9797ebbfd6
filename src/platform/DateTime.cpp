/*
 * Writes local times as text and reads dates back, both steered by a pattern. SplitPattern cuts
 * the pattern into runs of one character and literal text. FormatDateTime turns each run into
 * text, while ParseDate takes from the runs just the order of year, month and day and gets the
 * values from NumbersIn, so the separators in the text need not match the pattern.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <vector>

namespace kelo {

using namespace std::chrono;

namespace {

constexpr std::string_view kDigits = "0123456789";

// A run of one pattern letter, or literal text (Letter 0).
struct Field {
    char Letter;
    std::string_view Text;
};

std::vector<Field> SplitPattern(std::string_view pattern) {
    std::vector<Field> fields;
    while (!pattern.empty()) {
        const char first = pattern.front();
        const bool quoted = first == '\'';
        // An unclosed quote runs to the end of the pattern. Separators form runs too, so "dd.MM"
        // gives "dd", "." and "MM".
        const size_t end = std::min(quoted ? pattern.find(first, 1) : pattern.find_first_not_of(first), pattern.size());
        if (quoted) {
            fields.push_back({0, pattern.substr(1, end - 1)});
        } else if (const bool weekday = first == 'd' && end > 2; !weekday) {
            fields.push_back({first, pattern.substr(0, end)});
        }
        // Steps over the closing quote as well. The limit matters when that quote is missing, as
        // end is then already the size.
        pattern.remove_prefix(std::min(end + quoted, pattern.size()));
    }
    return fields;
}

std::vector<int> NumbersIn(std::string_view text) {
    std::vector<int> numbers;
    for (size_t start; (start = text.find_first_of(kDigits)) != text.npos;) {
        const size_t end = std::min(text.find_first_not_of(kDigits, start), text.size());
        // Digits that ParseInt refuses become -1, which fails the range checks in ParseDate.
        numbers.push_back(ParseInt(text.substr(start, end - start)).value_or(-1));
        text.remove_prefix(end);
    }
    return numbers;
}

}  // namespace

std::string FormatDateTime(std::string_view pattern, TDateTime moment) {
    // Rounding down, not towards zero, keeps the time of day from going negative before 1970.
    const auto midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    std::string text;
    for (const Field& field : SplitPattern(pattern)) {
        const auto number = [&](long long value) {
            text += (field.Text.size() > 1 && value < 10 ? "0" : "") + std::to_string(value);
        };
        switch (field.Letter) {
            case 'd': number(unsigned(date.day())); break;
            case 'M': number(unsigned(date.month())); break;
            case 'y': number(field.Text.size() > 2 ? int(date.year()) : int(date.year()) % 100); break;
            case 'H': number(time.hours().count()); break;
            case 'h': number(make12(time.hours()).count()); break;
            case 'm': number(time.minutes().count()); break;
            case 's': number(time.seconds().count()); break;
            case 't': text += is_am(time.hours()) ? "AM" : "PM"; break;
            default: text += field.Text;
        }
    }
    return text;
}

std::optional<TDateTime> ParseDate(std::string_view text, std::string_view pattern) {
    const std::vector<int> numbers = NumbersIn(text);
    if (numbers.size() != 3) return std::nullopt;
    // Year 0 is valid input and means 2000, so a year that the pattern does not name has to be
    // marked by -1.
    int y = -1, m = 0, d = 0;
    auto next = numbers.begin();
    for (const Field& field : SplitPattern(pattern)) {
        int* const part = field.Letter == 'y' ? &y : field.Letter == 'M' ? &m : field.Letter == 'd' ? &d : nullptr;
        if (part && next != numbers.end()) *part = *next++;
    }
    // With the ranges settled here, date.ok() is left to refuse days such as 31 April.
    if (y < 0 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    const year_month_day date = year(y < 100 ? 2000 + y : y) / m / d;
    return date.ok() ? std::optional<TDateTime>(local_days(date)) : std::nullopt;
}

}  // namespace kelo
