#pragma once
// What a desktop backend provides: everything the layer needs of a desktop,
// and nothing else. A backend is a folder of platform/ (qt/, win32/, web/), the
// only place its toolkit appears; it defines its own `struct
// TControlHandle` (the control on its desktop) and `struct
// TApplication::Desktop` (its connection to the desktop, meant as the one
// owner of the state the backend keeps: Windows' is; Qt's message boxes and
// Quit key watch, and the page's own object in page.js, are not yet), then:
//
// The members of platform/controls.h that the shared platform/controls.cpp
// does not define:
//   TControl   Left Top Width Height SetBounds SetVisible Enabled SetEnabled
//              SetCursor SetColor SetFont SetAccessibleName SetFocus Focused
//   TForm      TForm() Close
//   TPanel     TPanel() SetRaised
//   TLabel     TLabel() SetFocusControl
//   TEdit      TEdit() Text SetText ReadOnly SetReadOnly SetBorder
//   TMemo      TMemo() SetBorder
//   TImage     TImage() Refresh
// The members of platform/application.h that the shared
// platform/application.cpp does not define:
//   TApplication::SetDesktopEntry; EndDesktop::operator()
// and the functions below. Everything else (the control tree, what the game
// set that a desktop only shows: captions, the log's lines, the canvas, a
// screen reader's description; where a window first stands, the tab order
// and the Tab key's walk, events and the escaped exception's box, where a
// box stands, the message sink, the Quit key's flag, the run of the
// program) is shared. The backend reports the Tab and Return keys through
// platform/backend/tabkey.h and returnkey.h.
#include "platform/application.h"
#include "platform/backend/boxrule.h"
#include "platform/messages.h"

#include <string>

struct TControlHandle;

// Connects the program to the desktop, once: its connection, or nullptr
// when the program is connected already (a check's own connection).
// Unseen: the program will show no window (TApplication::Initialize).
TApplication::Desktop *connectdesktop(int &argc, char **argv, bool unseen);

// Ends the desktop's control behind a handle that goes, and the handle.
void destroycontrol(TControlHandle *handle);

// Shows a caption as plain text, its key mark already taken off: a
// window's title, a panel's caption, a label's text.
void showcaption(TControlHandle &control, const std::string &shown);
// The width a label's shown text takes in its font, in the game's pixels.
int captionwidth(const TControlHandle &label);
// Shows one more line at the end of the log (one with no line break; the
// first line of all when `first`); the newest line stays in sight.
void showline(TControlHandle &memo, const std::string &line, bool first);
// The image's canvas was made: the image shows it from now on, until the
// image goes.
void showcanvas(TControlHandle &image, const TCanvas &canvas);
// Tells a screen reader what to say of the control beside its name.
void describecontrol(TControlHandle &control, const std::string &description);
// Selects a field's whole text.
void selecttext(TControlHandle &field);

// Moves a window to the centre of the part of the desktop a window may
// stand on (no task bar), by the rule centredon (boxrule.h), in the
// desktop's own pixels.
void centrewindow(TControlHandle &window);
// Brings a shown window to the front, where the desktop has a front.
void raisewindow(TControlHandle &window);

// Where the control stands on the desktop, in the desktop's pixels; a null
// rectangle while it is not on the screen (it or a parent hidden).
TRect shownplace(const TControlHandle &control);

// The sink that opens the desktop's real modal boxes, each placed by the
// box rule (placebox, beside shownpicture()). It is not asked once the
// player has pressed the Quit key.
MessageSink &modalboxes();

// Watches the keyboard of the whole program for the Quit key, Ctrl+Q, and
// calls notequitkey() when it is pressed: the open box closes and the event
// loop ends once control is back in it. Once per desktop connection.
void installquitkey();
// Drops the request to end the program that the Quit key left for the
// event loop, where the desktop keeps one.
void forgetquitrequest();

// Dispatches the desktop's events until the main window closes or the Quit
// key is pressed; returns the program's exit status.
int runeventloop();
// Dispatches them for about `milliseconds`, or until the Quit key is
// pressed (TApplication::Pause).
void runeventsfor(int milliseconds);
