// kelo-host: what the plug-in runs in where the real host is absent.
#include <algorithm>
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
    "Usage: kelo-host [drawing.svg] [--tool N] [--press CAPTION]... [--screenshot out.png] [--save out.svg]\n"
    "                 [--installed]\n"
    "  --tool N       calls the plug-in with this tool number; 8 is the panel\n"
    "  --press        presses this button in the front dialog\n"
    "  --screenshot   saves the plug-in's dialog just before the last press, else the host's window, and ends the run\n"
    "  --save         saves the drawing when the tool has returned, and ends the run\n"
    "  With --press, --screenshot or --save the run is unattended: messages are printed and dismissed, and a dialog\n"
    "  that is left open is closed.\n"
    "  --installed    offers no document of its own: the plug-in reaches the host installed on this machine\n";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string Drawing, Screenshot, Save;
    std::optional<int> Tool;
    std::vector<std::string> Presses;
    bool Installed = false, Help = false;
};

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto value = [&] {
            return ++i < arguments.size() ? arguments[i] : throw UsageError(argument + " needs a value");
        };
        if (argument == "--tool") {
            options.Tool = ParseInt(value());
            if (!options.Tool) throw UsageError("--tool needs a number");
        } else if (argument == "--press") {
            options.Presses.push_back(value());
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
    if (options.Installed && !options.Tool) options.Tool = kPanelTool;
    if (options.Installed && !(options.Drawing + options.Save).empty())
        throw UsageError("--installed takes no drawing");
    if (!options.Presses.empty() && !options.Tool) throw UsageError("--press needs --tool");
    return options;
}

void PrintMessage(const std::string& text) {
    std::printf("Message: %s\n", ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n").c_str());
}

// The script of an unattended run.
void PressButtons(const Options& options, const Window& hostWindow) {
    const auto dismissMessages = [] { std::ranges::for_each(DismissMessages(), PrintMessage); };
    for (const std::string& caption : options.Presses) {
        dismissMessages();
        const Window dialog = FrontWindow();
        if (!dialog || dialog == hostWindow) throw DriverError("No dialog is open to press \"" + caption + "\" in");
        const Window button = dialog.Control(caption);
        if (&caption == &options.Presses.back() && !options.Screenshot.empty()) dialog.Screenshot(options.Screenshot);
        button.Press();
    }
    dismissMessages();
}

// As any host's loop, it knows nothing of the plug-in's windows.
void RunMessageLoop() {
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Run(const Options& options) {
    Host host;
    if (options.Installed) host.Withdraw();
    if (!options.Drawing.empty()) host->Active = OpenSvg(options.Drawing);

    std::optional<Plugin> plugin;
    const auto runTool = [&](int tool) {
        if (!plugin) plugin.emplace();
        plugin->Run(tool);
    };
    const HostWindow window(host.Drawing(), [&] { runTool(kPanelTool); });

    // A tool without a dialog, such as the divide, runs unattended with no press at all.
    const bool unattended = !options.Presses.empty() || !(options.Screenshot + options.Save).empty();
    if (options.Tool && unattended) {
        Drive([&] { runTool(*options.Tool); }, [&] { PressButtons(options, Window(window.Handle())); });
    } else if (options.Tool) {
        runTool(*options.Tool);
    }
    if (options.Presses.empty()) {
        window.Refresh();
        if (!options.Screenshot.empty()) Picture::Of(window.Handle()).Save(options.Screenshot);
        if (!unattended) RunMessageLoop();
    }
    if (!options.Save.empty()) SaveSvg(host.Drawing(), options.Save);
    plugin.reset();  // While the window that may own its panel is still there.
}

}  // namespace
}  // namespace kelo::standin

int wmain(int count, wchar_t** values) {
    using namespace kelo::standin;
    try {
        std::vector<std::string> arguments;
        for (int i = 1; i < count; ++i) arguments.push_back(kelo::Narrow(values[i]));
        const Options options = ParseOptions(arguments);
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
