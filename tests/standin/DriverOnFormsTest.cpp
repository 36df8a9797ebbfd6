// The driver against a form that the test program makes from our own layers.
#include "support/GuiTest.h"
#include "ui/DialogParts.h"
#include "ui/WorkWindow.h"

namespace kelo {
namespace {

using DriverOnForms = GuiTest;

TEST_F(DriverOnForms, FillsInADialogAndWaitsOutItsProgressWindow) {
    TForm form("TSampleFm", {300, 300});
    TPageControl& pages = form.Add<TPageControl>("Pages", {.Grow = 1}, TTabStyle::FlatButtons);
    TComboBox& method = AddTitledChoice(pages.AddSheet("First", "Method"), "Method", "Method", {"Grid", "Classic"});
    TKeloSpinEdit& width = AddNumberRow(pages.AddSheet("Second", "Size"), "PW", "Width", {1000, 1, 10000});
    std::vector<std::string> events;
    method.OnChange = [&] { events.push_back("method"); };
    // The handler stays in the progress window's run for 101 steps of at least a millisecond each,
    // and notes "applied" after that. Press must therefore outlast the whole run for the check
    // right behind it to hold.
    form.Add<TButton>("ButtonApply", "Apply").OnClick = [&] {
        TProgressWindow progress("TSampleProgressFm");
        progress.Run([&] {
            for (int percent = 0; percent <= 100; ++percent) progress.SetProgress(percent), Sleep(1);
        });
        events.push_back("applied");
    };
    form.Add<TButton>("ButtonOK", "OK", TModalResult::OK);

    // ShowModal blocks in the first function until the script in the second presses OK.
    Drive([&] { EXPECT_EQ(form.ShowModal(), TModalResult::OK); },
          [&] {
              const Window dialog = WaitForWindow("TSampleFm");
              dialog.Control("Method").Select("Classic");
              // A user could not reach this box either: it lies on the Size sheet while Method is
              // in front.
              EXPECT_THROW(dialog.Control("PW").Type("500"), DriverError) << "Its tab is not in front";
              dialog.ChooseTab("Size");
              dialog.Control("PW").Type("500");
              dialog.Press("Apply");
              EXPECT_EQ(events, (std::vector<std::string>{"method", "applied"}));
              dialog.Press("OK");
          });
    // The form outlives its modal run as a local, so the value can still be read here.
    EXPECT_EQ(width.Value(), 500);
}

}  // namespace
}  // namespace kelo
