/*
 * Builds the modal About form: a banner with the versions, a group for the form scale, and a
 * bottom row of buttons and links. The member initialisers create the banner and the group before
 * the constructor's body adds the bottom row. ShowAboutBox keeps the form on the stack, so it
 * lives just as long as the dialog is shown.
 */
#include "plugin/KeloAboutForm.h"

#include "host/HostConnection.h"
#include "plugin/Glyphs.h"
#include "plugin/Product.h"
#include "plugin/UpdateCheck.h"
#include "ui/DialogParts.h"
#include "ui/Scaling.h"
#include "ui/Translation.h"

namespace kelo {

namespace {

constexpr TSize kClientSize{510, 250};
// By item of the list; the first item is no choice.
constexpr int kScaleFactors[] = {0, 100, 125, 150, 200};

class TBanner : public TPaintBox {
public:
    using TPaintBox::TPaintBox;

protected:
    TColor Background() const override { return ColorOf(SystemColor::Window); }
};

class TKeloAboutFm : public TForm {
public:
    TKeloAboutFm() : TForm("TKeloAboutFm", kClientSize) {
        Padding = {5, 5, 5, 5};
        Gap = 5;
        FormScaleFactorCB.OnChange = [this] {
            // Item 0 is the prompt, and a negative index means no item; neither changes the scale.
            if (const int item = FormScaleFactorCB.ItemIndex(); item > 0) SetFormScaleFactor(kScaleFactors[item]);
        };

        TPanel& bottom = Add<TPanel>("Bottom", {.Grow = 1}, TFlow::Row);
        bottom.Add<TButton>("UpdatesButton", {.Width = 150}, "Check for updates").OnClick = [] {
            CheckForUpdates(true);
        };
        AddSpace(bottom);
        AddLink(bottom, "Label4", KELO_MAIL_ADDRESS, "mailto:" KELO_MAIL_ADDRESS);
        AddLink(bottom, "Label5", KELO_WEB_ADDRESS, KELO_WEB_ADDRESS);
        AddSpace(bottom);
        bottom.Add<TButton>("Button1", "OK", TModalResult::OK);

        // The versions are filled in whenever the form becomes active, not at construction, so the
        // label starts empty.
        OnActivate = [this] {
            GetHostState();
            VersionLabel.SetCaption(TranslateString("Plugin version:") + " " KELO_VERSION "\r" +
                                    TranslateString("AI version:") + " " + HostVersion());
        };
    }

private:
    // The label shows the address without its scheme, while a click opens the full target. With
    // "://" at position 5 the text starts at 8; an address without it, such as the mail address,
    // is shown whole.
    void AddLink(TControl& parent, const std::string& name, const std::string& address, const std::string& target) {
        constexpr std::string_view kSchemeEnd = "://";
        const size_t scheme = address.find(kSchemeEnd);
        TLabel& link =
            parent.Add<TLabel>(name, address.substr(scheme == address.npos ? 0 : scheme + kSchemeEnd.size()));
        link.SetFont({.Color = ColorOf(SystemColor::Highlight), .Underline = true});
        // The target is captured by copy, because the parameter is long gone when the link is
        // clicked.
        link.OnClick = [this, target] { OpenLink(target); };
    }

    // The order of these members matters: initialisers run in order of declaration, and Image1 and
    // GroupBox1 must exist before the controls that are added to them.
    TBanner& Image1 = Add<TBanner>("Image1", glyphs::AboutPicture());
    TLabel& VersionLabel = Image1.Add<TLabel>("VersionLabel", {.At = TPoint{5, 5}}, "");
    TGroupBox& GroupBox1 = Add<TGroupBox>("GroupBox1", {.Height = 52}, "Common plugin settings", TFlow::Row);
    TLabel& Label12 = GroupBox1.Add<TLabel>("Label12", {.Grow = 1}, "Form scale");
    TComboBox& FormScaleFactorCB = GroupBox1.Add<TComboBox>(
        "FormScaleFactorCB", {.Width = 130}, std::vector<std::string>{"Select...", "100%", "125%", "150%", "200%"}, 16);
};

}  // namespace

void ShowAboutBox() {
    TKeloAboutFm about;
    ScaleForm(about);
    SetScaledHeight(about, kClientSize.Height);
    about.ShowModal();
}

}  // namespace kelo
