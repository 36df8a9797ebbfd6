// kelo-host: what the plug-in runs in where the real host is absent.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/Numbers.h"
#include "standin/Driver.h"
#include "standin/Host.h"
#include "standin/HostWindow.h"
#include "standin/Plugin.h"
#include "standin/Svg.h"

namespace kelo::standin {
namespace {

constexpr char kUsage[] =
    "Usage: kelo-host [drawing.svg] [--tool N] [--press CAPTION | --click X,Y]... [--screenshot out.png]\n"
    "                 [--save out.svg] [--installed]\n"
    "  --tool N       calls the plug-in with this tool number; 8 is the panel\n"
    "  --press        presses this button in the front dialog\n"
    "  --click        clicks the front dialog's preview where it shows the drawing's point X,Y (millimetres, y up),\n"
    "                 for a preview fitted to the selection and a millimetre round it, as the hot wire's is\n"
    "  --screenshot   saves the plug-in's dialog just before the last press, else the host's window, and ends the run\n"
    "  --save         saves the drawing when the tool has returned, and ends the run\n"
    "  --installed    offers no document of its own: the plug-in reaches the host installed on this machine\n"
    "  With --press, --click, --screenshot or --save the run is unattended: messages are printed and dismissed,\n"
    "  and a dialog that is left open is closed.\n";

// A wrong command line. wmain tells it from a failed run: it adds the usage text and returns 2
// instead of 1.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A button to press, or a point of the drawing to click in the preview.
struct Step {
    // Click decides which of the two it is; the other is then left empty.
    std::string Press;
    std::optional<Point> Click;
};

struct Options {
    std::string Drawing, Screenshot, Save;
    std::optional<int> Tool;
    std::vector<Step> Steps;
    bool Installed = false, Help = false;
};

// Checks that involve several options follow the loop, so that the order of the arguments does not
// matter. Help does not end the parsing: a wrong argument beside it is still an error.
Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves the loop's own index on, so that the value is not read as an argument too.
        // Whatever follows is taken, even if it starts with a dash.
        const auto value = [&] {
            return ++i < arguments.size() ? arguments[i] : throw UsageError(argument + " needs a value");
        };
        if (argument == "--tool") {
            options.Tool = ParseInt(value());
            if (!options.Tool) throw UsageError("--tool needs a number");
        } else if (argument == "--press") {
            options.Steps.push_back({value(), {}});
        } else if (argument == "--click") {
            const std::string point = value();
            const std::size_t comma = point.find(',');
            const auto x = ParseFloat(point.substr(0, comma), '.'), y = ParseFloat(point.substr(comma + 1), '.');
            // Without a comma, npos + 1 wraps to 0 and both halves are the whole text: a lone 5
            // would pass as 5,5 but for the first condition.
            if (comma == std::string::npos || !x || !y) throw UsageError("--click needs X,Y");
            options.Steps.push_back({{}, Point{*x, *y}});
        } else if (argument == "--screenshot") {
            options.Screenshot = value();
        } else if (argument == "--save") {
            options.Save = value();
        } else if (argument == "--installed") {
            options.Installed = true;
        } else if (argument == "--help") {
            options.Help = true;
        } else if (argument.starts_with('-') || !options.Drawing.empty()) {
            throw UsageError("Unexpected argument " + argument);
        } else {
            options.Drawing = argument;
        }
    }
    // Comes before the check for steps, so that --installed with --press needs no --tool.
    if (options.Installed && !options.Tool) options.Tool = kPanelTool;
    if (options.Installed && !(options.Drawing + options.Save).empty())
        throw UsageError("--installed takes no drawing");
    if (!options.Steps.empty() && !options.Tool) throw UsageError("--press and --click need --tool");
    return options;
}

void PrintMessage(const std::string& text) {
    // The pairs go first; otherwise each would become two line breaks.
    std::printf("Message: %s\n", ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n").c_str());
}

// Where a preview fitted to the selection and a millimetre round it shows `point`, in its client pixels. The
// plug-in's previews centre what they fit, 6 pixels from their edges within a frame that takes 2 pixels of their
// width and height; a pixel either way is within a pick's reach.
POINT PreviewPixel(const Window& preview, const Document& drawing, Point point) {
    std::optional<Box> box;
    for (const ItemPtr& item : drawing.Selection()) box = box ? Union(*box, item->BoundsMm()) : item->BoundsMm();
    if (!box) throw DriverError("Nothing is selected to click on");
    constexpr double kMargin = 6, kFrame = 2;
    const SIZE size = preview.ClientSize();
    const double width = size.cx - kFrame - 2 * kMargin, height = size.cy - kFrame - 2 * kMargin;
    // The 2 is the millimetre on either side, and keeps the divisor above 0 for a flat selection.
    // A client area of 114 by 64 leaves 100 by 50; a box of 48 by 8 needs 50 by 10 with its
    // margin, so the scale is min(2, 5) = 2. If the box's top left corner is (0, 8), that point
    // lands on x = 6 + 0 + 2 = 8 and y = 6 + 15 + 2 = 23.
    const double scale = std::min(width / (box->Width() + 2), height / (box->Height() + 2));
    return {static_cast<LONG>(
                std::lround(kMargin + (width - (box->Width() + 2) * scale) / 2 + (point.X - box->Left + 1) * scale)),
            static_cast<LONG>(
                std::lround(kMargin + (height - (box->Height() + 2) * scale) / 2 + (box->Top + 1 - point.Y) * scale))};
}

// The script of an unattended run.
void TakeSteps(const Options& options, const Window& hostWindow, const Document& drawing) {
    const auto dismissMessages = [] { std::ranges::for_each(DismissMessages(), PrintMessage); };
    for (const Step& step : options.Steps) {
        // A message left by the step before could otherwise be the front window.
        dismissMessages();
        // Looked up anew for each step, since a press may open or close a dialog.
        const Window dialog = FrontWindow();
        const std::string what = step.Click ? "click" : "press \"" + step.Press + '"';
        if (!dialog || dialog == hostWindow) throw DriverError("No dialog is open to " + what + " in");
        if (step.Click) {
            const Window preview = dialog.Control("PreviewImage");
            const POINT pixel = PreviewPixel(preview, drawing, *step.Click);
            preview.Click(pixel.x, pixel.y);
            continue;
        }
        const Window button = dialog.Control(step.Press);
        // Compares addresses, which tells the last step from an equal one before it. The picture
        // precedes the press, as that may close the dialog.
        if (&step == &options.Steps.back() && !options.Screenshot.empty()) dialog.Screenshot(options.Screenshot);
        button.Press();
    }
    dismissMessages();
}

// As any host's loop, it knows nothing of the plug-in's windows.
void RunMessageLoop() {
    // Stops at 0, which WM_QUIT gives, and at -1 for an error.
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Run(const Options& options) {
    Host host;
    if (options.Installed) host.Withdraw();
    if (!options.Drawing.empty()) host->Active = OpenSvg(options.Drawing);

    // Made at first use and then shared by the menu and --tool. It is declared before the window,
    // whose callback refers to it.
    std::optional<Plugin> plugin;
    const auto runTool = [&](int tool) {
        if (!plugin) plugin.emplace();
        plugin->Run(tool);
    };
    // Drawing() throws if no document is open, so the window has one to refer to from the start.
    const HostWindow window(host.Drawing(), [&] { runTool(kPanelTool); });

    // A tool without a dialog, such as the divide, runs unattended with no press at all.
    const bool unattended = !options.Steps.empty() || !(options.Screenshot + options.Save).empty();
    if (options.Tool && unattended) {
        Drive([&] { runTool(*options.Tool); }, [&] { TakeSteps(options, Window(window.Handle()), host.Drawing()); });
    } else if (options.Tool) {
        runTool(*options.Tool);
    }
    // Otherwise the last step was a press, and TakeSteps has seen to the screenshot. An attended
    // run has no steps, so it gets to the message loop.
    if (options.Steps.empty() || options.Steps.back().Click) {
        window.Refresh();
        if (!options.Screenshot.empty()) Picture::Of(window.Handle()).Save(options.Screenshot);
        if (!unattended) RunMessageLoop();
    }
    if (!options.Save.empty()) SaveSvg(host.Drawing(), options.Save);
    plugin.reset();  // While the window that may own its panel is still there.
}

}  // namespace
}  // namespace kelo::standin

// Returns 0 for success, 1 for a failed run and 2 for a wrong command line. UsageError is caught
// first because it is a std::exception itself and would otherwise end up as a 1.
int wmain(int count, wchar_t** values) {
    using namespace kelo::standin;
    try {
        std::vector<std::string> arguments;
        for (int i = 1; i < count; ++i) arguments.push_back(kelo::Narrow(values[i]));
        const Options options = ParseOptions(arguments);
        // The cast gives both branches the type void, as the operator needs.
        options.Help ? void(std::fputs(kUsage, stdout)) : Run(options);
        return 0;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "kelo-host: %s\n%s", error.what(), kUsage);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelo-host: %s\n", error.what());
        return 1;
    }
}
