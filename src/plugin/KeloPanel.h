// The tool panel: one button per tool. It is the only window that is not modal, and lives on the host's message loop.
#pragma once

#include "platform/Controls.h"

namespace kelo {

class TKeloPanel : public TForm {
public:
    explicit TKeloPanel(const std::function<void(int tool)>& runTool);

    bool IsOpen() const { return FOpen && Handle(); }

    // The next panel opens centred, unless one that is open now stores its place when it closes.
    static void ForgetPosition();

private:
    TToolBar& ToolBar2;
    bool FOpen = true;
};

}  // namespace kelo
