// The pixels behind a canvas: a 32-bit image, and whom to tell when a drawing
// changed part of it. Private to the toolkit layer.
//
// Every surface is kept at the application's scale k: each layout pixel is
// k x k device pixels of the image, so a surface of w x h layout pixels holds
// an image of kw x kh. Canvas coordinates are layout pixels; only the image
// is in device pixels.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "platform/graphics.h"

// The scale k of the whole program: the primary screen's device pixel ratio
// rounded to the nearest integer (a half rounds up), at least 1. It is read
// once the toolkit has started; before that it is 1.
int layoutScale();

// A pixel's colour as the program writes colours, 0x00BBGGRR.
TColor fromRgb(QRgb v);

class TSurface {
public:
    ~TSurface() { endPainting(); }

    // The pixels. A surface on which nothing but fills of the whole of it
    // has been drawn keeps no image: every pixel is `solid`. A copy of one
    // whole surface onto another shares the image, which Qt copies for the
    // one that is drawn on next.
    QImage image;
    // The last band's image, while a control that keeps no pixels is painted:
    // the next band of its size is drawn on it, with the toolkit's painting
    // machinery that it keeps, instead of on a new one.
    QImage spare;
    QRgb solid = 0xFFFFFFFF;
    int scale = 1;
    // The layout pixels the surface holds: (0, 0) to its size for a surface
    // that holds all of its control, one band of it for a control that keeps
    // no pixels while that band is painted.
    QRect area;
    // Fills of part of a surface that keeps no image, in device pixels and
    // in the order drawn over `solid`, where `fillsApart` allows it: the band
    // of a control that keeps no pixels is shown as its colour and these
    // rectangles, and gets an image only once something else is drawn on it.
    struct Fill {
        QRect device;
        QRgb rgb;
    };
    std::vector<Fill> fills;
    bool fillsApart = false;
    // Called with the rectangle, in layout pixels, that a drawing changed
    // (already clipped to the surface).
    std::function<void(const QRect&)> onChange;

    // Makes the surface w x h layout pixels, white, at the application's scale.
    void resize(int w, int h);
    QRect layoutRect() const { return area; }
    // The image's own rectangle, whether or not it has been made yet.
    QRect deviceRect() const { return QRect(0, 0, area.width() * scale, area.height() * scale); }
    // The image, made of the solid colour and the fills kept apart first if
    // there was none (or left as it comes, for a caller that is about to
    // cover all of it).
    QImage& pixels(bool keepColour = true);
    // The device pixels of the image that hold a rectangle of layout pixels.
    QRect toDevice(const QRect& r) const;

    // A painter on the image in layout pixels, kept open from one text to
    // the next (opening one costs more than drawing a short text). It is
    // closed before the image is replaced and before another painter opens.
    QPainter& painter();
    void endPainting();
    // What the open painter was last given, so that it is not set again.
    const QFont* painterFont = nullptr;
    QRgb painterPen = 0;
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
    // The cells that the drawing over the surface (TControl::SetOverArea)
    // showed in the paints since the over area was last set.
    std::vector<TextCell> overCells;
    void addTextCell(const QRect& cell, TColor color);
    // Adds c to cells unless it is listed there already, cell and colour.
    static void listOnce(std::vector<TextCell>& cells, const TextCell& c);
    void dropTextCellsIn(const QRect& region);
    void copyTextCells(const TSurface& from, const QRect& source, QPoint to);

private:
    std::unique_ptr<QPainter> painter_;
};

// The Qt colour a TColor stands for.
QColor toQColor(TColor c);
// The Qt font for a TFont, with its height resolved by the sign rule.
const QFont& toQFont(const TFont& f);
// Its cell height (ascent plus descent), measured once.
int fontHeight(const TFont& f);
// Whether the face it is drawn in has a glyph for a Latin letter: with no
// font installed the font system still names families, but draws boxes.
bool drawsLetters(const TFont& f);
