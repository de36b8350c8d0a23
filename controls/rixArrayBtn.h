// TRixArrayBtn: a windowless control that shows a grid of up to 48 buttons,
// Rows x Columns, numbered row by row from 0. It draws the buttons itself,
// flat and rounded or bevelled, highlights the button under the mouse, changes
// button statuses on presses and releases by each button's kind and group,
// and reports the change through onBtnChange. It draws no text: after drawing
// a button it raises onBtnPaint so that the owner can draw the caption on the
// control's canvas. The control's size follows from its grid properties.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/theme.h"

class TForm;

// Shape of all buttons of a control.
enum TBtnShape : uint8_t {
    bsFlat = 0,  // rounded outlined buttons
    bs3D = 1,    // rectangular buttons with bevelled edges
};

// Status of a cell. stHI is only ever drawn, never stored.
enum TBtnStatus : uint8_t {
    stHidden = 0,  // no button in this cell: drawn as background
    stFlat,        // button up
    stDown,        // button down
    stHI,          // button up and under the mouse: highlighted
};

// The two-bit kind held in a state byte; the value 3 behaves like bkLatching.
enum TBtnKind : uint8_t {
    bkMomentary = 0,
    bkLatching = 1,
    bkToggle = 2,
};

using TBtnChangeProc = std::function<void(TObject* sender, uint8_t BtnNr, TBtnStatus status, TMouseButton button)>;
using TBtnPaintProc = std::function<void(TObject* sender, uint8_t BtnNr, TBtnStatus status)>;

// A colour scheme, indexed 0 to 4 (see defaultBtnColors).
using TBtnColors = std::array<TColor, 5>;

// The theme's roles; in the light theme clSilver, 0x00F0F0F0, clGray, clWhite
// and 0x00202020.
inline constexpr TBtnColors defaultBtnColors = {
    clMenuFace,      // 0: face of a flat or highlighted button
    clMenuDownFace,  // 1: face of a down button
    clMenuEdge,      // 2: outline of a flat button; dark side of the frame
    clMenuLight,     // 3: light edges
    clMenuDark,      // 4: dark edges
};

// The button number that stands for no button.
inline constexpr uint8_t noBtn = 48;
// The largest Rows x Columns.
inline constexpr uint8_t maxBtns = 48;

class TRixArrayBtn : public TGraphicControl {
public:
    // Builds the control with its defaults: 2 x 2 flat latching buttons of
    // 40 x 30 pixels, spacing 5, border 10, bevelled: 105 x 85 pixels.
    explicit TRixArrayBtn(TForm* owner);

    void Paint() override;

    // Events, raised only when assigned.
    TBtnChangeProc onBtnChange;
    TBtnPaintProc onBtnPaint;
    TNotifyEvent OnEnter;
    TNotifyEvent OnLeave;

    // Properties. Writes are clamped as each setter says and never fail.
    uint8_t Border() const { return border_; }
    void SetBorder(uint8_t value);
    uint8_t BtnHeight() const { return btnHeight_; }
    void SetBtnHeight(uint8_t value);
    uint8_t BtnSpacing() const { return btnSpacing_; }
    void SetBtnSpacing(uint8_t value);
    TBtnShape BtnShape() const { return btnShape_; }
    void SetBtnShape(TBtnShape value);
    uint8_t BtnWidth() const { return btnWidth_; }
    void SetBtnWidth(uint8_t value);
    uint8_t BtnEdge() const { return btnEdge_; }
    void SetBtnEdge(uint8_t value);
    uint8_t Columns() const { return columns_; }
    void SetColumns(uint8_t value);
    uint8_t Rows() const { return rows_; }
    void SetRows(uint8_t value);

    // Puts button n down as a press would, without onBtnChange. Throws
    // std::out_of_range for n above 48.
    void PressBtn(uint8_t n);
    // The rectangle of the cell at place n of the grid; any n is accepted.
    TRect BtnRect(uint8_t n) const;
    // Draws a caption on button n's face with the canvas's font, its top-left
    // corner at (x, y) of the control, which may lie left of or above the
    // button: what lies outside the button's rectangle is clipped off.
    void BtnTextOut(uint8_t n, int x, int y, const std::string& text);

    // Fields of cell n's state byte. Throw std::out_of_range for n above 48.
    TBtnStatus BtnStatus(uint8_t n) const;
    TBtnKind BtnKind(uint8_t n) const;
    uint8_t BtnGroup(uint8_t n) const;

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void CMMouseEnter() override;
    void CMMouseLeave() override;

    // Replaces the status of cell n and keeps its kind and group. Throws
    // std::out_of_range for n above 48.
    void SetBtnStatus(uint8_t n, TBtnStatus status);
    // Every cell below Rows x Columns flat, latching, group 0; the rest hidden.
    void ResetBtns();
    // Width and Height from the grid properties.
    void FitSize();
    // Sets flat every other down button of n's group.
    void ReleaseGroup(uint8_t n);
    // Draws cell n in status s at once, then raises onBtnPaint (not for stHidden).
    void PaintBtn(uint8_t n, TBtnStatus s);
    // PaintBtn of every cell below Rows x Columns with its stored status.
    void PaintAllBtns();

    // One state byte per cell: bits 0-3 group, 4-5 kind, 6-7 status. Only
    // ResetBtns writes kind and group here; a subclass may give cells others.
    std::array<uint8_t, maxBtns + 1> btnState{};

private:
    // The number of cells that hold a button.
    int32_t BtnCount() const;

    uint8_t hoverBtn = noBtn;  // button under the mouse at the last hit test
    uint8_t rows_ = 0;
    uint8_t columns_ = 0;
    uint8_t btnWidth_ = 0;
    uint8_t btnHeight_ = 0;
    uint8_t btnEdge_ = 0;
    uint8_t btnSpacing_ = 0;
    uint8_t border_ = 0;
    TBtnShape btnShape_ = bs3D;
    const TBtnColors* btnColors = nullptr;  // the colour scheme drawn with
    uint8_t pendingBtn = noBtn;             // button to be set flat at the next release
};
