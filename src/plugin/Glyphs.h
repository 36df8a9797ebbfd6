// The pictures of the panel's buttons and of the About box.
#pragma once

#include "platform/Graphics.h"

namespace kelo::glyphs {

constexpr TSize kSize{24, 24};

void Divide(TCanvas& canvas);
void Fillet(TCanvas& canvas);
void Cassette(TCanvas& canvas);
void EdgeRoll(TCanvas& canvas);
void HotWire(TCanvas& canvas);
void Route(TCanvas& canvas);
void FingerBox(TCanvas& canvas);
void FingerShapes(TCanvas& canvas);
void Scripts(TCanvas& canvas);
void About(TCanvas& canvas);

// Its top left corner is left free for the version lines.
TPicture AboutPicture();

}  // namespace kelo::glyphs
