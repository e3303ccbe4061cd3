#pragma once
// The application object: title, main window and event loop.
#include "platform/controls.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

// The backend's connection to the desktop and the one owner of the
// backend's state, defined by the backend (platform/backend/backend.h):
// opaque to the game.
struct TDesktop;

class TApplication {
  public:
    TApplication();
    ~TApplication();

    // Sets up the desktop connection (once per program) and its Quit key,
    // Ctrl+Q (platform/backend/quitkey.h). Unseen, the program shows no
    // window (one that checks a recording): the desktop's headless mode
    // where it has one, so it needs no display.
    void Initialize(int &argc, char **argv, bool unseen = false);

    // The caption of every message box the program shows.
    std::string Title;

    // Ties the windows to the program's entry among the desktop's programs,
    // APPID: the name the desktop groups them by and the icon it shows.
    // On Linux the entry is the menu's APPID.desktop, and the icon the one
    // named APPID in the icon theme, or else the one built into the program
    // (the pictures under :/icons, laid out as in the theme), given once the
    // first window has been painted, as making either costs what showing
    // the window costs. On Windows the program's own file is its entry and
    // carries its icon, and in the browser the page is its entry (its
    // title, platform/web/shell.html): nothing to do.
    void SetDesktopEntry(const std::string &appid);

    // Creates a window from its design and runs its creation event; the
    // first one made is the main window.
    template <class T> void CreateForm(T *&form) {
        auto made = std::make_unique<T>();
        form = made.get();
        if (MainForm == nullptr) MainForm = form;
        forms_.push_back(std::move(made));
        form->DoCreate();
    }

    // Shows the main window and dispatches events until it closes; then
    // ends as Finish does.
    int Run();

    // Ends the windows, then the desktop connection they were made on: for
    // a program that ends without Run.
    void Finish();

    // Runs the desktop's events for about `milliseconds` (0: those waiting),
    // for a program that goes on by itself, a replay; false, at once or when
    // it happens, once the player has pressed the Quit key.
    bool Pause(int milliseconds);

    // The default handler of an exception that escapes an event handler:
    // the error box with the exception's message.
    void HandleException(const std::exception &error);

    TForm *MainForm = nullptr;

    using Desktop = TDesktop;

  private:
    friend struct TDesktop; // reaches the program's own connection
    struct EndDesktop {
        void operator()(Desktop *desktop) const;
    };
    std::unique_ptr<Desktop, EndDesktop> desktop_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication Application;
