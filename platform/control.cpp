// The common control: its place, looks, text, marks and mouse hooks, which its
// widget turns Qt's events into; the graphic control and the paint box.
#include "platform/controls.h"

#include "platform/accessibility_p.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/surface.h"
#include "platform/theme.h"
#include "platform/widget.h"

namespace {

Qt::CursorShape toCursorShape(TCursor c) { return c == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor; }

}  // namespace

TControl::TControl(TForm* owner)
    : owner_(owner),
      widget_(std::make_unique<TControlWidget>(this, owner ? owner->Widget() : nullptr)),
      surface_(std::make_unique<TSurface>()),
      canvas_(std::make_unique<TCanvas>(surface_.get())) {
    surface_->onChange = [this](const QRect& r) { widget_->drawn(r); };
    if (owner_ != nullptr) {
        font_ = owner_->Font();
        canvas_->Font = font_;
        owner_->Adopt(this);
        widget_->show();
    }
}

TControl::~TControl() {
    if (owner_ != nullptr) owner_->Disown(this);
    // The widget goes first, while everything a screen reader may still ask
    // about is there; the window's item lister may not outlive the window.
    Accessible.countItems = nullptr;
    Accessible.item = nullptr;
    widget_.reset();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    widget_->setGeometry(left, top, width, height);
}

void TControl::SetVisible(bool v) {
    visible_ = v;
    widget_->setVisible(v);
}

void TControl::SetCursor(TCursor c) {
    if (c == cursor_) return;
    cursor_ = c;
    if (c == crDefault)
        widget_->unsetCursor();
    else
        widget_->setCursor(toCursorShape(c));
}

TColor TControl::Color() const {
    if (parentColor_ && owner_ != nullptr) return owner_->Color();
    return color_;
}

void TControl::SetColor(TColor c) {
    color_ = c;
    parentColor_ = false;
    Invalidate();
}

void TControl::SetFont(const TFont& f) {
    font_ = f;
    TextChanged();
}

void TControl::SetCaption(const std::string& c) {
    if (c == caption_) return;
    caption_ = c;
    if (owner_ == nullptr)
        widget_->setWindowTitle(QString::fromStdString(c));
    else
        TextChanged();
    AccessibleChanged();
}

void TControl::SetHint(const std::string& h) {
    hint_ = h;
    // Broken into lines only as it shows (TControlWidget::event): measuring it
    // here would load the tooltip's font for every control as the window is made.
    widget_->setToolTip(showHint_ ? QString::fromStdString(h) : QString());
    AccessibleChanged();
}

void TControl::SetShowHint(bool v) {
    showHint_ = v;
    SetHint(hint_);
}

void TControl::Invalidate() { widget_->requestFullPaint(); }

void TControl::Invalidate(const TRect& r) { widget_->drawn(qtRect(r)); }

void TControl::SetOverArea(const TRect& r) {
    // Two places that overlap, as those of a box moved by a few pixels, are
    // shown again as the one rectangle around both: hardly more pixels, and
    // one rectangle for the screen instead of the pieces of two.
    const QRect was = qtRect(overArea_), next = qtRect(r);
    if (was.intersects(next)) {
        widget_->drawn(was | next);
    } else {
        widget_->drawn(was);
        widget_->drawn(next);
    }
    overArea_ = r;
    surface_->overCells.clear();
}

void TControl::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void TControl::SetFocusMarks(const TRect& dotted, const TRect& frame) {
    if (dotted == dottedMark_ && frame == frameMark_) return;
    if (owner_ != nullptr && owner_->MarksShown()) {
        widget_->update(qtRect(dottedMark_));
        widget_->update(qtRect(frameMark_));
        widget_->update(qtRect(dotted));
        widget_->update(qtRect(frame));
    }
    dottedMark_ = dotted;
    frameMark_ = frame;
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::CMMouseEnter() {
    if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::CMMouseLeave() {
    if (OnMouseLeave) OnMouseLeave(this);
}

void TControl::MouseCancel() {
    if (OnMouseCancel) OnMouseCancel(this);
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

TGraphicControl::TGraphicControl(TForm* owner) : TControl(owner) {}

TPaintBox::TPaintBox(TForm* owner) : TGraphicControl(owner) {}

void TPaintBox::Paint() {
    if (OnPaint) OnPaint(this);
}

void TPaintBox::PaintOver(TCanvas* canvas) {
    if (OnPaintOver) OnPaintOver(this, canvas);
}

void TPaintBox::SetRetainsPixels(bool v, bool sameOnScreen) {
    if (v == retains_) return;
    retains_ = v;
    Surface()->resize(v ? Width() : 0, v ? Height() : 0);
    if (v)
        Widget()->update();
    else if (!sameOnScreen)
        Invalidate();
}
