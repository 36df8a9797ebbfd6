// Positions and sizes on the screen; y grows downwards.
#pragma once

namespace kelo {

struct TPoint {
    int X = 0, Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int Width = 0, Height = 0;
    bool operator==(const TSize&) const = default;
};

struct TRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    TSize Size() const { return {Width, Height}; }
    bool operator==(const TRect&) const = default;
};

}  // namespace kelo
