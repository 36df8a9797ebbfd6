/*
 * Runs a script on a second thread against the windows of the calling thread, and keeps the two in
 * step through a hidden agent window. An action is posted to the agent and runs inside whatever
 * message loop is active; a probe posted behind it starts a timer, and Observe signals the script
 * once the windows have come to rest. Queries are sent instead, so they return with their answer.
 * Errors of the body, the script and the actions meet in the session, and Drive rethrows the first
 * after both sides have ended.
 */
#include "standin/Driver.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include "standin/Plugin.h"

namespace kelo::standin {
namespace {

constexpr UINT kQueryMessage = WM_APP + 1, kActMessage = WM_APP + 2, kProbeMessage = WM_APP + 3;
constexpr DWORD kHangMilliseconds = 120'000;
constexpr char kMenuClass[] = "#32768";

// The other thread may be stuck in code that cannot be unwound, so the process ends without
// destructors. That is why the output is flushed by hand first.
[[noreturn]] void GiveUp(const char* reason) {
    std::fprintf(stderr, "%s: giving up.\n", reason);
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), 3);
    std::abort();
}

// The state of one Drive. Its agent is a hidden window through which the script reaches the windows' thread.
struct Session {
    Session();
    ~Session();

    HWND Agent;
    HHOOK MouseHook;
    // Resets itself when a wait succeeds, so one signal releases one wait.
    HANDLE Signal = CreateEventW(nullptr, FALSE, FALSE, nullptr);  // Idle, or at the very end: finished.
    DWORD Thread = GetCurrentThreadId();
    std::atomic<bool> ScriptEnded = false, BodyEnded = false;

    // Used on the windows' thread only.
    bool Busy = false;  // The agent's present message was fetched in the middle of some work.
    // Empty if the last observation fell into busy work; the next tick then cannot count as idle.
    std::optional<std::vector<Window>> LastSeen;
    std::exception_ptr Error;

    // Keeps the first error, since later ones are often just its consequences.
    void Fail(std::exception_ptr error) {
        if (!Error) Error = error;
    }
};
Session* session = nullptr;

// Work that keeps its window alive empties the queue just as an idle loop does. The difference is that it fetches
// with PeekMessage, so that import is redirected here. The system's own loops do not pass through it.
BOOL WINAPI WatchedPeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT flags) {
    // Looked up by name because the program's own import is redirected as well: a plain call to
    // PeekMessageW could come straight back here.
    static const auto peek = reinterpret_cast<decltype(&PeekMessageW)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "PeekMessageW")));
    const BOOL found = peek(message, window, first, last, flags);
    if (found && session && message->hwnd == session->Agent) session->Busy = true;
    return found;
}

void WatchPeeking(HMODULE module) {
    // The plug-in may not be loaded yet. Each probe tries again.
    if (!module) return;
    auto* base = reinterpret_cast<char*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); library->Name; ++library) {
        auto* slot = reinterpret_cast<void**>(base + library->FirstThunk);
        // Two parallel tables: one holds the imported names, the other the addresses that calls go
        // through. They advance together, so slot belongs to name.
        for (auto* name = reinterpret_cast<ULONG_PTR*>(base + library->OriginalFirstThunk); *name; ++name, ++slot) {
            // An import by ordinal has no name to compare. A slot that is redirected already is
            // passed over, as this runs again with each probe.
            if (IMAGE_SNAP_BY_ORDINAL(*name) || *slot == &WatchedPeekMessage) continue;
            if (std::strcmp(base + *name + offsetof(IMAGE_IMPORT_BY_NAME, Name), "PeekMessageW") != 0) continue;
            DWORD protection;
            VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
            *slot = reinterpret_cast<void*>(&WatchedPeekMessage);
            VirtualProtect(slot, sizeof *slot, protection, &protection);
        }
    }
}

// An exception must not travel through a window procedure into the system's code, so it is stored
// for Drive to rethrow.
void RunGuarded(const std::function<void()>& code) {
    try {
        code();
    } catch (...) {
        session->Fail(std::current_exception());
    }
}

DriverError Unexpected(const Window& message) {
    return DriverError("Unexpected message: " + message.MessageText());
}

// Handles one window per idle tick. A menu comes first because it runs a loop of its own on top of
// the rest. Closing is posted, so the agent has returned before a window reacts, perhaps with a
// question that a later tick then meets.
void CloseFrontWindow() {
    if (OpenWindow(kMenuClass)) {
        EndMenu();
    } else if (const Window message = OpenMessage()) {
        session->Fail(std::make_exception_ptr(Unexpected(message)));
        message.PostDismissal();
    } else if (const Window front = FrontWindow()) {
        PostMessageW(front.Handle(), WM_CLOSE, 0, 0);
    }
}

// A timer ticks only when nothing else is queued. Idle means that it does so in a waiting loop, with the same windows
// open as one interval before: a window that closes itself by a timer once its work is done has gone by then.
void Observe(bool busy, bool tick) {
    std::optional<std::vector<Window>> seen;
    if (!busy) seen = OpenWindows();
    const bool idle = tick && seen && seen == session->LastSeen;
    session->LastSeen = seen;
    // Setting the same timer again restarts its interval. A probe records the windows, and the
    // first tick that finds the same ones means idle; if that tick finds a change, the next one
    // decides.
    SetTimer(session->Agent, 1, USER_TIMER_MINIMUM, nullptr);
    if (!idle) return;
    // The timer keeps running here, so that ticks go on closing windows until the body can return.
    if (session->ScriptEnded) return CloseFrontWindow();
    // Stopped before the signal: a further tick would leave the event set, and the next wait would
    // end too early.
    KillTimer(session->Agent, 1);
    SetEvent(session->Signal);
}

LRESULT CALLBACK AgentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* code = reinterpret_cast<const std::function<void()>*>(lParam);
    switch (message) {
        // The sender waits for the reply, so its function is still there, and it has wrapped the
        // function to catch exceptions itself.
        case kQueryMessage: (*code)(); return 0;
        case kActMessage:
            // A copy, since the script goes on while a modal window keeps the action from returning.
            session->Busy = false;
            RunGuarded(std::function(*code));
            return 0;
        case kProbeMessage: WatchPeeking(GetModuleHandleW(kPluginFile)); [[fallthrough]];
        // Reading the flag also clears it, so an observation is judged by how its own message was
        // fetched.
        case WM_TIMER: Observe(std::exchange(session->Busy, false), message == WM_TIMER); return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The real pointer, wherever it rests, must not mix its moves into the script's.
LRESULT CALLBACK DropRealMouse(int code, WPARAM wParam, LPARAM lParam) {
    // A nonzero result drops the mouse message. The hook rules ask for negative codes to be passed
    // on.
    return code >= 0 ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
}

Session::Session()
    : Agent(CreateWindowW(L"Static", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)),
      MouseHook(SetWindowsHookExW(WH_MOUSE, DropRealMouse, nullptr, GetCurrentThreadId())) {
    SetWindowLongPtrW(Agent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AgentProcedure));
    WatchPeeking(GetModuleHandleW(nullptr));
    WatchPeeking(GetModuleHandleW(kPluginFile));
    session = this;
}

// The redirected imports stay in place, which is why WatchedPeekMessage has to check for a null
// session.
Session::~Session() {
    UnhookWindowsHookEx(MouseHook);
    DestroyWindow(Agent);
    CloseHandle(Signal);
    session = nullptr;
}

void ProbeAndWait(const char* failure) {
    PostMessageW(session->Agent, kProbeMessage, 0, 0);
    if (WaitForSingleObject(session->Signal, kHangMilliseconds) != WAIT_OBJECT_0) GiveUp(failure);
}

void RunScript(const std::function<void()>& script) {
    try {
        // Lets the body get as far as its first waiting loop before the script looks for a window.
        WaitUntilIdle();
        script();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        OnWindowThread([&] { session->Fail(error); });
    }
    OnWindowThread([] { session->ScriptEnded = true; });
    // From now on Observe closes windows and no longer signals. The signal that ends this wait
    // comes from Drive, after the body has returned.
    ProbeAndWait("A window does not close");
}

std::string DescribeOpenWindows() {
    std::string list;
    for (const Window& window : OpenWindows()) list += (list.empty() ? "" : ", ") + window.Describe();
    return list.empty() ? "no window is open" : "open: " + list;
}

// Nothing opens a window once the body has returned or while a message waits, so neither needs the time-out.
Window WaitFor(const std::function<Window()>& find, const std::string& what) {
    Window found;
    const auto appeared = [&] {
        // Looked for before the check for messages, or WaitForMessage would report the very
        // message it waits for as unexpected.
        if ((found = find())) return true;
        if (const Window message = OpenMessage()) throw Unexpected(message);
        if (session->BodyEnded) throw DriverError("Expected " + what + "; " + DescribeOpenWindows());
        return false;
    };
    WaitUntil(appeared, what);
    return found;
}

Window WaitForMenu() {
    return WaitFor([] { return OpenWindow(kMenuClass); }, "a pop-up menu");
}

HMENU MenuOf(const Window& popup) {
    return reinterpret_cast<HMENU>(popup.Send(MN_GETHMENU));
}

}  // namespace

void Drive(const std::function<void()>& body, const std::function<void()>& script) {
    if (session) throw DriverError("A script is running already");
    Session running;
    std::thread scriptThread(RunScript, std::cref(script));
    // Guarded so that a failing body still lets the script end; the thread has to be joined before
    // its object is destroyed.
    RunGuarded(body);
    running.BodyEnded = true;
    for (MSG message; !running.ScriptEnded;) {
        // ScriptEnded is set by a sent message, which GetMessageW handles without returning. The
        // probe that RunScript posts afterwards makes it return, and the loop sees the flag.
        GetMessageW(&message, nullptr, 0, 0);
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Releases the script from its last wait; without it the join would not return.
    SetEvent(running.Signal);
    scriptThread.join();
    if (running.Error) std::rethrow_exception(running.Error);
}

bool IsDriving() {
    return session != nullptr;
}

void WaitUntilIdle() {
    // On the windows' thread this would wait for itself.
    if (!session || session->Thread == GetCurrentThreadId()) throw DriverError("Only a script can act and wait");
    ProbeAndWait("The windows' thread does not come to rest");
}

void Act(const std::function<void()>& action) {
    if (session && session->Thread != GetCurrentThreadId()) {
        // The probe of WaitUntilIdle queues up behind this message, so the agent has copied the
        // action before the wait can end and the caller's object can go. On the wrong thread
        // nothing is posted and WaitUntilIdle throws.
        PostMessageW(session->Agent, kActMessage, 0, reinterpret_cast<LPARAM>(&action));
    }
    WaitUntilIdle();
}

void OnWindowThread(const std::function<void()>& query) {
    if (!session || session->Thread == GetCurrentThreadId()) return query();
    std::exception_ptr error;
    const std::function<void()> guarded = [&] {
        try {
            query();
        } catch (...) {
            error = std::current_exception();
        }
    };
    if (!SendMessageTimeoutW(session->Agent, kQueryMessage, 0, reinterpret_cast<LPARAM>(&guarded), SMTO_BLOCK,
                             kHangMilliseconds, nullptr)) {
        // Returning is no way out, since the other thread might still run the function and use the
        // locals of this call.
        GiveUp("The windows' thread does not answer");
    }
    if (error) std::rethrow_exception(error);
}

void WaitUntil(const std::function<bool()>& condition, std::string_view what, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw DriverError("Timed out waiting for " + std::string(what) + "; " + DescribeOpenWindows());
        }
        WaitUntilIdle();
    }
}

Window WaitForWindow(std::string_view classOrCaption) {
    return WaitFor([&] { return OpenWindow(classOrCaption); }, "the window " + std::string(classOrCaption));
}

Window WaitForMessage() {
    return WaitFor(OpenMessage, "a message");
}

std::string DismissMessage(std::string_view button) {
    const Window message = WaitForMessage();
    // Read first, because the window is gone after the button.
    const std::string text = message.MessageText();
    button.empty() ? Act([message] { message.PostDismissal(); }) : message.Press(button);
    return text;
}

std::vector<std::string> DismissMessages() {
    constexpr std::size_t kEndless = 100;
    std::vector<std::string> texts;
    // DismissMessage returns when the thread is idle, so a message that follows is open by now.
    while (OpenMessage()) {
        if (texts.size() == kEndless) throw DriverError("The messages do not end: " + texts.back());
        texts.push_back(DismissMessage());
    }
    return texts;
}

std::vector<std::string> MenuItems() {
    const HMENU menu = MenuOf(WaitForMenu());
    std::vector<std::string> captions;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t caption[256] = L"";
        GetMenuStringW(menu, i, caption, std::size(caption), MF_BYPOSITION);
        // Entries without text are kept too, so that an index in this list is also the position in
        // the menu, as ChooseMenuItem needs.
        captions.push_back(WithoutMnemonic(Narrow(caption)));
    }
    return captions;
}

void ChooseMenuItem(std::string_view caption) {
    const Window popup = WaitForMenu();
    const HMENU menu = MenuOf(popup);
    const std::vector<std::string> captions = MenuItems();
    const auto press = [&](int key) { Act([popup, key] { PostMessageW(popup.Handle(), WM_KEYDOWN, key, 1); }); };
    const int index = std::ranges::find(captions, caption) - captions.begin();
    // One round more than there are items: with nothing highlighted at first, the third of three
    // items is reached by the third press and seen at step 3.
    for (std::size_t step = 0; step <= captions.size(); ++step) {
        const UINT state = GetMenuState(menu, index, MF_BYPOSITION);
        if (state & (MF_GRAYED | MF_DISABLED)) break;  // An item that is not there has every flag.
        if (state & MF_HILITE) return press(VK_RETURN);
        press(VK_DOWN);
    }
    throw DriverError("The menu does not offer \"" + std::string(caption) + '"');
}

std::vector<Window> OpenWindows() {
    std::vector<Window> windows;
    const auto collect = [](HWND window, LPARAM list) -> BOOL {
        const Window found(window);
        // A tooltip that comes or goes would make two lists differ and put off the idle state.
        if (IsWindowVisible(window) && found.ClassName() != "tooltips_class32") {
            reinterpret_cast<std::vector<Window>*>(list)->push_back(found);
        }
        return TRUE;
    };
    EnumThreadWindows(session ? session->Thread : GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

Window OpenWindow(std::string_view classOrCaption) {
    Window found;
    // In one step, since a window that closes by a timer may go between the listing and the look at its caption.
    OnWindowThread([&] {
        for (const Window& window : OpenWindows()) {
            if (!found && (window.ClassName() == classOrCaption || window.Text() == classOrCaption)) found = window;
        }
    });
    return found;
}

Window OpenMessage() {
    for (const Window& window : OpenWindows()) {
        // A disabled message has another window in front of it that must be answered first.
        if (window.Enabled() && (window.ClassName() == "#32770" || window.ClassName() == "TDialogFm")) return window;
    }
    return {};
}

Window FrontWindow() {
    for (const Window& window : OpenWindows()) {
        if (window.Enabled()) return window;
    }
    return {};
}

}  // namespace kelo::standin
