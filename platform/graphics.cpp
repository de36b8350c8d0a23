// Colours, fonts, the canvas primitives and bitmaps.
#include "platform/graphics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStaticText>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

#include "platform/surface.h"

namespace {

// System colours used when there is no application palette yet.
constexpr TColor fallbackBtnFace = 0x00F0F0F0;
constexpr TColor fallbackWindow = 0x00FFFFFF;
constexpr TColor fallbackWindowText = 0x00000000;

TColor fromQColor(const QColor& q) {
    return static_cast<TColor>(q.red()) | (static_cast<TColor>(q.green()) << 8) |
           (static_cast<TColor>(q.blue()) << 16);
}

QRgb toRgb(TColor c) {
    const TColor v = ColorToRGB(c);
    return qRgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

}  // namespace

TColor ColorToRGB(TColor c) {
    if ((c & 0xFF000000u) != 0xFF000000u) return c & 0x00FFFFFFu;
    const bool havePalette = QCoreApplication::instance() != nullptr;
    const QPalette pal = havePalette ? QApplication::palette() : QPalette();
    switch (c) {
        case clBtnFace:
            return havePalette ? fromQColor(pal.color(QPalette::Button)) : fallbackBtnFace;
        case clWindow:
            return havePalette ? fromQColor(pal.color(QPalette::Base)) : fallbackWindow;
        case clWindowText:
            return havePalette ? fromQColor(pal.color(QPalette::WindowText)) : fallbackWindowText;
        default:
            return c & 0x00FFFFFFu;
    }
}

QColor toQColor(TColor c) { return QColor::fromRgb(toRgb(c)); }

// Fonts are looked up once per name, height and style. A negative height is
// the pixel (em) size; a positive one is the cell height, met by the largest
// pixel size whose ascent plus descent does not exceed it.
const QFont& toQFont(const TFont& f) {
    static std::map<std::tuple<std::string, int, TFontStyles>, QFont> cache;
    const auto key = std::make_tuple(f.Name, f.Height, f.Style);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;

    QFont q(QString::fromStdString(f.Name));
    q.setBold((f.Style & fsBold) != 0);
    q.setItalic((f.Style & fsItalic) != 0);
    q.setUnderline((f.Style & fsUnderline) != 0);
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setStyleStrategy(QFont::PreferAntialias);
    if (f.Height < 0) {
        q.setPixelSize(-f.Height);
    } else {
        // The cell height grows with the pixel size, and every size measured
        // costs a font load: one measurement at the cell size gives the
        // proportion, then a step or two either way finds the exact size.
        const int cell = std::max(f.Height, 1);
        const auto heightAt = [&q](int px) {
            q.setPixelSize(px);
            return QFontMetrics(q).height();
        };
        int px = std::clamp(cell * cell / std::max(heightAt(cell), 1), 1, cell);
        while (px > 1 && heightAt(px) > cell) --px;
        while (px < cell && heightAt(px + 1) <= cell) ++px;
        q.setPixelSize(px);
    }
    return cache.emplace(key, q).first->second;
}

void TSurface::resize(int w, int h) {
    QImage next(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
    next.fill(Qt::white);
    image = next;
}

// --- canvas -------------------------------------------------------------

namespace {

// Fills the part of [l, r) x [t, b) that lies on the image.
QRect fillClipped(QImage& img, int l, int t, int r, int b, QRgb rgb) {
    const QRect area = QRect(QPoint(l, t), QPoint(r - 1, b - 1)).intersected(img.rect());
    if (area.isEmpty()) return area;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(row + area.left(), row + area.right() + 1, rgb);
    }
    return area;
}

}  // namespace

void TCanvas::FillRect(const TRect& r) {
    if (Brush.Style == bsClear) return;
    surface_->changed(fillClipped(surface_->image, r.left, r.top, r.right, r.bottom, toRgb(Brush.Color)));
}

void TCanvas::MoveTo(int x, int y) { PenPos = {x, y}; }

// Bresenham from the current point to (x, y), the end point left out. A pen
// wider than one pixel puts a square of its width at each point. Horizontal
// and vertical lines, the only ones this program draws, are one clipped fill
// of their span.
void TCanvas::LineTo(int x, int y) {
    QImage& img = surface_->image;
    const QRgb rgb = toRgb(Pen.Color);
    const int w = std::max(Pen.Width, 1);
    const int lo = -(w - 1) / 2;
    int x0 = PenPos.x, y0 = PenPos.y;
    PenPos = {x, y};
    if (x0 == x && y0 == y) return;
    if (y0 == y || x0 == x) {
        // The points drawn run from the start up to one short of the end.
        const int first = y0 == y ? x0 : y0, end = y0 == y ? x : y;
        const int lowest = end > first ? first : end + 1;
        const int highest = end > first ? end - 1 : first;
        if (y0 == y) surface_->changed(fillClipped(img, lowest + lo, y + lo, highest + lo + w, y + lo + w, rgb));
        else surface_->changed(fillClipped(img, x + lo, lowest + lo, x + lo + w, highest + lo + w, rgb));
        return;
    }
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    QRect touched;
    while (x0 != x || y0 != y) {
        touched |= fillClipped(img, x0 + lo, y0 + lo, x0 + lo + w, y0 + lo + w, rgb);
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
    surface_->changed(touched);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    QImage& img = surface_->image;
    if (x2 <= x1 || y2 <= y1 || img.isNull()) return;
    const QRect bounds(x1, y1, x2 - x1, y2 - y1);
    const int w = std::max(Pen.Width, 1);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setClipRect(bounds);
        // The outline's outer edge runs along the bounds: its centre line is
        // half a pen width inside them.
        const qreal inset = w / 2.0;
        const QRectF path(x1 + inset, y1 + inset, (x2 - x1) - w, (y2 - y1) - w);
        const qreal rx = std::min<qreal>(cornerWidth / 2.0, path.width() / 2.0);
        const qreal ry = std::min<qreal>(cornerHeight / 2.0, path.height() / 2.0);
        QPen pen(toQColor(Pen.Color));
        pen.setWidth(w);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        if (Brush.Style == bsClear) p.setBrush(Qt::NoBrush);
        else p.setBrush(toQColor(Brush.Color));
        p.drawRoundedRect(path, rx, ry);
    }
    surface_->changed(bounds.intersected(img.rect()));
}

namespace {

// A text laid out once in one font: its advance width and its glyph run.
// Shaping a text is most of what drawing it costs, and this program draws
// the same few texts (box numbers, journal lines, captions) over and over.
struct TextRun {
    int advance = 0;
    int height = 0;  // the cell: ascent plus descent
    QStaticText glyphs;
};

const TextRun& textRun(const QFont& font, const std::string& text) {
    static std::map<std::pair<const QFont*, std::string>, TextRun> cache;
    constexpr size_t maxRuns = 4096;  // texts are few; the bound only guards memory
    const auto key = std::make_pair(&font, text);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    if (cache.size() >= maxRuns) cache.clear();
    const QString s = QString::fromStdString(text);
    TextRun run;
    const QFontMetrics fm(font);
    run.advance = fm.horizontalAdvance(s);
    run.height = fm.height();
    run.glyphs.setText(s);
    run.glyphs.setTextFormat(Qt::PlainText);
    run.glyphs.setPerformanceHint(QStaticText::AggressiveCaching);
    run.glyphs.prepare(QTransform(), font);
    return cache.emplace(key, std::move(run)).first->second;
}

}  // namespace

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const QFont& font = toQFont(Font);
    const TextRun& run = textRun(font, text);
    const QRect cell(x, y, run.advance, run.height);
    QImage& img = surface_->image;
    PenPos = {x + cell.width(), y};
    if (img.isNull()) return;
    {
        QPainter p(&img);
        if (Brush.Style == bsSolid) p.fillRect(cell, toQColor(Brush.Color));
        p.setFont(font);
        p.setPen(toQColor(Font.Color));
        p.drawStaticText(QPointF(x, y), run.glyphs);
    }
    // Glyphs may reach a little past the advance width (italic, overhangs).
    surface_->changed(cell.adjusted(-2, 0, 2, 0).intersected(img.rect()));
}

int TCanvas::TextWidth(const std::string& text) { return textRun(toQFont(Font), text).advance; }

int TCanvas::TextHeight(const std::string&) { return QFontMetrics(toQFont(Font)).height(); }

void TCanvas::CopyRect(const TRect& dest, TCanvas& src, const TRect& srcRect) {
    QImage& to = surface_->image;
    const QImage& from = src.surface_->image;
    if (dest.Width() == srcRect.Width() && dest.Height() == srcRect.Height()) {
        // Same size: a clipped row copy.
        const int dx = dest.left - srcRect.left, dy = dest.top - srcRect.top;
        QRect s = QRect(srcRect.left, srcRect.top, srcRect.Width(), srcRect.Height()).intersected(from.rect());
        s = s.translated(dx, dy).intersected(to.rect()).translated(-dx, -dy);
        if (s.isEmpty()) return;
        for (int y = s.top(); y <= s.bottom(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(y)) + s.left();
            auto* out = reinterpret_cast<QRgb*>(to.scanLine(y + dy)) + s.left() + dx;
            std::copy(in, in + s.width(), out);
        }
        surface_->changed(s.translated(dx, dy));
        return;
    }
    const QRect d(dest.left, dest.top, dest.Width(), dest.Height());
    if (to.isNull() || from.isNull()) return;
    {
        QPainter p(&to);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(d, from, QRect(srcRect.left, srcRect.top, srcRect.Width(), srcRect.Height()));
    }
    surface_->changed(d.intersected(to.rect()));
}

void TCanvas::Draw(int x, int y, TBitmap& bitmap) {
    TCanvas& src = *bitmap.Canvas();
    CopyRect(Rect(x, y, x + bitmap.Width(), y + bitmap.Height()), src,
             Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

TColor TCanvas::Pixel(int x, int y) const {
    const QImage& img = surface_->image;
    if (!img.rect().contains(x, y)) return 0;
    const QRgb v = img.pixel(x, y);
    return static_cast<TColor>(qRed(v)) | (static_cast<TColor>(qGreen(v)) << 8) |
           (static_cast<TColor>(qBlue(v)) << 16);
}

int TCanvas::SurfaceWidth() const { return surface_->image.width(); }
int TCanvas::SurfaceHeight() const { return surface_->image.height(); }

// --- bitmap -------------------------------------------------------------

TBitmap::TBitmap() : surface_(std::make_unique<TSurface>()), canvas_(surface_.get()) {}
TBitmap::~TBitmap() = default;

// The size is kept apart from the image, which is empty while either side is 0.
void TBitmap::SetWidth(int w) {
    width_ = std::max(w, 0);
    surface_->resize(width_, height_);
}

void TBitmap::SetHeight(int h) {
    height_ = std::max(h, 0);
    surface_->resize(width_, height_);
}
