// The pixels behind a canvas: a 32-bit image, and whom to tell when a drawing
// changed part of it. Private to the toolkit layer.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>

#include "platform/graphics.h"

class TSurface {
public:
    QImage image;
    // Called with the rectangle that a drawing changed (already clipped).
    std::function<void(const QRect&)> onChange;

    void resize(int w, int h);
    void changed(const QRect& r) {
        if (onChange && !r.isEmpty()) onChange(r);
    }
};

// The Qt colour a TColor stands for.
QColor toQColor(TColor c);
// The Qt font for a TFont, with its height resolved by the sign rule.
const QFont& toQFont(const TFont& f);
