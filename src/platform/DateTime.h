// Local dates and times as text, in Windows' pattern letters (d, M, y, H, h, m, s, t and 'quoted text').
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Numbers.h"

namespace kelo {

using TDateTime = std::chrono::local_time<std::chrono::milliseconds>;

// Months are always written as numbers and weekdays left out, so that ParseDate reads whatever this writes.
std::string FormatDateTime(std::string_view pattern, TDateTime moment);

// Midnight of a date given as three numbers in the order of the pattern.
std::optional<TDateTime> ParseDate(std::string_view text, std::string_view pattern = FormatSettings.ShortDateFormat);

}  // namespace kelo
