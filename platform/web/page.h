#pragma once
// The page's side of the browser backend: each control is an element of the
// page, known to the page by its handle's address. What the page keeps of
// the program's connection is known by the number page_connect gives it
// (`connection` below), which the desktop object holds. These functions are
// written in JavaScript, by their job: platform/web/page.js (the
// connection), elements.js, box.js and keys.js; the browser backend and its
// test driver (testsupport/web/) see this file.
#include "platform/backend/backend.h"
#include "platform/backend/boxrule.h"

#include <cstddef>
#include <string>

struct TControlHandle;

// A control's kind as the page names it (elements.js): the class of its
// element.
inline const char *kindname(controlkind kind) {
    switch (kind) {
    case controlkind::window:
        return "window";
    case controlkind::panel:
        return "panel";
    case controlkind::label:
        return "label";
    case controlkind::edit:
        return "edit";
    case controlkind::memo:
        return "memo";
    case controlkind::image:
        break;
    }
    return "image";
}

extern "C" {
void page_make(int connection, const char *kind, const TControlHandle *control,
               const TControlHandle *parent);
void page_destroy(const TControlHandle *control);
void page_place(const TControlHandle *control, int left, int top, int width, int height);
// A window shown takes the keyboard, into `first` where the game gave none.
void page_show(int connection, const TControlHandle *control, int shown,
               const TControlHandle *first);
void page_enable(const TControlHandle *control, int enabled);
void page_style(const TControlHandle *control, const char *property, const char *value);
void page_attribute(const TControlHandle *control, const char *name, const char *value);
void page_settext(int connection, const TControlHandle *control, const char *text,
                  std::size_t length);
void page_readonly(const TControlHandle *control, int readonly);
void page_addline(const TControlHandle *control, const char *line, std::size_t length, int first);
int page_textwidth(const TControlHandle *control);
void page_labelfor(const TControlHandle *label, const TControlHandle *control);
void page_focus(int connection, const TControlHandle *control);
int page_focused(int connection, const TControlHandle *control);
void page_select(const TControlHandle *field);
// Puts the picture on the page: `bytes` its width × height pixels as the
// page takes them.
void page_paint(const TControlHandle *image, const void *bytes, int width, int height);
// Where an element stands in the page's viewport (left, top, right, bottom
// into `place`); 0 while it is not shown.
int page_rect(const TControlHandle *control, int *place);
void page_screen(int *place);

void page_openbox(int connection, int error, const char *caption, std::size_t captionlength,
                  const char *text, std::size_t textlength);
void page_boxrect(int connection, int *place);
void page_movebox(int connection, int left, int top);
int page_boxopen(int connection);
// Closes the open box as its OK button does.
void page_closebox(int connection);
// The box has closed: the keyboard goes back where the game wants it.
void page_closedbox(int connection);

// Connects the program to the page: the keyboard's focus followed, Tab kept
// within a window. Returns the connection's number.
int page_connect();
// Ends the connection: the page's listeners for it go, and what it kept.
void page_disconnect(int connection);
void page_installquitkey(int connection);
void page_run();
// While held, the page's events other than the Quit key do not reach the
// program (a replay plays); 0 lets them reach it again.
void page_hold(int connection, int held);
}

// The C++ side's shorthands.
inline void pagestyle(const TControlHandle *control, const char *property,
                      const std::string &value) {
    page_style(control, property, value.c_str());
}
inline void pagesettext(int connection, const TControlHandle *control, const std::string &text) {
    page_settext(connection, control, text.data(), text.size());
}
// A place the page wrote (left, top, right, bottom) as the layer's.
inline TRect rectof(const int (&place)[4]) {
    return {place[0], place[1], place[2], place[3]};
}
