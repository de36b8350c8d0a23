// Controls of the toolkit layer. Every control that the program draws on (a
// paint box, a graphic control) keeps its on-screen pixels in a retained
// surface: drawing on its canvas shows at once, and the control's own paint
// hook (Paint, or a paint box's OnPaint) runs only when the control must be
// drawn whole: when it is first shown, shown again after being hidden or
// minimised, invalidated, or resized. The program's own drawing never causes
// it. The stock controls that draw only themselves (speed button, label,
// static text, image) and the form keep no pixels: they are drawn from their
// state whenever the window system shows them.
//
// Mouse: presses, moves and releases of any button reach the control under the
// mouse; while a button is down the pressed control keeps receiving moves and
// the release, in its own coordinates (which may then be negative). Moves with
// no button down reach the control under the mouse, and entering a control with
// no button down counts as a move there, so a control that follows the mouse
// knows where it is even when no move follows (as after a release that ended
// on another control). A press whose release cannot arrive (the window hidden
// or minimised, or taken from the mouse) is cancelled, never released: the
// control holding it is told through MouseCancel, and a late release does
// nothing.
//
// Keyboard: a control has the keyboard focus only when the program gives it
// (SetFocus); a click never moves it and the toolkit's own Tab order is not
// used. Every key pressed while the window is active goes to the form's
// OnKeyDown, whichever control has the focus, a held key's repeats with
// ssRepeat (which of them act is the program's rule). Focus marks (SetFocusMarks) are
// drawn over a control's pixels on the screen only, never into its surface,
// and only after a key pressed with no mouse button held: a mouse press hides
// them until the next key.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/accessibility.h"
#include "platform/graphics.h"
#include "platform/keys.h"

class TObject {
public:
    virtual ~TObject() = default;
};

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle, mbExtra1, mbExtra2 };

enum TCursor : int8_t { crDefault = 0, crArrow = -2, crHandPoint = -21 };

using TNotifyEvent = std::function<void(TObject* sender)>;
// The shift state has ssLeft, ssRight or ssMiddle while a mouse button is held.
using TKeyEvent = std::function<void(TObject* sender, uint16_t key, TShiftState shift)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
using TPaintOverEvent = std::function<void(TObject* sender, TCanvas* canvas)>;

class TForm;
class TControlWidget;  // the Qt widget behind a control (platform/widget.h)
class TPopupMenu;      // a pop-up menu (platform/dialogs.h)

class TControl : public TObject {
public:
    // The control is created on the form, which owns it and frees it.
    explicit TControl(TForm* owner);
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c);
    // While the colour was never set, the control takes its form's colour.
    TColor Color() const;
    void SetColor(TColor c);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& f);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& h);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v);
    TForm* Owner() const { return owner_; }

    // Asks for the whole control to be drawn again through its paint hook.
    void Invalidate();
    // Asks for the part r of a control that keeps no pixels to be drawn
    // again through its paint hook (on one that keeps them it is shown again
    // as it is).
    void Invalidate(const TRect& r);

    // A drawing over the control's pixels, on the screen only: while the
    // over area is not empty, every paint event shows there the surface's
    // pixels with PaintOver drawn over them, on a copy of them made for the
    // paint, a band of rows at a time (the canvas's ClipRect). The surface
    // itself is never drawn on, so a surface that shares a bitmap's pixels
    // keeps sharing them. Setting the area, even to the one it was, asks for
    // the old and the new one to be shown again.
    const TRect& OverArea() const { return overArea_; }
    void SetOverArea(const TRect& r);

    // Gives the control the keyboard focus.
    void SetFocus();
    // The focus marks over the control, in its coordinates; an empty
    // rectangle is no mark. `dotted`: a one-pixel dotted ring on the
    // rectangle's outermost pixels; `frame`: a two-pixel ring in the
    // system's highlight colour on its two outermost rows and columns. The
    // dotted ring is drawn over the frame.
    void SetFocusMarks(const TRect& dotted, const TRect& frame);
    const TRect& DottedMark() const { return dottedMark_; }
    const TRect& FrameMark() const { return frameMark_; }

    // What a screen reader hears of the control (platform/accessibility.h).
    TAccessibleInfo Accessible;
    // Tells a screen reader what changed since it was last told. The layer
    // calls it itself when a caption or a button's state changes.
    void AccessibleChanged();

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnMouseCancel;
    // The menu a right click on the control shows; none: a right click shows no
    // menu here, nor on the control below.
    TPopupMenu* PopupMenu = nullptr;

    // The Qt widget, for the layer itself.
    TControlWidget* Widget() const { return widget_.get(); }
    // The retained surface, for the layer itself.
    TSurface* Surface() const { return surface_.get(); }
    // Whether the control keeps its on-screen pixels; one that does not is
    // drawn whole, through Paint, in every paint event.
    virtual bool RetainsPixels() const { return true; }

    // Hooks called by the layer; overriding controls need not call these.
    virtual void Paint() {}
    // Draws over the control's pixels in its over area, on the canvas given.
    virtual void PaintOver(TCanvas*) {}
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    // The mouse came onto the control or left it; raise OnMouseEnter and
    // OnMouseLeave.
    virtual void CMMouseEnter();
    virtual void CMMouseLeave();
    // The press the control holds was cancelled: no release and no click will
    // follow. Raises OnMouseCancel.
    virtual void MouseCancel();
    // A left press and release on the control; raises OnClick.
    virtual void Click();
    // The caption or the font changed.
    virtual void TextChanged() { Invalidate(); }

protected:
    // The retained surface's canvas; public only on controls that draw.
    TCanvas* ControlCanvas() { return canvas_.get(); }

private:
    friend class TControlWidget;
    TForm* owner_;
    std::unique_ptr<TControlWidget> widget_;
    std::unique_ptr<TSurface> surface_;
    std::unique_ptr<TCanvas> canvas_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    TCursor cursor_ = crDefault;
    bool parentColor_ = true;
    TColor color_ = clBtnFace;
    TFont font_;
    std::string caption_;
    std::string hint_;
    bool showHint_ = false;
    TRect dottedMark_{};
    TRect frameMark_{};
    TRect overArea_{};
};

// A windowless control that draws itself on its canvas.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TForm* owner);
    TCanvas* Canvas() { return ControlCanvas(); }
};

// A blank surface that its owner draws on, in OnPaint and at any other time;
// OnPaintOver draws over it on the screen (see SetOverArea).
//
// A paint box may also keep no pixels (SetRetainsPixels(false)): then OnPaint
// draws it whole in every paint event, a band of rows at a time, and nothing
// else may draw on it or set its over area. Keeping pixels again gives it a
// white surface, which the screen shows until the program draws on it.
// Letting go of its pixels has it drawn whole again, unless sameOnScreen
// says that OnPaint draws the very pixels the surface held: then the screen
// keeps showing them, and only what is shown again later is drawn.
class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(TForm* owner);
    TNotifyEvent OnPaint;
    TPaintOverEvent OnPaintOver;
    void Paint() override;
    void PaintOver(TCanvas* canvas) override;
    bool RetainsPixels() const override { return retains_; }
    void SetRetainsPixels(bool v, bool sameOnScreen = false);

private:
    bool retains_ = true;
};

// A push button with a bevel; with a GroupIndex it latches: a click puts it
// down, and with AllowAllUp a click on the down button puts it up again.
// OnClick follows a left press and release on the button; OnMouseDown and
// OnMouseUp come for every button.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TForm* owner);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int g) { groupIndex_ = g; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool v) { allowAllUp_ = v; }
    bool Down() const { return down_; }
    void SetDown(bool v);

    void Paint() override;
    bool RetainsPixels() const override { return false; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseCancel() override;
    void Click() override;

private:
    bool Pressed() const;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
    bool leftHeld_ = false;
    bool mouseInside_ = false;
};

// One line of text, its cell's top-left corner at the control's corner, on
// the form's colour. With AutoSize (the default) the label takes the size of
// its text whenever the caption or the font changes.
class TLabel : public TControl {
public:
    explicit TLabel(TForm* owner);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    void Paint() override;
    bool RetainsPixels() const override { return false; }
    void TextChanged() override;

private:
    bool autoSize_ = true;
};

// A text field with a sunken one-pixel edge.
class TStaticText : public TControl {
public:
    explicit TStaticText(TForm* owner);
    // Where character i of the caption is drawn, in the control's
    // coordinates; empty past the caption's end.
    TRect CharRect(int i);
    void Paint() override;
    bool RetainsPixels() const override { return false; }
};

// A picture. When Transparent, the colour of the picture's bottom-left pixel
// is left out and the form shows through.
class TImage : public TControl {
public:
    explicit TImage(TForm* owner);
    ~TImage() override;
    TBitmap* Picture() { return picture_.get(); }
    // Call after drawing the picture: sizes the control to it when AutoSize.
    void PictureChanged();
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v) { autoSize_ = v; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) { transparent_ = v; }
    void Paint() override;
    bool RetainsPixels() const override { return false; }

private:
    std::unique_ptr<TBitmap> picture_;
    bool autoSize_ = false;
    bool transparent_ = false;
};
