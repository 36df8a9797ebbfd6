/*
 * Shows a small form with the usual controls and works it as a user would, by keys, wheel and
 * presses, to pin down when events fire, how the layout follows scale and size, and how the modal
 * loop ends. The form is a member of the fixture, so a test sets handlers and state on it first
 * and then lets Run show it and play a script against its window.
 */
#include "platform/Controls.h"
#include "support/GuiTest.h"

// After windows.h, which it needs.
#include <commctrl.h>

namespace kelo {

namespace {

// Members are built in the order they are declared, and each Add needs the parent above it. That
// order is also the tab order: Pages, Edit, Combo, OK.
struct TSampleFm : TForm {
    TSampleFm() : TForm("TSampleFm", {300, 200}, TBorder::Sizeable) {}

    TPanel& Row = Add<TPanel>("Row", {.Grow = 1}, TFlow::Row);
    TPaintBox& Box = Row.Add<TPaintBox>("Box", {.Grow = 1});
    TPageControl& Pages = Row.Add<TPageControl>("Pages", {.Width = 140});
    TTabSheet& First = Pages.AddSheet("First", "One");
    TTabSheet& Second = Pages.AddSheet("Second", "Two");
    TEdit& Edit = First.Add<TEdit>("Edit");
    TCheckBox& Check = Second.Add<TCheckBox>("Check", "Check");
    TComboBox& Combo = Add<TComboBox>("Combo", std::vector<std::string>{"a", "b"});
    TButton& OK = Add<TButton>("OK", {.Width = 80}, "OK", TModalResult::OK);
};

struct Forms : GuiTest {
    // ShowModal does not return until the form closes, so the script runs beside it and has to
    // close the form in the end.
    TModalResult Run(const std::function<void(const Window&)>& script) {
        TModalResult result{};
        Drive([&] { result = Form.ShowModal(); }, [&] { script(WaitForWindow("TSampleFm")); });
        return result;
    }

    TSampleFm Form;
};

}  // namespace

TEST_F(Forms, OnlyCheckingAndTextFireEventsFromCode) {
    std::string fired;
    Form.Check.OnClick = [&] { fired += "click "; };
    Form.Edit.OnChange = [&] { fired += "text "; };
    Form.Combo.OnChange = Form.Pages.OnChange = [&] { fired += "choice "; };
    // The second pass sets the same values again and must fire nothing, so each event is heard
    // once. The combo box and the pages stay silent even when the code changes them.
    for (int twice = 0; twice < 2; ++twice) {
        Form.Check.SetChecked(true);
        Form.Edit.SetText("x");
        Form.Combo.SetItemIndex(1);
        Form.Pages.SetActivePageIndex(1);
    }
    EXPECT_EQ(fired, "click text ");

    fired.clear();
    // The code has left the second sheet and item 1 chosen, so Check is on view and both choices
    // are real changes.
    Run([](const Window& form) {
        form.Press("Check");
        form.Control("Combo").Select(0);
        form.ChooseTab("One");
    });
    EXPECT_EQ(fired, "click choice choice ");
}

TEST_F(Forms, TheLayoutFollowsScaleSizeAndVisibility) {
    Form.ScaleTo(150);
    // At 150 percent the form is 450 wide and the pages 210, with 9 between them and the box: 231
    // are left.
    EXPECT_EQ(Form.Box.Bounds().Width, 450 - 210 - 9);
    EXPECT_EQ(Form.OK.Bounds(), (TRect{0, 300 - 38, 120, 38}));
    Run([&](const Window& form) {
        form.Resize(900, 700);
        // The frame takes part of the 900, so the expected width starts from the client area.
        const SIZE client = form.ClientSize();
        EXPECT_EQ(form.Control("Box").ClientSize().cx, client.cx - 210 - 9);
        Act([&] { Form.Pages.SetVisible(false); });
        // A hidden control gives up its gap as well as its width.
        EXPECT_EQ(form.Control("Box").ClientSize().cx, client.cx);
    });
}

TEST_F(Forms, TheKeyboardSkipsHiddenControlsAndEscapeClosesAListFirst) {
    const TModalResult result = Run([](const Window& form) {
        // Focus starts on the pages and comes back to them after four steps. Check is never
        // reached, as its sheet is not the active one.
        for (const char* next : {"Edit", "Combo", "OK", "Pages"}) {
            form.Key(VK_TAB);
            EXPECT_TRUE(form.Control(next).Focused()) << next;
        }
        form.Key(VK_TAB, kShift);
        EXPECT_TRUE(form.Control("OK").Focused());

        form.Control("Combo").Focus();
        form.Key(VK_F4);
        form.Key(VK_ESCAPE);
        // The first Escape went to the open list; had it reached the form, the form would be
        // closed by now.
        EXPECT_TRUE(form.Visible());
        form.Control("OK").Focus();
        form.Key(VK_RETURN);
    });
    EXPECT_EQ(result, TModalResult::OK);
}

TEST_F(Forms, AListNeverChangesUnnoticed) {
    std::vector<int> reported;
    Form.Combo.OnChange = [&] { reported.push_back(Form.Combo.ItemIndex()); };
    Run([&](const Window& form) {
        const Window combo = form.Control("Combo");
        // The combo box does not have the focus yet, and the wheel may change it only when it has.
        combo.Wheel(5, 5, -1);
        EXPECT_EQ(combo.ItemIndex(), 0) << "the wheel only passed over it";

        // Pointing at an item of the dropped list and then leaving by the keyboard.
        combo.Key(VK_F4);
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        GetComboBoxInfo(combo.Handle(), &parts);
        const Window list(parts.hwndList);
        // Three pixels above the lower edge lies the last item, \"b\" with index 1. It is pointed
        // at but not clicked.
        Act([&] { list.Send(WM_MOUSEMOVE, 0, MAKELPARAM(5, list.ClientSize().cy - 3)); });
        combo.Key(VK_TAB);
        EXPECT_EQ(combo.ItemIndex(), 1);
        // Leaving by Tab takes the item over, and the handler must hear of it exactly once.
        EXPECT_EQ(reported, std::vector{1});

        // Tab has moved the focus on, and without it the wheel would do nothing again.
        combo.Focus();
        combo.Wheel(5, 5, 1);
        combo.Key(VK_TAB);
        EXPECT_EQ(reported, (std::vector{1, 0}));
    });
}

TEST_F(Forms, AToolBarShowsItsTipsWhileAnotherWindowIsActive) {
    const Window bar(Form.Add<TToolBar>("Bar", 32).Handle());
    const auto tips = reinterpret_cast<HWND>(bar.Send(TB_GETTOOLTIPS));
    // Without this style a tooltip control shows its tips only while its owner's window is active.
    EXPECT_TRUE(GetWindowLongW(tips, GWL_STYLE) & TTS_ALWAYSTIP);
}

TEST_F(Forms, AHandlerMayKeepTheFormOpenAndItsExceptionIsShown) {
    // The button sets its result before it calls the handler, so the handler can see OK and take
    // it back with None, which keeps the form open.
    Form.OK.OnClick = [&] {
        EXPECT_EQ(Form.ModalResult(), TModalResult::OK);
        Form.SetModalResult(TModalResult::None);
        throw std::runtime_error("No way");
    };
    int activations = 0;
    Form.OnActivate = [&] { ++activations; };
    TForm other("TOtherFm", {100, 100});
    other.Show();
    const TModalResult result = Run([&](const Window& form) {
        form.Press("OK");
        EXPECT_EQ(DismissMessage(), "No way");
        // The other form stays disabled for as long as the modal one runs, even after the message.
        EXPECT_FALSE(OpenWindow("TOtherFm").Enabled());
        form.Key(VK_ESCAPE);
    });
    EXPECT_EQ(result, TModalResult::Cancel);
    // The message box came and went over the form without a second activation being reported.
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(other.Enabled());
}

}  // namespace kelo
