// The pixels behind a canvas: a 32-bit image, and whom to tell when a drawing
// changed part of it. Private to the toolkit layer.
//
// Every surface is kept at the application's scale k: each layout pixel is
// k x k device pixels of the image, so a surface of w x h layout pixels holds
// an image of kw x kh. Canvas coordinates are layout pixels; only the image
// is in device pixels.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <vector>

#include "platform/graphics.h"

// The scale k of the whole program: the primary screen's device pixel ratio
// rounded to the nearest integer (a half rounds up), at least 1. It is read
// once the toolkit has started; before that it is 1.
int layoutScale();

class TSurface {
public:
    QImage image;
    int scale = 1;
    // The layout pixel at the image's top-left corner: (0, 0) for a surface
    // that holds all of its control, another for one that holds a part of it
    // only while that part is painted.
    QPoint origin;
    // Called with the rectangle, in layout pixels, that a drawing changed
    // (already clipped to the surface).
    std::function<void(const QRect&)> onChange;

    // Makes the surface w x h layout pixels, white, at the application's scale.
    void resize(int w, int h);
    // The layout pixels that the image holds.
    QRect layoutRect() const { return QRect(origin, QSize(image.width() / scale, image.height() / scale)); }
    // The device pixels of the image that hold a rectangle of layout pixels.
    QRect toDevice(const QRect& r) const;
    // Takes a changed rectangle in device pixels and reports it in layout pixels.
    void changed(const QRect& device);

    // Text cells, for the tests that tell text from the rest of a drawing:
    // while recording is on, each surface lists the cells of the texts drawn
    // on it (in layout pixels, with the text's colour). A fill that covers a
    // cell whole drops it; a copy takes the cells of what it copies along.
    struct TextCell {
        QRect cell;
        TColor color;
    };
    static bool recordText;
    std::vector<TextCell> textCells;
    void addTextCell(const QRect& cell, TColor color);
    void dropTextCellsIn(const QRect& area);
    void copyTextCells(const TSurface& from, const QRect& source, QPoint to);
};

// The Qt colour a TColor stands for.
QColor toQColor(TColor c);
// The Qt font for a TFont, with its height resolved by the sign rule.
const QFont& toQFont(const TFont& f);
