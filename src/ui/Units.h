// The units of length that the dialogs' selector offers.
#pragma once

namespace kelo {

// The selector's item indexes, which settings files hold.
enum TUnits { kMillimetres, kMetres, kInches, kCentimetres };

// In millimetres. An index that names no unit counts as millimetres.
constexpr double UnitLength(int unit) {
    switch (unit) {
        case kMetres: return 1000;
        case kInches: return 25.4;
        case kCentimetres: return 10;
        default: return 1;
    }
}

}  // namespace kelo
