/*
 * Shows a document in one top-level window and lets the user change it by mouse, keys and menu.
 * The window procedure finds its object through the window's user data and passes messages to
 * Handles, which turns clicks into a selection and keys and menu entries into commands, then asks
 * for a repaint. Painting and picking both call Fit afresh, so a click is measured at the scale
 * the drawing is shown at. The document is held by reference and replaced in place when a file is
 * opened, so it must outlive the window.
 */
#include "standin/HostWindow.h"

#include <commdlg.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "standin/Svg.h"

namespace kelo::standin {
namespace {

enum MenuCommand { kOpen = 100, kSave, kExit, kSelectAll, kDelete, kPanel };

constexpr wchar_t kTitle[] = L"Kelo stand-in host";
constexpr TColor kDeskColor = Rgb(226, 228, 232), kSelectionColor = Rgb(60, 130, 255);
constexpr int kMargin = 24, kPickRadius = 4;

// The shortcuts after the tabs are mere captions: Handles acts on the keys itself.
HMENU CreateMenuBar() {
    const HMENU bar = CreateMenu();
    const auto add = [&](const wchar_t* title, std::initializer_list<std::pair<MenuCommand, const wchar_t*>> entries) {
        const HMENU menu = CreatePopupMenu();
        for (const auto& [command, caption] : entries) AppendMenuW(menu, MF_STRING, command, caption);
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), title);
    };
    add(L"&File", {{kOpen, L"&Open...\tCtrl+O"}, {kSave, L"&Save as...\tCtrl+S"}, {kExit, L"E&xit"}});
    add(L"&Edit", {{kSelectAll, L"Select &all\tCtrl+A"}, {kDelete, L"&Delete\tDel"}});
    add(L"&Plug-in", {{kPanel, L"&Kelo CNC panel"}});
    return bar;
}

// Empty if the user cancels.
std::string AskFileName(HWND owner, bool saving) {
    wchar_t name[4 * MAX_PATH] = L"";
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = L"SVG drawings\0*.svg\0";
    dialog.lpstrDefExt = L"svg";
    dialog.lpstrFile = name;
    dialog.nMaxFile = std::size(name);
    dialog.Flags = OFN_NOCHANGEDIR | OFN_HIDEREADONLY | (saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    return (saving ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog)) ? Narrow(name) : "";
}

}  // namespace

HostWindow::HostWindow(Document& document, std::function<void()> openPanel)
    : FDocument(document), FOpenPanel(std::move(openPanel)) {
    WNDCLASSW type{};
    type.style = CS_HREDRAW | CS_VREDRAW;
    type.lpfnWndProc = Procedure;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = L"StandInHost";
    RegisterClassW(&type);
    FHandle = CreateWindowW(type.lpszClassName, kTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, 1100, 760, nullptr,
                            CreateMenuBar(), type.hInstance, nullptr);
    // Messages sent during creation find no object yet and get the default handling. The pointer
    // is set before the window is shown, so that the first paint finds it.
    SetWindowLongPtrW(FHandle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(FHandle, SW_SHOW);
}

void HostWindow::Refresh() const {
    InvalidateRect(FHandle, nullptr, FALSE);
}

// An exception must not leave a procedure that the system calls, so it is shown here and the
// message counts as handled.
LRESULT CALLBACK HostWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<HostWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    try {
        if (self && self->Handles(message, wParam, lParam)) return 0;
    } catch (const std::exception& error) {
        MessageBoxW(window, Widen(error.what()).c_str(), kTitle, MB_ICONERROR);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool HostWindow::Handles(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: Paint(); return true;
        // The default handling would destroy the window while the object still holds its handle.
        // Ending the loop leaves that to the destructor.
        case WM_CLOSE: PostQuitMessage(0); return true;
        case WM_COMMAND: Command(LOWORD(wParam)); break;
        case WM_LBUTTONDOWN:
            SelectAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, wParam & (MK_SHIFT | MK_CONTROL));
            break;
        case WM_KEYDOWN:
            if (wParam == VK_DELETE) Command(kDelete);
            // Negative means that the key is down. Other letters give 0, which Command ignores.
            if (GetKeyState(VK_CONTROL) < 0)
                Command(wParam == 'A' ? kSelectAll : wParam == 'O' ? kOpen : wParam == 'S' ? kSave : 0);
            break;
        case WM_ENABLE: break;  // A tool has started or ended. It may change the document after its last window.
        default: return false;
    }
    Refresh();
    return true;
}

void HostWindow::Command(int command) {
    switch (command) {
        case kOpen:
            if (const std::string name = AskFileName(FHandle, false); !name.empty()) FDocument = OpenSvg(name);
            break;
        case kSave:
            if (const std::string name = AskFileName(FHandle, true); !name.empty()) SaveSvg(FDocument, name);
            break;
        case kExit: PostQuitMessage(0); break;
        case kSelectAll: FDocument.SelectAll(); break;
        case kDelete: std::ranges::for_each(FDocument.Selection(), Delete); break;
        case kPanel: FOpenPanel(); break;
    }
}

// Of the items whose box is hit, the smallest: a part inside another's hole stays within reach.
void HostWindow::SelectAt(POINT place, bool extend) {
    const View view = Fit();
    ItemPtr hit;
    double smallest = HUGE_VAL;
    for (const ItemPtr& item : FDocument.Items()) {
        const Box box = item->Bounds();
        const POINT low = view({box.Left, box.Top}), high = view({box.Right, box.Bottom});
        // The margin gives a level or upright line, whose box has no height or width, an area to
        // hit.
        const RECT reach{low.x - kPickRadius, low.y - kPickRadius, high.x + kPickRadius, high.y + kPickRadius};
        // Width plus height is the measure and not the area, which would be 0 for a straight line
        // along an axis. Of two equal boxes the later item wins.
        if (!PtInRect(&reach, place) || box.Width() + box.Height() > smallest) continue;
        smallest = box.Width() + box.Height();
        hit = item;
    }
    // After the clearing, the toggle below can only select; with Shift or Ctrl it also takes an
    // item out again. A plain click on nothing clears the selection.
    if (!extend) FDocument.SelectAll(false);
    if (hit) hit->Selected = !hit->Selected;
}

// Document y runs up and pixel y runs down. With a scale of 2 and an origin of (100, 300), the
// point (10, 50) lands on pixel (120, 200).
POINT HostWindow::View::operator()(Point point) const {
    return {Round(Origin.X + point.X * Scale), Round(Origin.Y - point.Y * Scale)};
}

HostWindow::View HostWindow::Fit() const {
    RECT client;
    GetClientRect(FHandle, &client);
    const Box box = FDocument.Extent();
    // The tighter direction decides. A box of 100 by 50 from (0, 0) in a client area of 448 by 348
    // allows 400 / 100 = 4 and 300 / 50 = 6, so the scale is 4 and the origin (24, 274), with 74
    // pixels free above and below. The limit of 1 keeps the scale positive in a window smaller
    // than its margins.
    const double scale = std::min(std::max(client.right - 2 * kMargin, 1L) / box.Width(),
                                  std::max(client.bottom - 2 * kMargin, 1L) / box.Height());
    return {
        scale,
        {(client.right - (box.Left + box.Right) * scale) / 2, (client.bottom + (box.Top + box.Bottom) * scale) / 2}};
}

void HostWindow::Paint() const {
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(FHandle, &paint), canvas = CreateCompatibleDC(screen);
    RECT client;
    GetClientRect(FHandle, &client);
    // Made to match the screen: a new memory context holds a monochrome bitmap, and one matching
    // that would lose the colours.
    const HBITMAP buffer = CreateCompatibleBitmap(screen, client.right, client.bottom);
    SelectObject(canvas, buffer);
    SelectObject(canvas, GetStockObject(DC_PEN));
    SetDCBrushColor(canvas, kDeskColor);
    FillRect(canvas, &client, GetStockBrush(DC_BRUSH));

    const View view = Fit();
    const auto frame = [&](Point topLeft, Point bottomRight, TColor color, int gap) {
        const POINT low = view(topLeft), high = view(bottomRight);
        SetDCPenColor(canvas, color);
        // Rectangle leaves out its right and bottom edges, hence the 1: a corner at (50, 50) with
        // a gap of 2 covers pixels 48 to 52. The context's default white brush fills the inside,
        // which makes the page white.
        Rectangle(canvas, low.x - gap, low.y - gap, high.x + gap + 1, high.y + gap + 1);
    };
    const Box& page = FDocument.Page;
    frame({page.Left, page.Top}, {page.Right, page.Bottom}, kSilver, 0);
    for (const ItemPtr& item : FDocument.Items()) Draw(canvas, view, item);
    // Corner marks only: a whole frame would look like a contour.
    for (const ItemPtr& item : FDocument.Selection()) {
        const auto [left, bottom, right, top] = item->Bounds();
        for (const Point corner : {Point{left, bottom}, {left, top}, {right, bottom}, {right, top}}) {
            frame(corner, corner, kSelectionColor, 2);
        }
    }

    BitBlt(screen, 0, 0, client.right, client.bottom, canvas, 0, 0, SRCCOPY);
    // The context goes first, since a bitmap cannot be deleted while it is selected into one.
    DeleteDC(canvas);
    DeleteObject(buffer);
    EndPaint(FHandle, &paint);
}

// In outline, as the machine will cut it.
void HostWindow::Draw(HDC canvas, const View& view, const ItemPtr& item) const {
    for (const ItemPtr& child : item->Children) Draw(canvas, view, child);
    if (item->IsContainer()) return;
    std::vector<Point> line = item->Flattened();
    if (item->Type != ItemType::Path) {
        const auto [left, bottom, right, top] = item->Frame;
        // The last stroke is a diagonal, which tells an item that is no path from a rectangle.
        line = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}, {right, bottom}};
    }
    std::vector<POINT> pixels;
    for (const Point point : line) pixels.push_back(view(point));
    SetDCPenColor(canvas, item->Stroke ? item->Stroke->Shown() : item->Fill ? item->Fill->Shown() : kGray);
    Polyline(canvas, pixels.data(), static_cast<int>(pixels.size()));
}

}  // namespace kelo::standin
