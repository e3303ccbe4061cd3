#pragma once
// What a desktop backend provides: everything the layer needs of a desktop,
// and nothing else. A backend is a folder of platform/ (qt/, win32/, web/), the
// only place its toolkit appears; it defines its own `struct
// TControlHandle` (the control on its desktop) and `struct
// TApplication::Desktop` (its connection to the desktop, the one owner of
// whatever state the backend keeps), then:
//
// The members of platform/controls.h that the shared platform/controls.cpp
// does not define:
//   TControl   Left Top Width Height SetBounds SetVisible Enabled SetEnabled
//              SetCursor SetColor SetFont SetAccessibleName
//              SetAccessibleDescription SetFocus Focused
//   TForm      TForm() Caption SetCaption Close ShowCentred
//   TPanel     TPanel() Caption SetCaption SetRaised
//   TLabel     TLabel() Caption SetCaption SetFocusControl
//   TEdit      TEdit() Text SetText ReadOnly SetReadOnly SetBorder
//   TMemo      TMemo() SetBorder; TStrings Add Count operator[]
//   TImage     TImage() ~TImage Canvas Refresh
// The members of platform/application.h that the shared
// platform/application.cpp does not define:
//   TApplication::SetDesktopEntry; EndDesktop::operator()
// and the functions below. Everything else (the control tree, the tab
// order, events and the escaped exception's box, where a box stands, the
// message sink, the Quit key's flag, the run of the program) is shared.
#include "platform/application.h"
#include "platform/backend/boxrule.h"
#include "platform/messages.h"

#include <vector>

struct TControlHandle;

// Connects the program to the desktop, once: its connection, or nullptr
// when the program is connected already (a check's own connection).
// Unseen: the program will show no window (TApplication::Initialize).
TApplication::Desktop *connectdesktop(int &argc, char **argv, bool unseen);

// Ends the desktop's control behind a handle that goes, and the handle.
void destroycontrol(TControlHandle *handle);

// Chains the keyboard's tab order over a window's fields, in the order
// given: the Tab key moves from each to the next that can take the focus.
void chaintaborder(TControlHandle &window, const std::vector<TControlHandle *> &fields);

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
