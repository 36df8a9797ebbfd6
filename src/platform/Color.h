// Colours, packed as red + 256 * green + 65536 * blue.
#pragma once

#include <cstdint>

namespace kelo {

using TColor = std::int32_t;

// Each channel keeps its low eight bits, so 256 wraps to 0 and is not capped at 255. Rgb(255, 128,
// 0) is 255 + 32768 = 33023.
constexpr TColor Rgb(int red, int green, int blue) {
    return (red & 255) | (green & 255) << 8 | (blue & 255) << 16;
}
constexpr int RedOf(TColor color) {
    return color & 255;
}
constexpr int GreenOf(TColor color) {
    return color >> 8 & 255;
}
constexpr int BlueOf(TColor color) {
    return color >> 16 & 255;
}

// Outside the range of Rgb; compare before splitting, since its channels read as white.
constexpr TColor kNoColor = -1;
constexpr TColor kBlack = Rgb(0, 0, 0);
constexpr TColor kWhite = Rgb(255, 255, 255);
constexpr TColor kGray = Rgb(128, 128, 128);
constexpr TColor kSilver = Rgb(192, 192, 192);
constexpr TColor kRed = Rgb(255, 0, 0);
constexpr TColor kLime = Rgb(0, 255, 0);
constexpr TColor kBlue = Rgb(0, 0, 255);

}  // namespace kelo
