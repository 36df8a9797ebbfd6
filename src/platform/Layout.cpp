// Measuring controls and placing them in rows and columns.
#include <algorithm>

#include "platform/Forms.h"
#include "platform/Native.h"
#include "platform/Numbers.h"

namespace kelo {

namespace {

// Hands out room by weight without losing a pixel to rounding.
struct Shares {
    int Room = 0, Weight = 0;

    int Take(int weight) {
        const int share = weight > 0 ? std::max(Room, 0) * weight / Weight : 0;
        Room -= share;
        Weight -= weight;
        return share;
    }
};

}  // namespace

int TControl::Scaled(int designPixels) const {
    return Round(1.0 * designPixels * Form().ScalePercent() / 100);
}

void TControl::SetLayout(const TLayout& layout) {
    FLayout = layout;
    RequestLayout();
}

TRect TControl::Bounds() const {
    Form().LayOutIfNeeded();
    return FBounds;
}

std::vector<TControl*> TControl::Controls() const {
    std::vector<TControl*> controls;
    for (const auto& component : Components()) {
        if (auto* const control = dynamic_cast<TControl*>(component.get())) controls.push_back(control);
    }
    return controls;
}

// The two margins of an axis scale as one length, so that their halves, each rounded up, do not add up to a pixel
// more than the scaled sum: a picture of 500 between margins of 5 fills 765 at 150 %, not 766.
TPadding TControl::Insets() const {
    const TPadding frame = FrameInsets();
    const int left = Scaled(Padding.Left), top = Scaled(Padding.Top);
    return {frame.Left + left, frame.Top + top, frame.Right + Scaled(Padding.Left + Padding.Right) - left,
            frame.Bottom + Scaled(Padding.Top + Padding.Bottom) - top};
}

TSize TControl::Measure(int width) const {
    const TSize fixed{Scaled(FLayout.Width), Scaled(FLayout.Height)};
    if (fixed.Width && fixed.Height) return fixed;
    const TSize natural = NaturalSize(fixed.Width ? fixed.Width : std::max(width, 1));
    return {fixed.Width ? fixed.Width : natural.Width, fixed.Height ? fixed.Height : natural.Height};
}

// The controls of the flow with the sizes that they want within the width.
std::vector<TControl::Slot> TControl::MeasureFlow(int width) const {
    std::vector<Slot> slots;
    Shares rest{width + Scaled(Gap), 0};
    for (TControl* control : Controls()) {
        if (!control->FVisible || control->FLayout.At) continue;
        const bool shares = Flow == TFlow::Row && control->FLayout.Grow > 0;
        slots.push_back({control, shares ? TSize{} : control->Measure(width)});
        rest.Room -= slots.back().Size.Width + Scaled(Gap);
        rest.Weight += control->FLayout.Grow;
    }
    if (Flow == TFlow::Row) {
        for (auto& [control, size] : slots) {
            if (control->FLayout.Grow > 0) size = control->Measure(rest.Take(control->FLayout.Grow));
        }
    }
    return slots;
}

TSize TControl::NaturalSize(int width) const {
    const TPadding insets = Insets();
    const bool row = Flow == TFlow::Row;
    int along = 0, across = 0, gap = 0;
    for (const auto& [control, size] : MeasureFlow(width - insets.Left - insets.Right)) {
        along += gap + (row ? size.Width : size.Height);
        across = std::max(across, row ? size.Height : size.Width);
        gap = Scaled(Gap);
    }
    return {(row ? along : across) + insets.Left + insets.Right, (row ? across : along) + insets.Top + insets.Bottom};
}

void TControl::ArrangeChildren(TSize size) {
    const TPadding insets = Insets();
    const TRect area{insets.Left, insets.Top, size.Width - insets.Left - insets.Right,
                     size.Height - insets.Top - insets.Bottom};
    const bool row = Flow == TFlow::Row;
    const std::vector<Slot> slots = MeasureFlow(area.Width);

    // In a row the growing controls share the room whatever they want; in a column they get it on top of that.
    const auto ownLength = [&](const Slot& slot) {
        return !row ? slot.Size.Height : slot.Control->FLayout.Grow > 0 ? 0 : slot.Size.Width;
    };
    Shares rest{(row ? area.Width : area.Height) + Scaled(Gap), 0};
    for (const Slot& slot : slots) {
        rest.Room -= ownLength(slot) + Scaled(Gap);
        rest.Weight += slot.Control->FLayout.Grow;
    }

    int position = row ? area.Left : area.Top;
    for (const Slot& slot : slots) {
        const TLayout& layout = slot.Control->FLayout;
        const int length = ownLength(slot) + rest.Take(layout.Grow);
        if (row) {
            const int height = slot.Control->FillsRow() && !layout.Height ? area.Height : slot.Size.Height;
            slot.Control->Place({position, area.Top + (area.Height - height) / 2, length, height});
        } else {
            slot.Control->Place({area.Left, position, layout.Width ? slot.Size.Width : area.Width, length});
        }
        position += length + Scaled(Gap);
    }

    for (TControl* control : Controls()) {
        if (const auto& at = control->FLayout.At) {
            const TSize wanted = control->Measure(size.Width - Scaled(at->X));
            control->Place({Scaled(at->X), Scaled(at->Y), wanted.Width, wanted.Height});
        }
    }
}

void TControl::Place(const TRect& bounds) {
    if (bounds != FBounds) {
        FBounds = bounds;
        MoveWindowTo(bounds);
    }
    ArrangeChildren(bounds.Size());
}

void TControl::MoveWindowTo(const TRect& bounds) {
    SetWindowPos(FHandle, nullptr, bounds.Left, bounds.Top, bounds.Width, bounds.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    Invalidate();
}

}  // namespace kelo
