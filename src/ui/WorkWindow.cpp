#include "ui/WorkWindow.h"

#include <exception>

namespace kelo {

void TWorkWindow::Run(const std::function<void()>& work) {
    bool done = false;
    std::exception_ptr failure;
    OnCloseQuery = [&] { return done; };
    Timer1.OnTimer = [&] { Close(); };
    OnActivate = [&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        Timer1.SetEnabled(true);
    };
    ShowModal();
    Timer1.SetEnabled(false);
    OnActivate = nullptr;
    OnCloseQuery = nullptr;
    if (failure) std::rethrow_exception(failure);
}

void TProgressWindow::SetProgress(int percent) {
    if (ProgressBar1.SetPosition(percent)) ProcessMessages();
}

}  // namespace kelo
