// The test driver on the Windows desktop: the messages a real keystroke or
// click produces, sent to the windows behind the controls.
#include "platform/win32/controlhandle.h"
#include "testsupport/testdriver.h"

#include <commctrl.h>
#include <windows.h>

struct controlaccess {
    static HWND window(const TControl &control) { return control.handle().window; }
};

namespace {

// A key's scan code and repeat count, as the keyboard sends them with the
// key's messages; the top bits mark the release.
LPARAM keyflags(UINT virtualkey, bool released) {
    const LPARAM scan = MapVirtualKeyW(virtualkey, MAPVK_VK_TO_VSC);
    LPARAM flags = 1 | (scan << 16);
    if (released) flags |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
    return flags;
}

// A key pressed and released: the key-down, the character it types (none
// when `typed` is 0) and the key-up, each handled before the next is sent.
void presskey(HWND window, UINT virtualkey, wchar_t typed) {
    SendMessageW(window, WM_KEYDOWN, virtualkey, keyflags(virtualkey, false));
    if (typed != 0) SendMessageW(window, WM_CHAR, typed, keyflags(virtualkey, false));
    SendMessageW(window, WM_KEYUP, virtualkey, keyflags(virtualkey, true));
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
            presskey(window, VK_BACK, L'\b');
            break;
        case keyhome:
            presskey(window, VK_HOME, 0);
            break;
        case keydelete:
            presskey(window, VK_DELETE, 0);
            break;
        default: {
            const wchar_t typed = static_cast<unsigned char>(key);
            const SHORT scanned = VkKeyScanW(typed);
            presskey(window, scanned == -1 ? 0 : LOBYTE(scanned), typed);
        }
        }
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
};

} // namespace

TestDriver &testdriver() {
    static Win32Driver driver;
    return driver;
}
