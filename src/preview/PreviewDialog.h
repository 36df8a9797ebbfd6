// The frame that the dialogs with a preview share.
#pragma once

#include "preview/KeloPreviewImage.h"
#include "ui/DialogParts.h"

namespace kelo {

// Adds `PreviewImage`, which takes the room that is left. While the mouse is over it the wheel zooms it, and the
// keyboard focus rests on the form's unseen `Dummy`, which completes whatever the user was typing.
TKeloPreviewImage& AddPreviewImage(TControl& parent);

// A sizeable form with the preview on the left and a column of options on the right; buttons go under both.
class TPreviewDialog : public TForm {
public:
    TPreviewDialog(const std::string& className, TSize clientSize);

    TPanel& Body = Add<TPanel>("Body", {.Grow = 1}, TFlow::Row);
    TKeloPreviewImage& PreviewImage = AddPreviewImage(Body);
    TPanel& Options = Body.Add<TPanel>("Options", {.Width = 300});
};

}  // namespace kelo
