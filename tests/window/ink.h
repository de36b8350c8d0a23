// The dark pixels of a canvas region as text, for comparing drawn texts with
// a reference drawing whatever font the machine resolves.
#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "window/Unit1.h"

// Dark pixels of a canvas region, cropped to their bounding box, one text row
// per pixel row; left and top give the box's place.
struct Ink {
    int left = INT_MAX, top = INT_MAX;
    std::vector<std::string> rows;
    bool empty() const { return rows.empty(); }
};

inline bool isDark(TColor c) { return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 3 * 0x90; }

// Of any pixels read as a canvas's are, Pixel(x, y) in layout pixels: a
// canvas, or what the screen shows of a control (ShownPixels).
template <class Pixels>
Ink inkIn(const Pixels& canvas, int x0, int y0, int x1, int y1) {
    Ink ink;
    int right = -1, bottom = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (isDark(canvas.Pixel(x, y))) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    for (int y = ink.top; y <= bottom; ++y) {
        std::string row;
        for (int x = ink.left; x <= right; ++x) row += isDark(canvas.Pixel(x, y)) ? '#' : '.';
        ink.rows.push_back(row);
    }
    return ink;
}

// A text as the journal's font draws it: its ink with the cell's top-left
// corner at (0, 0), and its advance.
struct Sample {
    Ink ink;
    int advance = 0;
};

inline Sample sample(const std::string& text) {
    constexpr int at = 10;
    TBitmap scratch;
    scratch.SetWidth(200);
    scratch.SetHeight(40);
    TCanvas& c = *scratch.Canvas();
    c.Brush.Color = ColorToRGB(clViewFace);
    c.FillRect(Rect(0, 0, 200, 40));
    c.Font.Name = "arial";
    c.Font.Height = 18;
    c.Font.Color = clBlack;
    c.Font.Style = 0;
    c.TextOut(at, at, text);
    Sample s{inkIn(c, 0, 0, 200, 40), c.TextWidth(text)};
    s.ink.left -= at;
    s.ink.top -= at;
    return s;
}
