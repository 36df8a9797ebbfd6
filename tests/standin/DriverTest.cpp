// The driver against a form in plain Win32, so that it is not judged by the layer that it is there to test.
#include "support/GuiTest.h"
// After Windows' own header.
#include <commctrl.h>
#include <gtest/gtest-spi.h>

#include "platform/ControlId.h"

namespace kelo {
namespace {

using Texts = std::vector<std::string>;

// The form writes what reaches it into Events, in order, and the tests compare that list with the
// actions they asked for. DriveForm runs the form alongside a script, and ErrorOf does the same
// but returns the text of the DriverError that ended it.
class Driver : public GuiTest {
protected:
    void ShowForm() {
        // Registers the classes of the tab control and the toolbar, which AddControls creates by
        // name.
        InitCommonControls();
        const WNDCLASSW type{CS_DBLCLKS, Procedure,      0,       0,
                             nullptr,    nullptr,        nullptr, GetSysColorBrush(COLOR_BTNFACE),
                             nullptr,    L"Kelo.TTestFm"};
        // Tests that open the form repeatedly register the class again; that call fails, and the
        // class from the first time stays in use.
        RegisterClassW(&type);
        // Windows sends messages to Procedure while CreateWindowW is still running, so Self has to
        // point to the current fixture first.
        Self = this;
        Form = CreateWindowW(type.lpszClassName, L"Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 400, nullptr,
                             nullptr, nullptr, nullptr);
        AddControls();
        // Nobody posts WM_QUIT, so the loop ends when the form no longer exists. IsDialogMessageW
        // provides what a dialog would: Tab moves the focus and Escape arrives as an IDCANCEL
        // command.
        for (MSG message; IsWindow(Form) && GetMessageW(&message, nullptr, 0, 0);) {
            if (!IsDialogMessageW(Form, &message)) DispatchMessageW(&message);
        }
    }

    void DriveForm(const std::function<void(const Window&)>& script) {
        Drive([&] { ShowForm(); }, [&] { script(WaitForWindow("TTestFm")); });
    }

    std::string ErrorOf(const std::function<void(const Window&)>& script) {
        try {
            DriveForm(script);
        } catch (const DriverError& error) {
            return error.what();
        }
        return "no error";
    }

    Texts Events;

private:
    void AddControls() {
        int top = 0;
        const auto add = [&](const wchar_t* type, const char* name, const wchar_t* caption, DWORD style = 0) {
            // For a child window the menu parameter holds its identifier, here derived from the
            // control's name. Controls are stacked 30 pixels apart from x = 200, which leaves the
            // left of the form free for the mouse tests.
            return CreateWindowW(type, caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 200, top += 30, 150, 28,
                                 Form, reinterpret_cast<HMENU>(INT_PTR{ControlId(name)}), nullptr, nullptr);
        };
        add(L"Edit", "Width", L"1000");
        add(L"Button", "Holes", L"&With holes", BS_AUTOCHECKBOX);
        for (const char* name : {"Ask", "Work", "Menu"}) add(L"Button", name, Widen(name).c_str());
        add(L"Button", "Locked", L"Locked", WS_DISABLED);
        const HWND combo = add(L"ComboBox", "Method", L"", CBS_DROPDOWNLIST), tabs = add(WC_TABCONTROLW, "Pages", L"");
        // Without these styles the toolbar would place itself along the top of the form and cover
        // the area that the mouse tests use.
        const HWND bar = add(TOOLBARCLASSNAMEW, "Bar", L"", CCS_NORESIZE | CCS_NOPARENTALIGN);
        // A toolbar made with CreateWindowW must be told the structure size before it gets
        // buttons.
        SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
        int index = 0;
        // Taken by value, because the tab structure wants a pointer to writable text.
        for (std::wstring item : {L"One", L"Two"}) {
            TCITEMW tab{TCIF_TEXT, 0, 0, item.data(), 0, 0, 0};
            // The buttons get commands 20 and 21; index is raised further down, when the tab is
            // inserted.
            TBBUTTON button{0, 20 + index, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0};
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
            SendMessageW(tabs, TCM_INSERTITEMW, index++, reinterpret_cast<LPARAM>(&tab));
            SendMessageW(bar, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button));
        }
    }

    void Command(int id, int code, HWND control) {
        // A toolbar reports the button's command in id, so the toolbar itself has to be recognised
        // by the window that sent it. Escape comes without a window and counts as name 0.
        const int name = control ? GetWindowLongPtrW(control, GWLP_ID) : 0;
        if (name == ControlId("Method") && code == CBN_SELCHANGE) Events.push_back("method");
        if (name == ControlId("Bar")) Events.push_back("tool " + std::to_string(id));
        if (id == IDCANCEL) DestroyWindow(Form);
        if (name == ControlId("Ask")) {
            // The box has no owner; MB_TASKMODAL is what disables the form meanwhile. The event is
            // added after the box has closed, once the nested loop has returned.
            Events.push_back(MessageBoxW(nullptr, L"Sure?\rReally?", L"Kelo", MB_YESNO | MB_TASKMODAL | MB_ICONERROR) ==
                                     IDYES
                                 ? "yes"
                                 : "no");
        } else if (name == ControlId("Work")) {
            // Keeps handling messages for 200 ms, so the form looks responsive although its
            // handler has not finished. The unsigned difference stays right even when the tick
            // count wraps around.
            for (const DWORD start = GetTickCount(); GetTickCount() - start < 200;) {
                for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
            }
            Events.push_back("worked");
        } else if (name == ControlId("Menu")) {
            const HMENU menu = CreatePopupMenu();
            AppendMenuW(menu, MF_STRING, 1, L"&Save");
            AppendMenuW(menu, MF_STRING, 2, L"Add");
            // With TPM_RETURNCMD the chosen item's number is returned instead of being sent as a
            // command, and 0 means that nothing was chosen.
            Events.push_back("menu " + std::to_string(TrackPopupMenu(menu, TPM_RETURNCMD, 90, 90, 0, Form, nullptr)));
            DestroyMenu(menu);
        }
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        const auto note = [&](const std::string& event) {
            // Ctrl counts only if both the message's flags and the key state report it, since
            // programs may ask either way. The number noted is the x coordinate.
            const bool ctrl = wParam & MK_CONTROL && GetKeyState(VK_CONTROL) < 0;
            Self->Events.push_back(event + (ctrl ? " ctrl " : " ") + std::to_string(LOWORD(lParam)));
        };
        switch (message) {
            case WM_COMMAND: Self->Command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)); break;
            case WM_NOTIFY:
                // The control sends this for a user's choice but not for TCM_SETCURSEL, so the
                // event shows that the driver did not merely set the index.
                if (reinterpret_cast<NMHDR*>(lParam)->code == TCN_SELCHANGE) Self->Events.push_back("tab");
                break;
            case WM_LBUTTONDOWN: note("down"); break;
            case WM_LBUTTONUP: note("up"); break;
            case WM_MOUSEMOVE: note(wParam & MK_LBUTTON ? "drag" : "move"); break;
            case WM_MOUSEWHEEL:
                Self->Events.push_back("wheel " + std::to_string(GET_WHEEL_DELTA_WPARAM(wParam)));
                break;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    static inline Driver* Self;
    HWND Form;
};

TEST_F(Driver, WorksControlsAsAUserWould) {
    DriveForm([&](const Window& form) {
        form.Control("Width").Type("63,5 мм");
        EXPECT_EQ(form.Control("Width").Text(), "63,5 мм");
        form.Control("Width").Type("");
        EXPECT_EQ(form.Control("Width").Text(), "");
        // Typing left the focus in Width, and Holes was created right after it, so it is next in
        // tab order.
        form.Key(VK_TAB);
        EXPECT_TRUE(form.Control("Holes").Focused());
        // The button is found by its caption without the ampersand that marks the access key.
        form.Press("With holes");
        EXPECT_TRUE(form.Control("Holes").Checked());
        form.Control("Method").Select(1);
        EXPECT_EQ(form.Control("Method").Text(), "Two");
        EXPECT_EQ(form.Control("Method").Items(), (Texts{"One", "Two"}));
        form.ChooseTab("Two");
        form.PressToolButton(1);
        form.Click(5, 5, kCtrl);
        form.Drag({10, 10}, {30, 30});
        form.Wheel(5, 5, -1);
        form.Key(VK_ESCAPE);
        EXPECT_FALSE(form);
    });
    // The drag from 10 to 30 passes through the midpoint 20, so a program sees real movement with
    // the button held. One notch of the wheel towards the user is -120.
    EXPECT_EQ(Events, (Texts{"method", "tab", "tool 21", "down ctrl 5", "up ctrl 5", "down 10", "drag 20", "drag 30",
                             "up 30", "wheel -120"}));
}

TEST_F(Driver, AnActionEndsInANestedLoopButNotInTheMiddleOfWork) {
    DriveForm([&](const Window& form) {
        form.Press("Work");
        EXPECT_EQ(Events, Texts{"worked"});
        // The handler is still inside the message box when Press returns; otherwise the script
        // could never answer it. Work above is the opposite case, where Press has to wait for the
        // end.
        form.Press("Ask");
        EXPECT_EQ(DismissMessage("No"), "Sure?\rReally?");
        form.Press("Menu");
        EXPECT_EQ(MenuItems(), (Texts{"Save", "Add"}));
        ChooseMenuItem("Add");
        EXPECT_EQ(Events, (Texts{"worked", "no", "menu 2"}));
    });
}

TEST_F(Driver, AFailingScriptSaysWhyAndLeavesNothingOpen) {
    const std::pair<std::function<void(const Window&)>, const char*> cases[] = {
        {[](auto& form) { form.Press("Nothing"); }, R"(TTestFm "Test" has no control "Nothing")"},
        {[](auto& form) { form.Press("Locked"); }, R"(Button "Locked" is disabled)"},
        {[](auto& form) { form.Press("Ask"); }, "Unexpected message: Sure?\rReally?"},
        {[](auto& form) { form.Press("Menu"), ChooseMenuItem("Edit"); }, R"(The menu does not offer "Edit")"},
        {[](auto& form) { form.Close(), DismissMessage(); }, "Expected a message; no window is open"},
        {[](auto&) { WaitUntil([] { return false; }, "never", std::chrono::milliseconds(50)); },
         R"(Timed out waiting for never; open: TTestFm "Test")"},
    };
    for (const auto& [script, error] : cases) {
        EXPECT_EQ(ErrorOf(script), error);
        // A window left over from one case would be found by the next one and change its error.
        EXPECT_TRUE(OpenWindows().empty()) << error;
    }
}

TEST_F(Driver, AMessageOutsideAScriptFailsTheTest) {
    // No script is there to answer the box, so the fixture has to close it as well as record the
    // failure; otherwise the call would block.
    EXPECT_NONFATAL_FAILURE(MessageBoxW(nullptr, L"Oops", L"Kelo", MB_OK), "Unexpected message: Oops");
}

TEST_F(Driver, HandleCountsSeeEveryLeak) {
    // A thread's first window brings one for the input method along.
    const HWND first = CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    // Counted after the first window exists, so that its companion does not show up as a leak.
    const HandleCounts before = CountHandles();
    const HPEN pen = CreatePen(PS_SOLID, 1, 0);
    const HDC context = CreateCompatibleDC(nullptr);
    const HMENU menu = CreateMenu();
    const HWND hidden = CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    const HWND window = CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    // The pen and the device context are the two GDI objects; the menu and the two windows are the
    // three user objects. One window is message-only, which a plain enumeration of top-level
    // windows would miss.
    EXPECT_EQ(CountHandles(), (HandleCounts{before.Gdi + 2, before.User + 3}));
    DeleteObject(pen), DeleteDC(context), DestroyMenu(menu), DestroyWindow(hidden), DestroyWindow(window);
    EXPECT_EQ(CountHandles(), before);
    DestroyWindow(first);
}

}  // namespace
}  // namespace kelo
