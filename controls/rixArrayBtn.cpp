#include "controls/rixArrayBtn.h"

#include <algorithm>

#include "platform/forms.h"

namespace {

// Entries of the colour scheme.
constexpr int upFace = 0;
constexpr int downFace = 1;
constexpr int grayEdge = 2;
constexpr int lightEdge = 3;
constexpr int darkEdge = 4;

// The colours a status is drawn with: the face, the first colour (bs3D top
// and left edges, bsFlat outline) and the second (bs3D bottom and right edges).
struct TBtnLook {
    int face;
    int first;
    int second;
};
constexpr TBtnLook flatLook{upFace, grayEdge, grayEdge};
constexpr TBtnLook downLook{downFace, darkEdge, lightEdge};
constexpr TBtnLook hiLook{upFace, lightEdge, darkEdge};

// Fields of a state byte.
constexpr uint8_t groupMask = 0x0F;
constexpr int kindShift = 4;
constexpr uint8_t kindMask = 0x03;
constexpr int statusShift = 6;
constexpr uint8_t keepKindAndGroup = 0x3F;

// The state byte of a cell that holds a button after ResetBtns: flat,
// latching, group 0 (0x50).
constexpr uint8_t resetState = (stFlat << statusShift) | (bkLatching << kindShift);

// Limits of the properties.
constexpr uint8_t minBtnSize = 10;
constexpr uint8_t minBtnEdge = 1;
constexpr uint8_t maxBtnEdge = 2;
constexpr int32_t minCorner = 10;
constexpr int32_t maxCorner = 40;

// Clamps a Rows or Columns value to 1..48.
uint8_t clampGridSize(uint8_t value) { return std::clamp<uint8_t>(value, 1, maxBtns); }

}  // namespace

TRixArrayBtn::TRixArrayBtn(TForm* owner) : TGraphicControl(owner) {
    // The canvas font is a copy of Font as it is now; later writes of Font
    // do not reach it.
    Canvas()->Font = Font();
    // No button under the mouse, none waiting for a release.
    hoverBtn = noBtn;
    pendingBtn = noBtn;
    // Bevelled buttons with one-pixel edges in the default colours.
    btnShape_ = bs3D;
    btnEdge_ = 1;
    btnColors = &defaultBtnColors;
    // A 2 x 2 grid of flat latching buttons.
    rows_ = 2;
    columns_ = 2;
    ResetBtns();
    // Button size, spacing and border.
    btnWidth_ = 40;
    btnHeight_ = 30;
    btnSpacing_ = 5;
    border_ = 10;
    // 105 x 85 pixels.
    FitSize();
}

int32_t TRixArrayBtn::BtnCount() const { return int32_t{rows_} * int32_t{columns_}; }

// --- state bytes ------------------------------------------------------------

TBtnStatus TRixArrayBtn::BtnStatus(uint8_t n) const { return static_cast<TBtnStatus>(btnState.at(n) >> statusShift); }

void TRixArrayBtn::SetBtnStatus(uint8_t n, TBtnStatus status) {
    uint8_t& state = btnState.at(n);
    state = static_cast<uint8_t>((state & keepKindAndGroup) | (status << statusShift));
}

TBtnKind TRixArrayBtn::BtnKind(uint8_t n) const {
    return static_cast<TBtnKind>((btnState.at(n) >> kindShift) & kindMask);
}

uint8_t TRixArrayBtn::BtnGroup(uint8_t n) const { return btnState.at(n) & groupMask; }

void TRixArrayBtn::ResetBtns() {
    const int32_t count = BtnCount();
    for (int32_t i = 0; i <= maxBtns; ++i) btnState.at(i) = i < count ? resetState : 0;
}

// --- properties -------------------------------------------------------------

void TRixArrayBtn::FitSize() {
    // Rows and Columns are never 0.
    if (rows_ == 0) rows_ = 1;
    if (columns_ == 0) columns_ = 1;
    // The grid plus a border on each side; the base control repaints on a
    // change of size.
    const int32_t border = border_, spacing = btnSpacing_;
    SetWidth(2 * border + int32_t{columns_} * (int32_t{btnWidth_} + spacing) - spacing);
    SetHeight(2 * border + int32_t{rows_} * (int32_t{btnHeight_} + spacing) - spacing);
}

void TRixArrayBtn::SetBorder(uint8_t value) {
    border_ = value;
    FitSize();
}

void TRixArrayBtn::SetBtnHeight(uint8_t value) {
    btnHeight_ = std::max(value, minBtnSize);
    FitSize();
}

void TRixArrayBtn::SetBtnSpacing(uint8_t value) {
    btnSpacing_ = value;
    FitSize();
}

void TRixArrayBtn::SetBtnShape(TBtnShape value) {
    btnShape_ = value;
    // The frame changes too: the whole control is drawn again by Paint.
    Invalidate();
}

void TRixArrayBtn::SetBtnWidth(uint8_t value) {
    btnWidth_ = std::max(value, minBtnSize);
    FitSize();
}

void TRixArrayBtn::SetBtnEdge(uint8_t value) {
    btnEdge_ = std::clamp(value, minBtnEdge, maxBtnEdge);
    // Every button is drawn again at once with the new edge.
    PaintAllBtns();
}

void TRixArrayBtn::SetColumns(uint8_t value) {
    value = clampGridSize(value);
    // A grid too large for 48 buttons keeps one row.
    if (int32_t{value} * int32_t{rows_} > maxBtns) rows_ = 1;
    columns_ = value;
    // Every button goes up, without events.
    ResetBtns();
    FitSize();
}

void TRixArrayBtn::SetRows(uint8_t value) {
    value = clampGridSize(value);
    // A grid too large for 48 buttons keeps one column.
    if (int32_t{value} * int32_t{columns_} > maxBtns) columns_ = 1;
    rows_ = value;
    // Every button goes up, without events.
    ResetBtns();
    FitSize();
}

// --- geometry ---------------------------------------------------------------

TRect TRixArrayBtn::BtnRect(uint8_t n) const {
    const int32_t column = n % columns_, row = n / columns_;
    TRect r;
    r.left = border_ + column * (int32_t{btnWidth_} + btnSpacing_);
    r.top = border_ + row * (int32_t{btnHeight_} + btnSpacing_);
    r.right = r.left + btnWidth_;
    r.bottom = r.top + btnHeight_;
    return r;
}

// --- mouse --------------------------------------------------------------------

// Hit test: finds the button under (x, y) and moves the highlight to it.
void TRixArrayBtn::MouseMove(TShiftState, int x, int y) {
    // The point relative to the grid, and the grid pitch.
    const int32_t gx = x - border_, gy = y - border_;
    const int32_t px = int32_t{btnWidth_} + btnSpacing_, py = int32_t{btnHeight_} + btnSpacing_;
    // The offset inside the cell; zero or negative left of or above the grid.
    const int32_t dx = gx % px, dy = gy % py;
    // On a button only inside the grid and clear of the edge bands: BtnEdge + 1
    // pixels at the left and top of a button, BtnEdge at its right and bottom.
    uint8_t n = noBtn;
    if (gx < columns_ * px && gy < rows_ * py && btnEdge_ < dx && dx < btnWidth_ - btnEdge_ && btnEdge_ < dy &&
        dy < btnHeight_ - btnEdge_) {
        n = static_cast<uint8_t>((gy / py) * columns_ + gx / px);
    }
    // A hidden cell is no button.
    if (BtnStatus(n) == stHidden) n = noBtn;
    // Still on the same cell: nothing to draw.
    if (n == hoverBtn) return;
    // The hand over a button, the arrow elsewhere.
    SetCursor(n != noBtn ? crHandPoint : crArrow);
    // The button left behind goes back to flat unless it is down. (Stored
    // statuses of buttons are flat or down; a cell that has become hidden
    // since is not drawn.)
    if (hoverBtn != noBtn && BtnStatus(hoverBtn) == stFlat) PaintBtn(hoverBtn, stFlat);
    // The button now under the mouse is highlighted unless it is down.
    if (n != noBtn && BtnStatus(n) != stDown) PaintBtn(n, stHI);
    hoverBtn = n;
}

// Press, with any mouse button, on the button that the last hit test found.
void TRixArrayBtn::MouseDown(TMouseButton button, TShiftState, int, int) {
    pendingBtn = noBtn;
    // The press acts on the hovered button as it is now, whatever the event
    // handlers below do to the hover.
    const uint8_t n = hoverBtn;
    if (n == noBtn) return;
    const TBtnStatus s = BtnStatus(n);
    // A flat button goes down, the rest of its group goes up, and the change
    // is reported.
    if (s == stFlat) {
        SetBtnStatus(n, stDown);
        PaintBtn(n, stDown);
        ReleaseGroup(n);
        if (onBtnChange) onBtnChange(this, n, stDown, button);
    }
    // A momentary button, and a toggle button that was down, go flat at the
    // release; a latching one stays.
    switch (BtnKind(n)) {
        case bkMomentary: pendingBtn = n; break;
        case bkToggle:
            if (s == stDown) pendingBtn = n;
            break;
        default: break;
    }
}

// Release, with any mouse button, wherever the mouse is.
void TRixArrayBtn::MouseUp(TMouseButton button, TShiftState, int, int) {
    if (pendingBtn == noBtn) return;
    // Drawn flat, not highlighted, even with the mouse still on it.
    SetBtnStatus(pendingBtn, stFlat);
    PaintBtn(pendingBtn, stFlat);
    if (onBtnChange) onBtnChange(this, pendingBtn, stFlat, button);
}

void TRixArrayBtn::CMMouseEnter() {
    if (OnEnter) OnEnter(this);
}

void TRixArrayBtn::CMMouseLeave() {
    // The hovered button loses its highlight unless it is down.
    if (hoverBtn != noBtn) {
        if (BtnStatus(hoverBtn) == stFlat) PaintBtn(hoverBtn, stFlat);
        hoverBtn = noBtn;
    }
    if (OnLeave) OnLeave(this);
}

// --- buttons down and up --------------------------------------------------------

void TRixArrayBtn::ReleaseGroup(uint8_t n) {
    // Every other down button of n's group goes up, in ascending order,
    // whatever its kind, without events.
    const uint8_t group = BtnGroup(n);
    const int32_t count = BtnCount();
    for (int32_t i = 0; i < count; ++i) {
        const auto cell = static_cast<uint8_t>(i);
        if (cell != n && BtnGroup(cell) == group && BtnStatus(cell) == stDown) {
            SetBtnStatus(cell, stFlat);
            PaintBtn(cell, stFlat);
        }
    }
}

void TRixArrayBtn::PressBtn(uint8_t n) {
    // Only a flat button goes down; no onBtnChange, whatever the kind.
    if (BtnStatus(n) != stFlat) return;
    SetBtnStatus(n, stDown);
    PaintBtn(n, stDown);
    ReleaseGroup(n);
}

// --- drawing --------------------------------------------------------------------

void TRixArrayBtn::Paint() {
    // The highlight is not redrawn; the next mouse move finds the button again.
    hoverBtn = noBtn;
    const TBtnColors& colors = *btnColors;
    TCanvas* c = Canvas();
    const int32_t w = Width(), h = Height();
    // The background. (The brush is made solid in case the owner's caption
    // drawing left it clear.)
    c->Brush.Style = bsSolid;
    c->Brush.Color = Color();
    c->Pen.Width = 1;
    c->Pen.Color = colors[grayEdge];
    c->FillRect(Rect(0, 0, w, h));
    // The frame: top and left in the first colour (white for bs3D, grey for
    // bsFlat), bottom and right in grey.
    if (border_ > 0) {
        c->Pen.Color = btnShape_ == bs3D ? colors[lightEdge] : colors[grayEdge];
        c->MoveTo(w - 1, 0);
        c->LineTo(0, 0);
        c->LineTo(0, h - 1);
        c->Pen.Color = colors[grayEdge];
        c->LineTo(w - 1, h - 1);
        c->LineTo(w - 1, 0);
    }
    // Every button in its stored status.
    const int32_t count = BtnCount();
    for (int32_t i = 0; i < count; ++i) {
        const auto cell = static_cast<uint8_t>(i);
        if (BtnStatus(cell) != stHidden) PaintBtn(cell, BtnStatus(cell));
    }
}

void TRixArrayBtn::PaintBtn(uint8_t n, TBtnStatus s) {
    const TRect r = BtnRect(n);
    TCanvas* c = Canvas();
    c->Pen.Width = 1;
    c->Brush.Style = bsSolid;
    // A hidden cell is background.
    if (s == stHidden) {
        c->Brush.Color = Color();
        c->FillRect(r);
        return;
    }
    // The colours of the status.
    const TBtnLook look = s == stDown ? downLook : s == stHI ? hiLook : flatLook;
    const TBtnColors& colors = *btnColors;
    const TColor face = colors[look.face], first = colors[look.first], second = colors[look.second];
    c->Brush.Color = face;
    if (btnShape_ == bsFlat) {
        // A rounded rectangle one pixel in from the top and left, outlined in
        // the first colour; the cell's pixels outside it are left as they are.
        const int32_t corner = std::clamp(int32_t{btnHeight_} / 2, minCorner, maxCorner);
        c->Pen.Width = btnEdge_;
        c->Pen.Color = first;
        c->RoundRect(r.left + 1, r.top + 1, r.right, r.bottom, corner, corner);
    } else {
        // The face, then one frame per pixel of edge width: top and left in the
        // first colour, bottom and right in the second.
        c->FillRect(r);
        for (int32_t i = 0; i < btnEdge_; ++i) {
            c->Pen.Color = first;
            c->MoveTo(r.right - 1 - i, r.top + i);
            c->LineTo(r.left + i, r.top + i);
            c->LineTo(r.left + i, r.bottom - 1 - i);
            c->Pen.Color = second;
            c->LineTo(r.right - 1 - i, r.bottom - 1 - i);
            c->LineTo(r.right - 1 - i, r.top + i);
        }
    }
    // The owner draws the caption on the face.
    if (onBtnPaint) onBtnPaint(this, n, s);
}

void TRixArrayBtn::BtnTextOut(uint8_t n, int x, int y, const std::string& text) {
    const TRect r = BtnRect(n);
    TCanvas* c = Canvas();
    const int w = c->TextWidth(text), h = c->TextHeight(text);
    if (x >= r.left && y >= r.top && x + w <= r.right && y + h <= r.bottom) {
        c->TextOut(x, y, text);
        return;
    }
    // A caption larger than its button is drawn on a copy of the button's
    // pixels, which is then put back: nothing reaches past the button.
    TBitmap face;
    face.SetWidth(r.Width());
    face.SetHeight(r.Height());
    TCanvas* f = face.Canvas();
    const TRect whole = Rect(0, 0, r.Width(), r.Height());
    f->CopyRect(whole, *c, r);
    f->Font = c->Font;
    f->Brush = c->Brush;
    f->TextOut(x - r.left, y - r.top, text);
    c->CopyRect(r, *f, whole);
}

void TRixArrayBtn::PaintAllBtns() {
    const int32_t count = BtnCount();
    for (int32_t i = 0; i < count; ++i) {
        const auto cell = static_cast<uint8_t>(i);
        PaintBtn(cell, BtnStatus(cell));
    }
}
