/*
 * Puts a preview into a form and joins the two: the form's wheel steps go to the preview, which
 * moves the focus off-screen when the mouse enters.
 */
#include "preview/PreviewDialog.h"

namespace kelo {

TKeloPreviewImage& AddPreviewImage(TControl& parent) {
    constexpr TPoint kOutOfSight{-200, -200};
    TForm& form = parent.Form();
    TKeloPreviewImage& preview = parent.Add<TKeloPreviewImage>("PreviewImage", {.Grow = 1});
    preview.TakesFocus = &form.Add<TKeloSpinEdit>("Dummy", {.At = kOutOfSight}, NumberRange{0, 0, 1000});
    preview.TakesFocus->TabStop = false;
    // This replaces the form's handler, so a second preview would take the wheel from the first.
    form.OnMouseWheel = [&preview](int delta) {
        preview.SendWheel(delta < 0);
        return preview.prMouseIn;
    };
    return preview;
}

TPreviewDialog::TPreviewDialog(const std::string& className, TSize clientSize)
    : TForm(className, clientSize, TBorder::Sizeable) {
    Padding = kDialogPadding;
    Body.Gap = kDialogPadding.Right;
}

}  // namespace kelo
