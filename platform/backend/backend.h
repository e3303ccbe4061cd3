#pragma once
// What a desktop backend provides: everything the layer needs of a desktop,
// and nothing else. A backend is a folder of platform/ (qt/, win32/, web/),
// the only place its toolkit appears. It defines its own `struct
// TControlHandle` (the control on its desktop) and `struct TDesktop` (its
// connection to the desktop, the one owner of the state the backend keeps;
// TApplication::Desktop to the layer) with its end
// (TApplication::EndDesktop) and TApplication::SetDesktopEntry, then the
// functions below: no member of a control. The controls keep what the game
// set (platform/controls.h) and hand each change to one function here that
// shows it; the backend reports what the player did through the entries of
// platform/backend/entries.h. platform/template/backend.cpp is this list
// with every function doing nothing.
//
// Sizes and places are in the game's pixels, as the controls keep them; a
// desktop that scales them does so itself.
#include "platform/controls.h"
#include "platform/geometry.h"

#include <string>

class MessageSink;
struct TControlHandle;
struct TDesktop;

// ---- the desktop

// Connects the program to the desktop, once: its connection, or nullptr
// when the program is connected already (a check's own connection).
// Unseen: the program will show no window (TApplication::Initialize).
TDesktop *connectdesktop(int &argc, char **argv, bool unseen);
// Watches the keyboard of the whole program for the Quit key, Ctrl+Q, and
// calls notequitkey() (platform/backend/quitkey.h) when it is pressed: the
// open box closes and the event loop ends once control is back in it. Once
// per desktop connection.
void installquitkey();
// Drops the request to end the program that the Quit key left for the
// event loop, where the desktop keeps one (the browser's keeps none).
void forgetquitrequest();
// Dispatches the desktop's events until the main window closes or the Quit
// key is pressed; returns the program's exit status.
int runeventloop();
// Dispatches them for about `milliseconds`, or until the Quit key is
// pressed (TApplication::Pause).
void runeventsfor(int milliseconds);
// The sink that opens the desktop's real modal boxes, each placed by the
// box rule (placebox, beside shownpicture()). It is not asked once the
// player has pressed the Quit key.
MessageSink &modalboxes();

// ---- the controls

enum class controlkind { window, panel, label, edit, memo, image };

// Makes the desktop's control of that kind inside the parent's (a window
// has none): hidden until shown if a window, else shown; enabled; at
// (0, 0) with no size. A panel and an image report their clicks, a field
// its typing, Tab and Return (entries.h).
TControlHandle *makecontrol(controlkind kind, TControlHandle *parent);
// Ends the control behind a handle that goes, and the handle.
void destroycontrol(TControlHandle *control);

void placecontrol(TControlHandle &control, int left, int top, int width, int height);
// A window shown also comes to the front, where the desktop has one.
void showcontrol(TControlHandle &control, bool visible);
void enablecontrol(TControlHandle &control, bool enabled);
void showcursor(TControlHandle &control, TCursor cursor);
void showcolour(TControlHandle &control, TColor colour);
// A height below 0 is the character height in pixels; a missing face falls
// back to the desktop's sans font.
void showfont(TControlHandle &control, const std::string &name, int height, TColor colour);
// The name and the description a screen reader gives the control; a
// changed description is told to the reader at once.
void namecontrol(TControlHandle &control, const std::string &name);
void describecontrol(TControlHandle &control, const std::string &description);
// A panel's raised edge; a field's or a log's border.
void showborder(TControlHandle &control, bool border);

// Shows a caption as plain text, its key mark already taken off: a
// window's title, a panel's caption, a label's text. Returns the width a
// label's text takes in its font (the label takes that width).
int showcaption(TControlHandle &control, const std::string &shown);
// The field a label names: a screen reader reads the label as its name.
void labelfield(TControlHandle &label, TControlHandle &field);

// A field's text as the program set it (the text it already shows is never
// set again); the desktop reports no change for it.
void showtext(TControlHandle &field, const std::string &text);
void showreadonly(TControlHandle &field, bool readonly);
// Selects a field's whole text.
void selecttext(TControlHandle &field);
// Shows one more line at the end of the log (one with no line break; the
// first line of all when `first`); the newest line stays in sight.
void showline(TControlHandle &memo, const std::string &line, bool first);
// The image's canvas was made: the image shows it from now on, until the
// image goes.
void showcanvas(TControlHandle &image, const TCanvas &canvas);
// Paints the image's canvas on the screen at once.
void repaint(TControlHandle &image);

void focuscontrol(TControlHandle &control);
// Whether the control holds its window's keyboard.
bool hasfocus(const TControlHandle &control);

// Moves a window of that size to the centre of the part of the desktop a
// window may stand on (no task bar), by the rule centredon (boxrule.h)
// applied in the desktop's own pixels; returns where it now stands.
TPoint centrewindow(TControlHandle &window, int width, int height);
// Ends a window: the event loop ends with the main window.
void closewindow(TControlHandle &window);
// Where the control stands on the desktop, in the desktop's pixels; a null
// rectangle while it is not on the screen (it or a parent hidden).
TRect shownplace(const TControlHandle &control);
