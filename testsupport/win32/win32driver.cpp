// The test driver on the Windows desktop: the messages a real keystroke or
// click produces, sent to the windows behind the controls.
#include "platform/application.h"
#include "platform/win32/keyboard.h"
#include "platform/win32/pixelscale.h"
#include "platform/win32/wintext.h"
#include "testsupport/checkfailure.h"
#include "testsupport/testdriver.h"
#include "testsupport/win32/screenreader.h"
#include "testsupport/win32/testaccess.h"

#include <commctrl.h>
#include <windows.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

using win32::focuswindow;
using win32::gamepixels;
using win32::handlemessage;
using win32::movealongtaborder;
using win32::narrow;
using win32::screenpixels;
using win32::widen;
using win32::windowtext;

namespace {

// A key's scan code and repeat count, as the keyboard sends them with the
// key's messages; the top bits mark the release.
LPARAM keyflags(UINT virtualkey, bool released) {
    const LPARAM scan = MapVirtualKeyW(virtualkey, MAPVK_VK_TO_VSC);
    LPARAM flags = 1 | (scan << 16);
    if (released) flags |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
    return flags;
}

// A key pressed and released: the key-down, the characters it types (none
// when `typed` is empty) and the key-up, each handled before the next is
// sent.
void presskey(HWND window, UINT virtualkey, const std::wstring &typed) {
    SendMessageW(window, WM_KEYDOWN, virtualkey, keyflags(virtualkey, false));
    for (const wchar_t unit : typed)
        SendMessageW(window, WM_CHAR, unit, keyflags(virtualkey, false));
    SendMessageW(window, WM_KEYUP, virtualkey, keyflags(virtualkey, true));
}

// The key that types a character on the desktop's keyboard; 0 when none does.
UINT keyofcharacter(wchar_t typed) {
    const SHORT scanned = VkKeyScanW(typed);
    return scanned == -1 ? 0 : LOBYTE(scanned);
}

// The virtual key of each named key and the character Windows types for
// it (TranslateMessage's WM_CHAR), 0 for none.
struct win32key {
    testkey key;
    UINT virtualkey;
    wchar_t typed;
};
constexpr win32key namedkeys[] = {
    {testkey::backspace, VK_BACK, L'\b'},  {testkey::deletekey, VK_DELETE, 0},
    {testkey::home, VK_HOME, 0},           {testkey::enter, VK_RETURN, L'\r'},
    {testkey::escape, VK_ESCAPE, L'\x1b'}, {testkey::tab, VK_TAB, L'\t'},
};

// The virtual key of a key and the characters Windows types for it. Text
// without a key of its own comes as the keyboard's VK_PACKET, as an input
// method sends it.
std::pair<UINT, std::wstring> win32keyof(testkey key, const std::string &typed) {
    for (const win32key &named : namedkeys)
        if (named.key == key)
            return {named.virtualkey, std::wstring(named.typed != 0, named.typed)};
    const std::wstring text = widen(typed);
    if (key == testkey::character) return {text.size() == 1 ? keyofcharacter(text[0]) : 0, text};
    return {VK_PACKET, text};
}

// Delivers the queued messages as the program's event loop does, the Tab
// key to the tab order first.
void pumpmessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Left for the loop that ends on it.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        handlemessage(message);
    }
}

class PaintWatch : public TestDriver::Watch {
  public:
    PaintWatch(HWND window, std::function<void()> painted)
        : window_(window), painted_(std::move(painted)) {
        SetWindowSubclass(window_, seen, reinterpret_cast<UINT_PTR>(this),
                          reinterpret_cast<DWORD_PTR>(this));
    }
    ~PaintWatch() override {
        if (IsWindow(window_))
            RemoveWindowSubclass(window_, seen, reinterpret_cast<UINT_PTR>(this));
    }

  private:
    static LRESULT CALLBACK seen(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                 DWORD_PTR watch) {
        if (message == WM_PAINT) reinterpret_cast<PaintWatch *>(watch)->painted_();
        return DefSubclassProc(window, message, wparam, lparam);
    }
    HWND window_;
    std::function<void()> painted_;
};

// The key pressed through the keyboard itself, with the modifiers held
// pressed before it and released after it, then handled as the program's
// loop handles input: the program watches the keyboard, not the control's
// messages, for its Quit key (platform/win32/quitkey.cpp).
void throughkeyboard(UINT virtualkey, held modifiers) {
    std::vector<WORD> downs;
    if (holds(modifiers, held::shift)) downs.push_back(VK_SHIFT);
    if (holds(modifiers, held::control)) downs.push_back(VK_CONTROL);
    downs.push_back(static_cast<WORD>(virtualkey));
    std::vector<INPUT> keys(2 * downs.size());
    for (std::size_t i = 0; i < downs.size(); ++i) {
        INPUT &down = keys[i], &up = keys[keys.size() - 1 - i];
        down.type = up.type = INPUT_KEYBOARD;
        down.ki.wVk = up.ki.wVk = downs[i];
        up.ki.dwFlags = KEYEVENTF_KEYUP;
    }
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
    pumpmessages();
}

// Where the window's keyboard focus is: the control holding it, or the
// window itself when none of its controls does.
HWND focusin(HWND form) {
    const HWND focus = focuswindow();
    return focus != nullptr && IsChild(form, focus) ? focus : form;
}

// A key pressed and released in the window. With a modifier held it goes
// through the keyboard to the window, made the focus. Otherwise as the
// program's message loop takes a key (platform/win32/application.cpp):
// Tab's key-down moves the focus along the tab order and types nothing, its
// key-up going where the focus then is; any other key goes to the window
// with what it types.
void sendkey(HWND window, const keypress &pressed) {
    const auto [virtualkey, text] = win32keyof(pressed.key, pressed.typed);
    if (pressed.modifiers != held::none) {
        SetFocus(window);
        throughkeyboard(virtualkey, pressed.modifiers);
        return;
    }
    const MSG down{window, WM_KEYDOWN, virtualkey, keyflags(virtualkey, false), 0, {}};
    if (movealongtaborder(down))
        SendMessageW(focusin(GetAncestor(window, GA_ROOT)), WM_KEYUP, virtualkey,
                     keyflags(virtualkey, true));
    else
        presskey(window, virtualkey, text);
}

// A point of the control, in the game's pixels, as a mouse message has it.
LPARAM at(int x, int y) {
    return MAKELPARAM(screenpixels(x), screenpixels(y));
}

TRect ingamepixels(const RECT &area) {
    return {gamepixels(area.left), gamepixels(area.top), gamepixels(area.right),
            gamepixels(area.bottom)};
}

// The shown message box of this thread (a dialog box), or nullptr.
HWND openbox() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM result) -> BOOL {
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (lstrcmpW(name, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND *>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Whether every other shown window of the program is disabled.
bool aloneenabled(HWND box) {
    struct look {
        HWND box;
        bool alone = true;
    } seen{box};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM result) -> BOOL {
            auto &seen = *reinterpret_cast<look *>(result);
            if (window != seen.box && IsWindowVisible(window) && IsWindowEnabled(window))
                seen.alone = false;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&seen));
    return seen.alone;
}

// Looks for an open message box on a timer, which the box's own message
// loop runs too. One watch at a time.
class BoxWatch : public TestDriver::Watch {
  public:
    explicit BoxWatch(std::function<void(const TestDriver::Box &)> opened)
        : opened_(std::move(opened)) {
        current = this;
        timer_ = SetTimer(nullptr, 0, 10, tick);
    }
    ~BoxWatch() override {
        KillTimer(nullptr, timer_);
        current = nullptr;
    }

  private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        const HWND box = openbox();
        if (current == nullptr || box == nullptr || box == current->seen_) return;
        current->seen_ = box;
        RECT frame;
        GetWindowRect(box, &frame);
        // 0xFFFF: the box's text, a static control.
        wchar_t text[1024] = {};
        GetDlgItemTextW(box, 0xFFFF, text, 1024);
        current->opened_(
            {narrow(windowtext(box)), narrow(text), ingamepixels(frame), aloneenabled(box)});
        // Left to close by itself when the Quit key has ended its loop.
        MSG quit;
        if (IsWindow(box) && IsWindowVisible(box) &&
            !PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE))
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    static inline BoxWatch *current = nullptr;
    std::function<void(const TestDriver::Box &)> opened_;
    UINT_PTR timer_ = 0;
    HWND seen_ = nullptr;
};

class Win32Driver : public TestDriver {
  public:
    bool show(TForm &window) override {
        window.ShowCentred();
        const HWND shown = controlaccess::window(window);
        SetForegroundWindow(shown);
        UpdateWindow(shown);
        pumpmessages();
        return IsWindowVisible(shown) != FALSE;
    }

    // The game's coordinates are the window's when the desktop does not
    // scale; scaled, each game pixel is dpi / 96 screen pixels (pixelscale.h).
    void press(TControl &control, button pressed, int x, int y) override {
        const bool left = pressed == button::left;
        SendMessageW(controlaccess::window(control), left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN,
                     left ? MK_LBUTTON : MK_RBUTTON, at(x, y));
    }

    void release(TControl &control, button released, int x, int y) override {
        SendMessageW(controlaccess::window(control),
                     released == button::left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, at(x, y));
    }

    void key(TControl &control, const keypress &pressed) override {
        sendkey(controlaccess::window(control), pressed);
    }

    void keyatfocus(TForm &window, const keypress &pressed) override {
        sendkey(focusin(controlaccess::window(window)), pressed);
    }

    void processevents() override { pumpmessages(); }

    TRect desktoparea() override {
        RECT area;
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        return ingamepixels(area);
    }

    // A window with a frame has a caption or a sizing or dialog border.
    bool framed(const TForm &window) override {
        const LONG_PTR style = GetWindowLongPtrW(controlaccess::window(window), GWL_STYLE);
        return (style & (WS_CAPTION | WS_THICKFRAME | WS_DLGFRAME | WS_BORDER)) != 0;
    }

    // The pointer the control asks for as the mouse moves over its inside.
    TCursor pointer(TControl &control) override {
        const HWND window = controlaccess::window(control);
        SetCursor(nullptr);
        SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor() == LoadCursorW(nullptr, IDC_HAND) ? crHandPoint : crDefault;
    }

    bool onscreen(const TControl &control) override {
        return IsWindowVisible(controlaccess::window(control)) != FALSE;
    }

    // Down from the window through the topmost shown child at each level.
    bool showsat(const TForm &window, const TControl &control, int x, int y) override {
        HWND at = controlaccess::window(window);
        POINT point{screenpixels(x), screenpixels(y)};
        for (;;) {
            const HWND inner = ChildWindowFromPointEx(at, point, CWP_SKIPINVISIBLE);
            if (inner == nullptr || inner == at) break;
            MapWindowPoints(at, inner, &point, 1);
            at = inner;
        }
        return at == controlaccess::window(control);
    }

    std::unique_ptr<Watch> watchboxes(std::function<void(const Box &)> opened) override {
        return std::make_unique<BoxWatch>(std::move(opened));
    }

    // The box's own loop ends on the quit message the key posts, and hands
    // it on: the box closes once the watch hands control back to it.
    bool quitkeyinbox() override {
        const HWND box = openbox();
        if (box == nullptr) return false;
        sendkey(box, quitkeypress);
        MSG quit;
        return PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
    }

    std::unique_ptr<Watch> watchpaints(TControl &control, std::function<void()> painted) override {
        return std::make_unique<PaintWatch>(controlaccess::window(control), std::move(painted));
    }

    std::string screenreadername(TControl &control) override {
        const screenreading read = readforscreenreader(control);
        if (!read.answered) checkfailed("no object for a screen reader from " + read.window);
        return read.name;
    }
    std::string screenreaderdescription(TControl &control) override {
        const screenreading read = readforscreenreader(control);
        if (!read.answered) checkfailed("no object for a screen reader from " + read.window);
        return read.description;
    }
};

} // namespace

TestDriver &testdriver() {
    static Win32Driver driver;
    return driver;
}

// The window classes stay registered until the program ends.
std::unique_ptr<DesktopConnection> opendesktop(int &argc, char **argv) {
    Application.Initialize(argc, argv);
    return std::make_unique<DesktopConnection>();
}
