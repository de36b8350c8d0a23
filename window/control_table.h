// The main window's controls: one row per control, in the order the window
// makes them. A row holds everything the window knows of its control: the
// member it fills (the member's type is the control's kind), its place and
// size, its caption, font and the caption's colour, and the handlers of its
// events. The window is built and bound from these rows alone; a new control
// is one row here plus its handlers.
//
// The rows are constant data, compiled in: reading them costs nothing at start.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <variant>

#include "window/Unit1.h"

namespace controlTable {

// Which member of the window a row fills; the member's type is the control's kind.
using Slot = std::variant<TImage * TForm1::*, TLabel * TForm1::*, TRixArrayBtn * TForm1::*, TSpeedButton * TForm1::*,
                          TStaticText * TForm1::*, TPaintBox * TForm1::*>;

struct Bounds {
    int left, top, width, height;
};

// A control's font: the window's face (fontName) at a height and in a style.
// A negative height is the character height in pixels. Font{} is the window's own.
struct Font {
    int height = -15;
    TFontStyles style = 0;
};

// The window's handlers, by the events' own types.
using NotifyHandler = void (TForm1::*)(TObject* sender);
using MouseHandler = void (TForm1::*)(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
using MouseMoveHandler = void (TForm1::*)(TObject* sender, TShiftState shift, int x, int y);
using BtnChangeHandler = void (TForm1::*)(TObject* sender, uint8_t BtnNr, TBtnStatus status, TMouseButton button);
using BtnPaintHandler = void (TForm1::*)(TObject* sender, uint8_t BtnNr, TBtnStatus status);

struct Row {
    const char* name;  // the member's name
    Slot member;
    Bounds bounds;
    const char* caption = "";
    Font font{};
    TColor color = clFormText;  // the caption's colour role (platform/theme.h)
    bool fixedSize = false;     // a label that keeps its size whatever its text
    // A latching button's group: a click puts it down, the next one up
    // again. 0: a button that comes up when released.
    int group = 0;
    // The control's place in the order Tab visits the focus stops, from 1;
    // 0: the keys never stop on it.
    uint8_t focusOrder = 0;

    // The handlers of the control's events; the ones left out are not bound.
    // OnPaint is a paint box's, onBtnChange and onBtnPaint the mode menu's.
    NotifyHandler OnClick = nullptr;
    MouseHandler OnMouseDown = nullptr;
    MouseMoveHandler OnMouseMove = nullptr;
    MouseHandler OnMouseUp = nullptr;
    NotifyHandler OnMouseLeave = nullptr;
    NotifyHandler OnMouseCancel = nullptr;
    NotifyHandler OnPaint = nullptr;
    BtnChangeHandler onBtnChange = nullptr;
    BtnPaintHandler onBtnPaint = nullptr;
};

// The window itself.
constexpr int clientWidth = 979;
constexpr int clientHeight = 730;
inline constexpr const char* caption = "Norvant";

// The toolkit's font for a row's font and colour.
inline TFont toolkitFont(Font f, TColor color = clFormText) { return TFont{fontName, f.height, f.style, color}; }
// The window's font; rows that say nothing else use it.
inline TFont formFont() { return toolkitFont(Font{}); }

// clang-format off
inline constexpr Row rows[] = {
    // Image1: the logo, which opens the web page
    {.name = "Image1", .member = &TForm1::Image1, .bounds = {8, 8, 125, 30},
     .focusOrder = 1, .OnClick = &TForm1::Image1Click},
    // Label2: "software" beside the logo
    {.name = "Label2", .member = &TForm1::Label2, .bounds = {144, 16, 56, 17}, .caption = "software"},
    // menuBtn: the mode menu, one button per mode; its size follows from its
    // grid (FitSize): 130 x 232
    {.name = "menuBtn", .member = &TForm1::menuBtn, .bounds = {8, 64, 0, 0}, .font = {-16, fsBold},
     .focusOrder = 2, .onBtnChange = &TForm1::menuBtnBtnChange, .onBtnPaint = &TForm1::menuBtnBtnPaint},
    // initBtn: "init", empties the tree and the journal
    {.name = "initBtn", .member = &TForm1::initBtn, .bounds = {152, 64, 89, 33}, .caption = "init",
     .font = {-15, fsBold}, .color = clInitCaption,
     .focusOrder = 3, .OnClick = &TForm1::initBtnClick},
    // startBtn: "link", while down the edits that follow are undone together
    {.name = "startBtn", .member = &TForm1::startBtn, .bounds = {152, 104, 89, 33}, .caption = "link",
     .font = {-19}, .group = 1,
     .focusOrder = 4, .OnClick = &TForm1::startBtnClick},
    // downbtn: "scan", one step of the walk
    {.name = "downbtn", .member = &TForm1::downbtn, .bounds = {152, 144, 89, 33}, .caption = "scan",
     .font = {-19},
     .focusOrder = 5, .OnClick = &TForm1::downbtnClick},
    // undoBtn: "undo", takes back the last edit or linked group
    {.name = "undoBtn", .member = &TForm1::undoBtn, .bounds = {152, 224, 89, 33}, .caption = "undo",
     .font = {-16, fsBold}, .color = clUndoCaption,
     .focusOrder = 6, .OnClick = &TForm1::undoBtnClick},
    // purgeBtn: "purge", frees what the journal holds aside
    {.name = "purgeBtn", .member = &TForm1::purgeBtn, .bounds = {152, 264, 89, 30}, .caption = "purge",
     .font = {-16, fsBold}, .color = clPurgeCaption,
     .focusOrder = 7, .OnClick = &TForm1::purgeBtnClick},
    // Label10: "overview" above the elements button
    {.name = "Label10", .member = &TForm1::Label10, .bounds = {152, 328, 46, 14}, .caption = "overview",
     .font = {-11}},
    // SpeedButton1: the elements button; held down, the overview of all 50 records
    {.name = "SpeedButton1", .member = &TForm1::SpeedButton1, .bounds = {152, 344, 89, 33}, .caption = "elements",
     .font = {-16, fsBold},
     .focusOrder = 9, .OnMouseDown = &TForm1::SpeedButton1MouseDown, .OnMouseUp = &TForm1::SpeedButton1MouseUp,
     .OnMouseCancel = &TForm1::SpeedButton1MouseCancel},
    // The status panel: each field of the marked element right of its label.
    // Label3, marktext: "element", the marked element's number
    {.name = "Label3",       .member = &TForm1::Label3,       .bounds = {8,   440, 52, 17}, .caption = "element"},
    {.name = "marktext",     .member = &TForm1::marktext,     .bounds = {72,  440, 41, 21}},
    // Label1, freeText: "free", the number of free elements
    {.name = "Label1",       .member = &TForm1::Label1,       .bounds = {136, 440, 25, 17}, .caption = "free"},
    {.name = "freeText",     .member = &TForm1::freeText,     .bounds = {168, 440, 53, 21}},
    // Label4 .. Label9 and xtext .. previoustext: the marked element's record
    {.name = "Label4",       .member = &TForm1::Label4,       .bounds = {56,  472, 9,  17}, .caption = "X"},
    {.name = "xtext",        .member = &TForm1::xtext,        .bounds = {72,  472, 41, 21}},
    {.name = "Label5",       .member = &TForm1::Label5,       .bounds = {56,  504, 9,  17}, .caption = "Y"},
    {.name = "ytext",        .member = &TForm1::ytext,        .bounds = {72,  504, 41, 21}},
    {.name = "Label6",       .member = &TForm1::Label6,       .bounds = {24,  536, 41, 17}, .caption = "parent"},
    {.name = "parenttext",   .member = &TForm1::parenttext,   .bounds = {72,  536, 41, 21}},
    {.name = "Label7",       .member = &TForm1::Label7,       .bounds = {32,  568, 30, 17}, .caption = "child"},
    {.name = "childtext",    .member = &TForm1::childtext,    .bounds = {72,  568, 41, 21}},
    {.name = "Label8",       .member = &TForm1::Label8,       .bounds = {32,  600, 27, 17}, .caption = "next"},
    {.name = "nexttext",     .member = &TForm1::nexttext,     .bounds = {72,  600, 41, 21}},
    {.name = "Label9",       .member = &TForm1::Label9,       .bounds = {8,   632, 55, 17}, .caption = "previous"},
    {.name = "previoustext", .member = &TForm1::previoustext, .bounds = {72,  632, 41, 21}},
    // msglabel: the message line
    {.name = "msglabel", .member = &TForm1::msglabel, .bounds = {8, 688, 241, 17}, .fixedSize = true},
    // actionbox: the journal view, one line per journal entry
    {.name = "actionbox", .member = &TForm1::actionbox, .bounds = {256, 16, 190, 700},
     .focusOrder = 8, .OnPaint = &TForm1::actionboxPaint},
    // treebox: the tree picture, where the boxes are dragged
    {.name = "treebox", .member = &TForm1::treebox, .bounds = {464, 16, pictureWidth, pictureHeight},
     .focusOrder = 10, .OnMouseDown = &TForm1::treeboxMouseDown, .OnMouseMove = &TForm1::treeboxMouseMove,
     .OnMouseUp = &TForm1::treeboxMouseUp, .OnMouseLeave = &TForm1::treeboxMouseLeave,
     .OnMouseCancel = &TForm1::treeboxMouseCancel, .OnPaint = &TForm1::treeboxPaint},
};
// clang-format on

inline constexpr std::size_t rowCount = std::size(rows);

// The control a row made.
inline TControl* control(const TForm1& form, const Row& row) {
    return std::visit([&](auto member) -> TControl* { return form.*member; }, row.member);
}

// The rows of the focus stops, in Tab order.
inline constexpr std::size_t stopCount = [] {
    std::size_t n = 0;
    for (const Row& row : rows) n += row.focusOrder != 0 ? 1 : 0;
    return n;
}();
inline constexpr std::array<std::size_t, stopCount> stopRows = [] {
    std::array<std::size_t, stopCount> stops{};
    for (std::size_t i = 0; i < rowCount; ++i)
        if (rows[i].focusOrder != 0 && rows[i].focusOrder <= stopCount) stops[rows[i].focusOrder - 1] = i;
    return stops;
}();

namespace checks {

template <class Control>
constexpr bool holds(const Row& row) {
    return std::holds_alternative<Control * TForm1::*>(row.member);
}

// A paint event only on a paint box, the menu's events only on the menu, a
// group only on a button: anything else would silently not be bound.
constexpr bool eventsFitKinds() {
    for (const Row& row : rows) {
        if (row.OnPaint != nullptr && !holds<TPaintBox>(row)) return false;
        if ((row.onBtnChange != nullptr || row.onBtnPaint != nullptr) && !holds<TRixArrayBtn>(row)) return false;
        if (row.group != 0 && !holds<TSpeedButton>(row)) return false;
        if (row.fixedSize && !holds<TLabel>(row)) return false;
    }
    return true;
}
// The undefined-behaviour sanitizer's null checks make a comparison of a member
// function's address with nullptr no constant expression; the plain build checks.
#ifndef NORVANT_SANITIZED
static_assert(eventsFitKinds(), "a row has an event or a setting its kind of control does not have");
#endif

// Every place in the focus order from 1 to the number of stops, each once.
constexpr bool focusOrderWhole() {
    for (std::size_t place = 1; place <= stopCount; ++place) {
        int n = 0;
        for (const Row& row : rows) n += row.focusOrder == place ? 1 : 0;
        if (n != 1) return false;
    }
    return true;
}
static_assert(focusOrderWhole(), "the focus stops' places are not 1, 2, 3 ... each once");

}  // namespace checks

}  // namespace controlTable
