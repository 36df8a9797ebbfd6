// Every dialog as a user meets it: reached from the panel, and at each form scale, in English and in other languages,
// with no caption cut short and no control outside its parent. With KELO_SHOTS set to a folder, each view that is
// looked at is saved there as a picture.
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "platform/Text.h"
#include "support/GuiTest.h"

namespace kelo {
namespace {

struct Dialog {
    const char* Name;
    int Tool;
    const char* Class;
    const char* Choice = nullptr;  // A list that changes what the dialog shows: each of its items is looked at.
};

void PrintTo(const Dialog& dialog, std::ostream* stream) {
    *stream << dialog.Name;
}

const Dialog kDialogs[] = {
    {"Panel", 8, "TKeloPanel"},
    {"About", 99, "TKeloAboutFm"},
    {"Cassette", 24, "TCassette2018Fm", "Method"},
    {"EdgeRoll", 32, "TEdgeRoll2021Fm"},
    {"FingerBox", 53, "TFingerJointFm"},
    {"FingerShapes", 54, "TFingerJointShapeFm"},
    {"Route", 52, "TRouteOptimizerFm"},
    {"HotWire", 51, "THotWireFm"},
    {"Fillet", 18, "TFilletFm"},
    {"Scripts", 59, "TScriptsFm2022"},
};

constexpr int kScales[] = {100, 125, 150, 200};

// UTF-8 with its mark.
constexpr char kTranslations[] =
    "\xEF\xBB\xBF[Language]\r\n"
    "Shape size=Размер заготовки\r\n"
    "Method=Метод построения\r\n"
    "Grid=Сетка с отступами\r\n"
    "Profile=Набор параметров\r\n"
    "Process unit=Единица обработки\r\n"
    "Each path=Каждый контур отдельно\r\n"
    "Carriage up=Холостой ход\r\n"
    "Hide shapes=Скрыть исходные фигуры\r\n"
    "Path count=Количество контуров\r\n"
    "Right click to see nodes=Щёлкните правой кнопкой, чтобы увидеть узлы\r\n"
    "Pick node on source path=Выберите узел на исходном контуре\r\n"
    "Note: use this option carefully, because it can break original sequence.="
    "Примечание: используйте осторожно, исходный порядок может нарушиться.\r\n"
    "Note: route optimizer will change colors of all shapes to RGB model. Use RGB model in your artwork to have same "
    "color in resulting shapes.=Примечание: оптимизатор переведёт цвета всех фигур в модель RGB. Используйте RGB в "
    "макете, чтобы цвета совпали.\r\n";

// The system's code page, Windows-1252 here.
constexpr char kFormTexts[] =
    "[TFilletFm]\r\n"
    "-1=Abrunden\r\n"
    "0042793=Abrundung der Ecken\r\n"
    "0023222=Rundungshalbmesser\r\n"
    "0023332=Verfahren f\xFCr \xDC"
    "berg\xE4nge\r\n"
    "0023442=Ma\xDF"
    "einheiten\r\n"
    "0063832_0=Alle Ecken, ganz gleich wie spitz, \xE4u\xDF"
    "ere und innere\r\n"
    "0062660=Abrundung erzwingen, auch an kurzen Strecken\r\n"
    "0034195=\xDC"
    "bernehmen\r\n"
    "[TKeloPanel]\r\n"
    "-1=Kelo \xB7 Werkzeuge\r\n"
    "0034297_0=Zerlegen\r\n";

// UTF-16 with its mark.
const std::string kHints = [] {
    const std::u16string text = u"\xFEFF[TFilletFm]\r\n0023222=Радиус#скругления\r\n";
    return std::string(reinterpret_cast<const char*>(text.data()), 2 * text.size());
}();

struct Shown {
    const char *Dialog, *Control, *Text;
};
const Shown kShown[] = {
    {"TFilletFm", "Label1", "Rundungshalbmesser"},
    {"TFilletFm", "Label2", "Verfahren für Übergänge"},
    {"TFilletFm", "nnTubeRoundForce", "Abrundung erzwingen, auch an kurzen Strecken"},
    {"TFilletFm", "Button1", "Übernehmen"},
    {"TRouteOptimizerFm", "Memo2",
     "Примечание: оптимизатор переведёт цвета всех фигур в модель RGB. Используйте RGB в макете, чтобы цвета "
     "совпали."},
};

std::string ClassOf(HWND window) {
    wchar_t name[256] = L"";
    GetClassNameW(window, name, std::size(name));
    return Narrow(name);
}

std::string TextOf(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, 0);
    text.resize(GetWindowTextW(window, text.data(), text.size()));
    return Narrow(text);
}

std::string NameOf(HWND window) {
    return ClassOf(window) + " \"" + TextOf(window) + "\"";
}

// The extent of a text in the control's own font, wrapped at `width` if asked to.
SIZE Extent(HWND window, const std::wstring& text, int width, bool wrap) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    RECT box{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), -1, &box, DT_CALCRECT | (wrap ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return {box.right, box.bottom};
}

// Give or take a pixel of rounding.
bool Within(HWND control, HWND parent) {
    RECT outer, inner;
    GetWindowRect(control, &outer);
    GetClientRect(parent, &inner);
    MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&inner), 2);
    return outer.left >= inner.left - 1 && outer.top >= inner.top - 1 && outer.right <= inner.right + 1 &&
           outer.bottom <= inner.bottom + 1;
}

// What the user cannot read in this window as it stands; called on the windows' thread.
std::vector<std::string> Faults(HWND dialog, HWND unseen) {
    std::vector<std::string> faults;
    std::vector<HWND> controls;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&controls));
    for (HWND control : controls) {
        if (!IsWindowVisible(control) || control == unseen) continue;
        RECT client;
        GetClientRect(control, &client);
        const std::string kind = ClassOf(control);
        const LONG style = GetWindowLongW(control, GWL_STYLE);
        const std::string text = TextOf(control);
        if (!Within(control, GetParent(control))) faults.push_back(NameOf(control) + " reaches out of its parent");
        if (text.empty()) continue;
        int room = client.right, height = client.bottom;
        bool wrap = false;
        if (kind == "Button") {
            const LONG type = style & BS_TYPEMASK;
            if (type == BS_OWNERDRAW) continue;
            if (type == BS_GROUPBOX) {
                room -= 16;
                height = 1000;
            } else if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
                room -= 6;
            } else {
                room -= GetSystemMetrics(SM_CXMENUCHECK) + 4;
            }
            wrap = style & BS_MULTILINE;
        } else if (kind == "Static") {
            const LONG type = style & SS_TYPEMASK;
            if (type > SS_RIGHT && type != SS_SIMPLE && type != SS_LEFTNOWORDWRAP) continue;
            wrap = type <= SS_RIGHT;
        } else if (kind == "ComboBox" && !(style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE))) {
            // Every item, in the open list.
            const int dropped = static_cast<int>(SendMessageW(control, CB_GETDROPPEDWIDTH, 0, 0));
            for (int item = 0; item < SendMessageW(control, CB_GETCOUNT, 0, 0); ++item) {
                std::wstring text(SendMessageW(control, CB_GETLBTEXTLEN, item, 0) + 1, 0);
                text.resize(SendMessageW(control, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text.data())));
                if (const int needed = Extent(control, text, 0, false).cx; needed > dropped - 4) {
                    faults.push_back(NameOf(control) + " opens too narrow for \"" + Narrow(text) + '"');
                }
            }
            continue;
        } else if (kind == "Edit") {
            room -= 4;
            wrap = style & ES_MULTILINE;
            if (wrap) continue;
        } else {
            continue;
        }
        const SIZE needed = Extent(control, Widen(text), room, wrap);
        if (needed.cx > room || needed.cy > height) {
            std::ostringstream fault;
            fault << NameOf(control) << " needs " << needed.cx << 'x' << needed.cy << " in " << room << 'x' << height;
            faults.push_back(fault.str());
        }
    }
    return faults;
}

struct Looks : GuiTest, testing::WithParamInterface<Dialog> {
    Looks() {
        PutFile(R"(c:\Kelo\ini\AI\TScripts\circle.kps)",
                "<information>\r\n  name=Disc\r\n<option>\r\n  name=r\r\n  caption=Radius\r\n  value=20\r\n"
                "<circle>\r\n  0,0,r\r\n<end>\r\n");
        Drawing().Add(MakeCompound({MakeRectangle(0, 0, 200, 100), MakeRectangle(50, 30, 60, 40)}));
    }

    // Every combination of the tabs that can be shown at once.
    void Visit(const Window& dialog, std::set<HWND> done, const std::string& where, std::vector<std::string>& found) {
        for (const Window& tabs : dialog.Controls("SysTabControl32")) {
            if (!tabs.Visible() || done.contains(tabs.Handle())) continue;
            done.insert(tabs.Handle());
            const std::vector<std::string> captions = tabs.Items();
            for (std::size_t i = 0; i < captions.size(); ++i) {
                tabs.Select(static_cast<int>(i));
                Visit(dialog, done, where + "-" + std::to_string(i), found);
            }
            return;
        }
        std::vector<std::string> faults;
        OnWindowThread([&] { faults = Faults(dialog.Handle(), dialog.FindControl("Dummy").Handle()); });
        for (const std::string& fault : faults) found.push_back(where + ": " + fault);
        if (const char* folder = std::getenv("KELO_SHOTS")) {
            dialog.Screenshot(std::string(folder) + "/" + where + ".png");
        }
    }

    // Opens the dialog at each scale, and fails on what does not fit on any of its tabs, and with `everyChoice` for
    // each item of its choice list.
    void CheckEveryScale(
        bool everyChoice, const std::function<void(const Window&)>& check = [](const Window&) {}) {
        for (const int scale : kScales) {
            UnloadPlugin();
            SetFormScale(scale);
            std::vector<std::string> found;
            RunTool(GetParam().Tool, [&] {
                DismissMessages();
                const Window dialog = WaitForWindow(GetParam().Class);
                check(dialog);
                const std::string where = std::string(GetParam().Name) + "-" + std::to_string(scale);
                const char* const choice = everyChoice ? GetParam().Choice : nullptr;
                if (!choice) Visit(dialog, {}, where, found);
                for (int item = 0; choice && item < dialog.Control(choice).ItemCount(); ++item) {
                    dialog.Control(choice).Select(item);
                    Visit(dialog, {}, where + "-" + std::to_string(item), found);
                }
                dialog.Close();
                DismissMessages();
            });
            for (const std::string& fault : found) ADD_FAILURE() << fault;
        }
    }
};

TEST_P(Looks, EveryCaptionFitsAtEveryScale) {
    CheckEveryScale(true);
}

// Longer texts than the English ones, in the three encodings that the files may have.
TEST_P(Looks, TranslatedTextsShowWholeAtEveryScale) {
    PutFile(R"(C:\Kelo\ini\AI\Language.ini)", kTranslations);
    PutFile(R"(c:\Kelo\ini\LangAI.ini)", kFormTexts);
    PutFile(R"(c:\Kelo\ini\HintAI.ini)", kHints);
    CheckEveryScale(false, [](const Window& dialog) {
        for (const Shown& shown : kShown) {
            if (dialog.ClassName() == shown.Dialog) {
                EXPECT_EQ(dialog.Control(shown.Control).Text(), shown.Text);
            }
        }
    });
}

// The client area grows as one size, rounded once, halves to even: margins and parts that are rounded one by one
// must not add up to a pixel more. A window that the screen cannot hold is left out.
TEST_P(Looks, TheClientAreaGrowsByTheFactorAsAWhole) {
    RECT screen{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    SIZE designed{};
    for (const int scale : kScales) {
        SCOPED_TRACE(scale);
        UnloadPlugin();
        SetFormScale(scale);
        RunTool(GetParam().Tool, [&] {
            DismissMessages();
            const Window dialog = WaitForWindow(GetParam().Class);
            WaitUntilIdle();
            const SIZE client = dialog.ClientSize();
            const RECT outer = dialog.Bounds();
            if (scale == 100) designed = client;
            const auto scaled = [scale](long size) { return std::lrint(size * scale / 100.0); };
            if (outer.right - outer.left < screen.right - screen.left) {
                EXPECT_EQ(client.cx, scaled(designed.cx));
            }
            if (outer.bottom - outer.top < screen.bottom - screen.top) {
                EXPECT_EQ(client.cy, scaled(designed.cy));
            }
            dialog.Close();
            DismissMessages();
        });
    }
}

// The items of tall lists are translated like their titles, except in the edge-roll dialog, which keeps its own.
TEST_F(GuiTest, TitledListsTranslateTheirItemsSaveInTheEdgeRoll) {
    Drawing().Add(MakeRectangle(0, 0, 200, 100));
    const auto picture = [&](int tool, const char* dialog, const char* list) {
        UnloadPlugin();
        Picture shown;
        RunTool(tool, [&] {
            const Window window = WaitForWindow(dialog);
            WaitUntilIdle();
            shown = window.Control(list).Capture();
            window.Close();
        });
        return shown;
    };
    const Picture route = picture(52, "TRouteOptimizerFm", "FProcessUnit");
    const Picture edgeRoll = picture(32, "TEdgeRoll2021Fm", "MethodCB");
    PutFile(R"(C:\Kelo\ini\AI\Language.ini)", "[Language]\r\nEach path=Jeder Pfad\r\nSmooth edge=Glatte Kante\r\n");
    EXPECT_FALSE(picture(52, "TRouteOptimizerFm", "FProcessUnit") == route);
    EXPECT_TRUE(picture(32, "TEdgeRoll2021Fm", "MethodCB") == edgeRoll);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, Looks, testing::ValuesIn(kDialogs), testing::PrintToStringParamName());

using Panel = GuiTest;

// The buttons in their order on the panel, and what each opens.
TEST_F(Panel, EachButtonRunsItsTool) {
    const char* const opens[] = {nullptr,          "TFilletFm",         "TCassette2018Fm", "TEdgeRoll2021Fm",
                                 "THotWireFm",     "TRouteOptimizerFm", "TFingerJointFm",  "TFingerJointShapeFm",
                                 "TScriptsFm2022", "TKeloAboutFm"};
    const ItemPtr plate = Drawing().Add(MakeCompound({MakeRectangle(0, 0, 200, 100), MakeRectangle(50, 30, 60, 40)}));
    RunTool(8, [&] {
        const Window panel = WaitForWindow("TKeloPanel");
        for (int button = 0; button < std::ssize(opens); ++button) {
            SCOPED_TRACE(button);
            Drawing().SelectAll(true);
            panel.Control("ToolBar2").PressToolButton(button);
            DismissMessages();
            if (!opens[button]) continue;
            const Window dialog = WaitForWindow(opens[button]);
            EXPECT_FALSE(panel.Enabled());
            dialog.Key(VK_ESCAPE);
            DismissMessages();
            EXPECT_FALSE(dialog);
        }
        panel.Close();
    });
    // The first button divided the plate into one part with its hole.
    EXPECT_TRUE(plate->Deleted);
    EXPECT_FALSE(Drawing().NewItems().empty());
}

}  // namespace
}  // namespace kelo
