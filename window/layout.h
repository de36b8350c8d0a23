// The main window's layout: one row per control, with its place, size,
// caption and font. The window is built from these rows in this order.
#pragma once

#include <variant>

#include "window/Unit1.h"

namespace layout {

// Which member of the window a row fills; the member's type is the control's kind.
using Slot = std::variant<TImage * TForm1::*, TLabel * TForm1::*, TRixArrayBtn * TForm1::*, TSpeedButton * TForm1::*,
                          TStaticText * TForm1::*, TPaintBox * TForm1::*>;

struct Row {
    const char* name;
    Slot slot;
    int left, top, width, height;
    const char* caption;
    TFont font;
    bool fixedSize = false;  // a label that keeps its size whatever its text
};

// The window itself.
constexpr int clientWidth = 979;
constexpr int clientHeight = 730;
inline constexpr const char* caption = "Norvant";

// The window's font; rows that say nothing else use it.
TFont formFont();

extern const Row rows[];
extern const int rowCount;

}  // namespace layout
