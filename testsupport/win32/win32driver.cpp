// The test driver on the Windows desktop: the messages a real keystroke or
// click produces, sent to the windows behind the controls.
#include "platform/application.h"
#include "platform/win32/controlhandle.h"
#include "platform/win32/wintext.h"
#include "testsupport/checkfailure.h"
#include "testsupport/testdriver.h"
#include "testsupport/win32/screenreader.h"
#include "testsupport/win32/testaccess.h"

#include <commctrl.h>
#include <windows.h>

#include <string>
#include <utility>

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

// The virtual key of a keystroke at the focus and the characters Windows
// types for it (TranslateMessage's WM_CHARs). Text without a key of its own
// comes as the keyboard's VK_PACKET, as an input method sends it.
std::pair<UINT, std::wstring> win32keyof(testkey key, const std::string &typed) {
    switch (key) {
    case testkey::character: {
        const std::wstring text = widen(typed);
        return {text.size() == 1 ? keyofcharacter(text[0]) : 0, text};
    }
    case testkey::textonly:
        break;
    case testkey::backspace:
        return {VK_BACK, L"\b"};
    case testkey::deletekey:
        return {VK_DELETE, L""};
    case testkey::home:
        return {VK_HOME, L""};
    case testkey::enter:
        return {VK_RETURN, L"\r"};
    case testkey::escape:
        return {VK_ESCAPE, L"\x1b"};
    case testkey::tab:
        return {VK_TAB, L"\t"};
    }
    return {VK_PACKET, widen(typed)};
}

// The queued messages, each handled as the program's main loop handles it.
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

    void click(TControl &control) override {
        RECT area;
        GetClientRect(controlaccess::window(control), &area);
        clickat(control, area.right / 2, area.bottom / 2);
    }

    // The game's coordinates are the window's when the desktop does not
    // scale; scaled, each game pixel is pixelscale() screen pixels.
    void clickat(TControl &control, int x, int y) override {
        const HWND window = controlaccess::window(control);
        const LPARAM at = MAKELPARAM(x * pixelscale(), y * pixelscale());
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(window, WM_LBUTTONUP, 0, at);
    }

    void key(TControl &control, char key) override {
        const HWND window = controlaccess::window(control);
        switch (key) {
        case keybackspace:
            presskey(window, VK_BACK, L"\b");
            break;
        case keyhome:
            presskey(window, VK_HOME, L"");
            break;
        case keydelete:
            presskey(window, VK_DELETE, L"");
            break;
        default: {
            const wchar_t typed = static_cast<unsigned char>(key);
            presskey(window, keyofcharacter(typed), std::wstring(1, typed));
        }
        }
    }

    // As the program's message loop takes a key (platform/win32/application.cpp):
    // Tab's key-down moves the focus along the tab order and types nothing,
    // its key-up going to the focus it moved to; any other key goes to the
    // focus with what it types. Shift is not held for a capital: the game
    // reads the character, and only the handling of Tab asks for Shift.
    void keyatfocus(TForm &window, testkey key, const std::string &typed) override {
        const auto [virtualkey, text] = win32keyof(key, typed);
        const HWND form = controlaccess::window(window);
        const auto target = [form] {
            const HWND focus = focuswindow();
            return focus != nullptr && IsChild(form, focus) ? focus : form;
        };
        const MSG down{target(), WM_KEYDOWN, virtualkey, keyflags(virtualkey, false), 0, {}};
        if (taborderkey(down))
            SendMessageW(target(), WM_KEYUP, virtualkey, keyflags(virtualkey, true));
        else
            presskey(down.hwnd, virtualkey, text);
    }

    // The Quit key goes through the keyboard itself: the program watches the
    // keyboard, not the control's messages, for it.
    void quitkey(TControl &control) override {
        SetFocus(controlaccess::window(control));
        INPUT keys[4] = {};
        const WORD sequence[4] = {VK_CONTROL, 'Q', 'Q', VK_CONTROL};
        for (int i = 0; i < 4; ++i) {
            keys[i].type = INPUT_KEYBOARD;
            keys[i].ki.wVk = sequence[i];
            keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
        }
        SendInput(4, keys, sizeof(INPUT));
        pumpmessages();
    }

    void processevents() override { pumpmessages(); }

    std::unique_ptr<Watch> watchpaints(TControl &control, std::function<void()> painted) override {
        return std::make_unique<PaintWatch>(controlaccess::window(control), std::move(painted));
    }

    std::string screenreadername(TControl &control) override {
        const screenreading read = readforscreenreader(control);
        if (!read.answered) checkfailed("no object for a screen reader from " + read.window);
        return read.name;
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
