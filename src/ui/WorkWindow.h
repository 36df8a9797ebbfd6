// Small modal windows that stand on the screen while long work runs, and close by themselves.
#pragma once

#include "platform/Controls.h"

namespace kelo {

class TWorkWindow : public TForm {
public:
    TWorkWindow(const std::string& className, TSize clientSize) : TForm(className, clientSize) {}

    // Shows the window, runs the work once, and returns when the window has closed; the user cannot close it earlier.
    // What the work throws is thrown again from here.
    void Run(const std::function<void()>& work);

private:
    TTimer& Timer1 = Add<TTimer>("Timer1", 10);
};

class TProgressWindow : public TWorkWindow {
public:
    // A bar of 280 x 16 in 300 x 35, with the pixel more that every form of the library is given.
    explicit TProgressWindow(const std::string& className) : TWorkWindow(className, {300, 36}) {}

    // From 0 to 100. Messages are processed whenever the bar moves.
    void SetProgress(int percent);

private:
    TProgressBar& ProgressBar1 = Add<TProgressBar>("ProgressBar1", {.Width = 280, .Height = 16, .At = TPoint{10, 10}});
};

}  // namespace kelo
