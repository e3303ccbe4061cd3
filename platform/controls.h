#pragma once
// The window and its controls: the few desktop operations the game uses,
// each with the behaviour the game relies on. Sizes and positions are in
// pixels, left and top within the parent (the desktop for a window).
// The controls keep what the game set (platform/controls.cpp); a desktop
// backend only shows it (platform/backend/backend.h).
#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/events.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The backend's own control behind a TControl, defined by each backend
// (platform/backend/backend.h): opaque to the game.
struct TControlHandle;
enum class controlkind;

enum TCursor { crDefault, crHandPoint };

class TControl : public TObject {
  public:
    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;
    ~TControl() override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    // The control's own flag: a shown control inside a hidden parent is
    // Visible all the same, as the design says.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    TColor Color() const { return colour_; }
    void SetColor(TColor colour);
    // A font height below 0 is the character height in pixels.
    void SetFont(const std::string &name, int height, TColor colour);
    // The name a screen reader gives the control, where no caption or label
    // names it.
    void SetAccessibleName(const std::string &name);
    // What a screen reader says of the control beside its name. A change is
    // told to the reader at once, which reads it out while the control holds
    // the keyboard.
    void SetAccessibleDescription(const std::string &description);

    // Keyboard focus among the controls that take it; the window's
    // UpdateTabOrder chains them by this order (-1, as made: none).
    int TabOrder() const { return taborder_; }
    void SetTabOrder(int order);
    void SetFocus();
    bool Focused() const;

    // The layer's own, for its backends: the backend's control, the
    // controls made inside this one (in the order they were made), and the
    // windows, the controls made with no parent.
    TControlHandle &handle() const { return *handle_; }
    const std::vector<TControl *> &children() const { return children_; }
    // The control this one was made inside; nullptr for a window.
    TControl *Parent() const { return parent_; }
    static const std::vector<TControl *> &windows();

  protected:
    // Has the backend make the desktop's control of that kind inside the
    // parent's, or a window of its own when there is none.
    TControl(controlkind kind, TControl *parent);

  private:
    friend class TForm; // its centring moves it

    TControlHandle *handle_;
    TControl *parent_; // nullptr for a window, or once the parent went first
    std::vector<TControl *> children_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TCursor cursor_ = crDefault;
    TColor colour_ = clBtnFace;
    int taborder_ = -1; // -1: outside the keyboard's order
    std::string description_;
};

// The main window: borderless, so its size is its client size.
class TForm : public TControl {
  public:
    TForm();
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string &caption);
    // Ends the window; the program ends with its main window.
    void Close();
    // Shows the window; the first time, centred on the desktop. Shown again
    // later, it stays where it stood.
    void ShowCentred();
    // Chains the keyboard's tab order over the focusable controls by their
    // TabOrder, the window's own children before those of inner panels.
    void UpdateTabOrder();
    // The fields the Tab key walks, in that order.
    const std::vector<TControl *> &TabFields() const { return tabfields_; }
    void DoCreate();

    TNotifyEvent OnCreate;

  private:
    std::string caption_;
    bool centred_ = false;
    std::vector<TControl *> tabfields_;
};

// A click-panel: a raised (or flat) coloured area with a centred caption.
class TPanel : public TControl {
  public:
    explicit TPanel(TControl &parent);
    // The caption as set; the key mark is no letter of what is drawn.
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string &caption);
    void SetRaised(bool raised);
    // The window's default panel, as a dialog's default button: Return in
    // any one-line field of its window clicks it while it is shown and
    // enabled.
    bool Default() const { return default_; }
    void SetDefault(bool isdefault) { default_ = isdefault; }

    TNotifyEvent OnClick;

  private:
    std::string caption_;
    bool default_ = false;
};

class TLabel : public TControl {
  public:
    // Labels lie beneath every other control of their parent.
    explicit TLabel(TControl &parent);
    // The caption as set; its key mark (the first single '&', before the
    // letter of the key) is no letter of what is drawn, measured and read,
    // and "&&" is one '&' (platform/keymark.h).
    std::string Caption() const { return caption_; }
    // Sets the text; the label then takes its shown text's width.
    void SetCaption(const std::string &caption);
    // The control the label names: a screen reader reads the label's text
    // as the control's name.
    void SetFocusControl(TControl &control);

  private:
    std::string caption_;
};

// A one-line text field. Its change event runs at once, before the change
// returns, whether the player typed or the program set the text.
class TEdit : public TControl {
  public:
    explicit TEdit(TControl &parent);
    std::string Text() const { return text_; }
    // The same text again is no change.
    void SetText(const std::string &text);
    bool ReadOnly() const { return readonly_; }
    void SetReadOnly(bool readonly);
    void SetBorder(bool border);
    // Counts the changes of the text, so a reader can tell in passing whether
    // the text changed since it last read it.
    std::uint64_t TextChanges() const { return textchanges_; }

    TNotifyEvent OnChange;

  private:
    // The player typed: the text is theirs (platform/backend/entries.h).
    friend void fieldtyped(const TControlHandle &field, const std::string &text);
    // The text changed: the change event runs at once, the text kept.
    void changed();

    std::string text_;
    bool readonly_ = false;
    std::uint64_t textchanges_ = 0;
};

class TMemo;

// The lines of a memo, as the player sees them.
class TStrings {
  public:
    explicit TStrings(TMemo &memo) : memo_(memo) {}
    // Appends a line at the end; a line with line breaks is as many lines,
    // an empty one a line too.
    void Add(const std::string &line);
    int Count() const;
    std::string operator[](int index) const;

  private:
    TMemo &memo_;
    std::vector<std::string> lines_;
};

// A multi-line text panel without scroll bars; once its lines fill it, the
// newest line stays in sight.
class TMemo : public TControl {
  public:
    explicit TMemo(TControl &parent);
    void SetBorder(bool border);

    TStrings Lines{*this};
};

// A picture on screen. Its canvas is made on the first request, at the
// image's size at that moment, and keeps that size.
class TImage : public TControl {
  public:
    explicit TImage(TControl &parent);
    TCanvas &Canvas();
    bool HasCanvas() const { return canvas_ != nullptr; }
    // Repaints the image on screen at once.
    void Refresh();

    TNotifyEvent OnClick;

  private:
    std::unique_ptr<TCanvas> canvas_;
};
