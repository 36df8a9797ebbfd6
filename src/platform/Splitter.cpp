// The grip between two controls of a row.
#include <algorithm>

#include "platform/Controls.h"
#include "platform/Native.h"

namespace kelo {

void TSplitter::Paint(TCanvas& canvas) {
    const int dot = Scaled(2);
    for (int i = -2; i <= 2; ++i) {
        canvas.Fill({(canvas.Size().Width - dot) / 2, canvas.Size().Height / 2 + 2 * dot * i, dot, dot},
                    ColorOf(SystemColor::Shadow));
    }
}

void TSplitter::MouseMove(const TMouseEvent& event) {
    if (event.Button != TMouseButton::Left) return;
    const auto& row = Owner->Components();
    auto& next = dynamic_cast<TControl&>(**std::next(std::ranges::find(row, this, &std::unique_ptr<TComponent>::get)));
    const int shift = std::max(event.Position.X - FGrip, Scaled(FLeastWidth) - Bounds().Left);
    TLayout layout = next.Layout();
    layout.Width = std::max((next.Bounds().Width - shift) * 100 / Form().ScalePercent(), FLeastWidth);
    next.SetLayout(layout);
}

std::intptr_t TSplitter::HandleMessage(const TMessage& message) {
    if (message.Id != WM_SETCURSOR) return TPaintBox::HandleMessage(message);
    SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    return TRUE;
}

}  // namespace kelo
