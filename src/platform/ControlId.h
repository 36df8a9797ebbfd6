// The window identifier of a control, derived from its name so that UI automation finds it under any language.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelo {

constexpr int ControlId(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const unsigned char c : name) hash = (hash ^ c) * 16777619u;
    // Positive, and in its low word clear of the identifiers that Windows gives a meaning (IDOK, IDCANCEL, ...).
    return static_cast<int>((hash & 0x7FFFFFFF) | 0x100);
}

}  // namespace kelo
