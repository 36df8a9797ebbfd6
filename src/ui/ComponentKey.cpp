/*
 * Adds up the UTF-16 units of a name in 32-bit unsigned arithmetic and writes the sum in decimal,
 * padded with zeros.
 */
#include "ui/ComponentKey.h"

#include <cstdint>

#include "platform/Text.h"

namespace kelo {

std::string ComponentKey(std::string_view name) {
    constexpr size_t kPairedCharacters = 12;
    const std::u16string units = ToUtf16(name);
    auto sum = static_cast<std::uint32_t>(units.size());
    // "Button1" has three whole pairs, giving 33,388; with the length 7, the units' sum 685 and
    // the ends' 115 that makes 34,195.
    for (size_t i = 0; i < kPairedCharacters && i + 1 < units.size(); i += 2) {
        sum += std::uint32_t{units[i]} * units[i + 1];
    }
    for (const char16_t unit : units) sum += unit;
    if (!units.empty()) sum += units.front() + units.back();

    const auto hash = static_cast<std::int32_t>(sum);
    std::string key = std::to_string(hash);
    for (int bound = 10; bound <= 1'000'000; bound *= 10) {
        if (hash < bound) key.insert(0, 1, '0');
    }
    return key;
}

}  // namespace kelo
