// The stand-in's window: draws the document, selects by click and Ctrl+A, opens, saves and calls the plug-in's panel.
#pragma once

#include <functional>

#include "platform/Win32.h"
#include "standin/Document.h"

namespace kelo::standin {

class HostWindow {
public:
    HostWindow(Document& document, std::function<void()> openPanel);
    ~HostWindow() { DestroyWindow(FHandle); }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND Handle() const { return FHandle; }
    void Refresh() const;
    POINT ToClient(Point point) const { return Fit()(point); }

private:
    // The whole drawing, centred in the window.
    struct View {
        double Scale;
        Point Origin;
        POINT operator()(Point point) const;
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool Handles(UINT message, WPARAM wParam, LPARAM lParam);
    void Command(int command);
    void SelectAt(POINT place, bool extend);
    void Paint() const;
    void Draw(HDC canvas, const View& view, const ItemPtr& item) const;
    View Fit() const;

    Document& FDocument;
    std::function<void()> FOpenPanel;
    HWND FHandle = nullptr;
};

}  // namespace kelo::standin
