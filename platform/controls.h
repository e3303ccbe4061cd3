#pragma once
// The window and its controls: the few desktop operations the game uses,
// each with the behaviour the game relies on. Sizes and positions are in
// pixels, left and top within the parent (the desktop for a window).
#include "platform/colour.h"
#include "platform/events.h"

#include <string>

class QWidget;

enum TCursor { crDefault, crHandPoint };

class TControl : public TObject {
  public:
    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;
    ~TControl() override;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    virtual void SetWidth(int width);
    virtual void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    // The control's own flag: a shown control inside a hidden parent is
    // Visible all the same, as the design says.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool Enabled() const;
    void SetEnabled(bool enabled);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    TColor Color() const { return colour_; }
    virtual void SetColor(TColor colour);
    // A font height below 0 is the character height in pixels.
    void SetFont(const std::string &name, int height, TColor colour);

    // Keyboard focus among the controls that take it; the window's
    // UpdateTabOrder chains them by this order.
    void SetTabOrder(int order);
    void SetFocus();
    bool Focused() const;

  protected:
    explicit TControl(QWidget *widget);
    QWidget *widget() const { return widget_; }
    // The widget of another control, such as the parent a control is made in.
    static QWidget *widgetof(const TControl &control) { return control.widget_; }

  private:
    friend class TStrings;
    friend struct controlaccess; // platform/testaccess.h
    QWidget *widget_;  // nulled when Qt deletes it first
    bool visible_ = true;
    TCursor cursor_ = crDefault;
    TColor colour_ = clBtnFace;
};

// The main window: borderless, so its size is its client size.
class TForm : public TControl {
  public:
    TForm();
    std::string Caption() const;
    void SetCaption(const std::string &caption);
    // Ends the window; the program ends with its main window.
    void Close();
    // Centred on the desktop the first time it is shown (unless moved before).
    void ShowCentred();
    // Chains the keyboard's tab order over the focusable controls by their
    // TabOrder, the window's own children before those of inner panels.
    void UpdateTabOrder();
    void DoCreate();

    TNotifyEvent OnCreate;
};

// A click-panel: a raised (or flat) coloured area with a centred caption.
class TPanel : public TControl {
  public:
    explicit TPanel(TControl &parent);
    std::string Caption() const;
    void SetCaption(const std::string &caption);
    void SetRaised(bool raised);

    TNotifyEvent OnClick;
};

class TLabel : public TControl {
  public:
    // Labels lie beneath every other control of their parent.
    explicit TLabel(TControl &parent);
    std::string Caption() const;
    // Sets the text; the label then takes its text's width.
    void SetCaption(const std::string &caption);
};

// A one-line text field. Its change event runs at once, before the change
// returns, whether the player typed or the program set the text.
class TEdit : public TControl {
  public:
    explicit TEdit(TControl &parent);
    std::string Text() const;
    void SetText(const std::string &text);
    bool ReadOnly() const;
    void SetReadOnly(bool readonly);
    void SetBorder(bool border);

    TNotifyEvent OnChange;
};

class TMemo;

// The lines of a memo.
class TStrings {
  public:
    explicit TStrings(TMemo &memo) : memo_(memo) {}
    // Appends a line at the end.
    void Add(const std::string &line);
    int Count() const;
    std::string operator[](int index) const;

  private:
    TMemo &memo_;
};

// A multi-line text panel without scroll bars; once its lines fill it, the
// newest line stays in sight.
class TMemo : public TControl {
  public:
    explicit TMemo(TControl &parent);
    void SetColor(TColor colour) override;
    void SetBorder(bool border);

    TStrings Lines{*this};
};

class TImage;

enum TBrushStyle { bsSolid, bsClear };
enum TPenStyle { psSolid, psClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
};

// Drawing on an image's bitmap. Everything beyond the bitmap is dropped
// silently.
class TCanvas {
  public:
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;
    ~TCanvas();

    TBrush Brush;
    TPen Pen;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The rectangle (x1, y1) … (x2, y2) with the right and bottom edges
    // excluded: filled with the brush, outlined with the pen.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Fills columns left … right − 1 of rows top … bottom − 1 straight into
    // the pixel memory, clipped once; the brush and pen are left alone.
    void FillBlock(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                   TColor colour);
    void SetPixel(int x, int y, TColor colour);
    // The colour of a pixel; clNone beyond the bitmap.
    TColor Pixel(int x, int y) const;
    static constexpr TColor clNone = 0x1FFFFFFF;

    // The pixel memory of row y (0 ≤ y < Height()), one pixelword a pixel.
    std::uint32_t *ScanLine(int y) { return bits_ + static_cast<std::ptrdiff_t>(y) * stride_; }
    const std::uint32_t *ScanLine(int y) const {
        return bits_ + static_cast<std::ptrdiff_t>(y) * stride_;
    }

  private:
    friend class TImage;
    TCanvas(int width, int height);
    struct Bitmap;
    Bitmap *bitmap_;
    std::uint32_t *bits_ = nullptr;
    std::ptrdiff_t stride_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// A picture on screen. Its canvas is made on the first request, at the
// image's size at that moment, and keeps that size.
class TImage : public TControl {
  public:
    explicit TImage(TControl &parent);
    ~TImage() override;
    TCanvas &Canvas();
    bool HasCanvas() const { return canvas_ != nullptr; }
    // Repaints the image on screen at once.
    void Refresh();

    TNotifyEvent OnClick;

  private:
    TCanvas *canvas_ = nullptr;
};
