// A run cut up at its periods and fingers. The face's notches and the strip's fingers are both made from these same
// pieces, which is why they agree.
#pragma once

#include "tools/strips/finger_shapes/FingerLayout.h"

namespace kelo::finger_shapes {

// Consecutive segments, finely approximated.
using RunPiece = std::vector<TKeloOneSegment>;

struct SplitPeriod {
    TOneFinger Layout;
    RunPiece LeadingGap, Finger, TrailingGap;
};
using SplitRun = std::vector<SplitPeriod>;

// The two parts of a segment at a fraction of its length, finely approximated.
std::pair<TKeloOneSegment, TKeloOneSegment> SplitSegmentAt(const TKeloOneSegment& segment, double fraction);

// No piece is empty.
SplitRun SplitRunAtFingers(const TKeloOnePath& run, const TOneFingerArr& fingers);

}  // namespace kelo::finger_shapes
