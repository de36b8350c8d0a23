// Colours, fonts, the canvas primitives and bitmaps.
#include "platform/graphics.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRawFont>
#include <QScreen>
#include <QStaticText>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>

#include "platform/surface.h"
#include "platform/theme.h"

namespace {

// System colours used when there is no application palette yet.
constexpr TColor fallbackBtnFace = 0x00F0F0F0;
constexpr TColor fallbackWindow = 0x00FFFFFF;
constexpr TColor fallbackWindowText = 0x00000000;
constexpr TColor fallbackHighlight = 0x00C68C30;

TColor fromQColor(const QColor& q) { return fromRgb(q.rgb()); }

QRgb toRgb(TColor c) {
    const TColor v = ColorToRGB(c);
    return qRgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

}  // namespace

TColor ColorToRGB(TColor c) {
    if ((c & 0xFF000000u) == themeColorTag) c = ThemeColor(static_cast<TThemeRole>(c & 0xFFu));
    if ((c & 0xFF000000u) != 0xFF000000u) return c & 0x00FFFFFFu;
    const bool havePalette = QCoreApplication::instance() != nullptr;
    const QPalette pal = havePalette ? QApplication::palette() : QPalette();
    switch (c) {
        case clBtnFace: return havePalette ? fromQColor(pal.color(QPalette::Button)) : fallbackBtnFace;
        case clWindow: return havePalette ? fromQColor(pal.color(QPalette::Base)) : fallbackWindow;
        case clWindowText: return havePalette ? fromQColor(pal.color(QPalette::WindowText)) : fallbackWindowText;
        case clHighlight: return havePalette ? fromQColor(pal.color(QPalette::Highlight)) : fallbackHighlight;
        default: return c & 0x00FFFFFFu;
    }
}

QColor toQColor(TColor c) { return QColor::fromRgb(toRgb(c)); }

namespace {

// Arial is the program's one face. Where it is missing, Liberation Sans has
// its metrics, so the layout's texts fit as designed; after it come plain
// sans-serif faces. Without these the toolkit can fall back to whatever face
// sorts first, on a bare font setup a math face with much wider letters.
constexpr const char* arialStandIns[] = {"Liberation Sans", "Arimo", "DejaVu Sans", "Noto Sans", "FreeSans"};

// The installed face that a font name is drawn in, found once per name: the
// name itself where a face of that family is installed, else, for Arial, the
// first of its stand-ins that is. Naming the installed face spares the
// toolkit its search for the missing one, which for every new font asks
// fontconfig to sort all faces for fallbacks. Where none is installed the
// name is kept, and the toolkit finds what it can.
const QString& installedFace(const std::string& name) {
    static std::map<QString, QString> faces;  // by the name in lower case
    const QString asked = QString::fromStdString(name);
    const QString key = asked.toLower();
    auto it = faces.find(key);
    if (it != faces.end()) return it->second;
    QStringList installed = QFontDatabase::families(QFontDatabase::Latin);
    // A family that more than one foundry makes is listed once for each, as
    // "Family [Foundry]".
    for (QString& family : installed) family = family.left(family.indexOf(QLatin1String(" [")));
    QStringList wanted{asked};
    if (key == QLatin1String("arial"))
        for (const char* standIn : arialStandIns) wanted.append(QLatin1String(standIn));
    QString face = asked;
    for (const QString& w : wanted) {
        const auto found = std::find_if(installed.cbegin(), installed.cend(),
                                        [&](const QString& f) { return f.compare(w, Qt::CaseInsensitive) == 0; });
        if (found != installed.cend()) {
            face = *found;
            break;
        }
    }
    return faces.emplace(key, face).first->second;
}

// The font engine of each face and style, loaded once from the first font of
// it that is asked for; every other size is a copy of that engine at its size,
// which the toolkit makes without asking fontconfig again (each of its
// matches costs about as much as drawing all of the window's texts). A
// scalable face drawn without hinting gives the copy the metrics and the
// glyphs that an engine loaded for that size has.
QRawFont rawFontAt(const QFont& q, TFontStyles style, int px) {
    static std::map<std::pair<QString, TFontStyles>, QRawFont> engines;
    const auto key = std::make_pair(q.family(), static_cast<TFontStyles>(style & (fsBold | fsItalic)));
    auto it = engines.find(key);
    if (it == engines.end()) {
        QFont first(q);
        first.setPixelSize(px);
        QRawFont raw = QRawFont::fromFont(first);
        // With no font installed the toolkit hands out an engine that draws
        // boxes and has no face behind it (asking for its family crashes): it
        // is not taken, and texts are left to the toolkit as they come.
        if (raw.isValid() && raw.fontTable("cmap").isEmpty()) raw = QRawFont();
        it = engines.emplace(key, raw).first;
    }
    QRawFont raw = it->second;
    if (raw.isValid()) raw.setPixelSize(px);
    return raw;
}

// The cell height (ascent plus descent, each rounded, as the toolkit counts
// it) of a raw font.
int cellHeight(const QRawFont& raw) { return qRound(raw.ascent()) + qRound(raw.descent()); }

// A font as the canvases use it: the Qt font, its engine at its size and its
// cell height, which the layout asks for often and which would otherwise be
// measured every time.
struct ResolvedFont {
    QFont font;
    QRawFont raw;
    int height = 0;
};

// The vertical metrics per pixel of em of each face and style measured so
// far. A scalable face drawn without hinting has its ascent and descent in
// proportion to the pixel size, so one size of a face tells the cell height
// of every other size of it, and a cell height can be met without measuring
// each size tried.
struct Proportion {
    qreal ascent = 0;
    qreal descent = 0;
};

std::map<std::pair<std::string, TFontStyles>, Proportion>& proportions() {
    static std::map<std::pair<std::string, TFontStyles>, Proportion> known;
    return known;
}

// The cell height of q at pixel size px, noting the face's proportion on the
// way.
int measuredHeight(const QFont& q, const TFont& f, int px) {
    const QRawFont raw = rawFontAt(q, f.Style, px);
    if (!raw.isValid()) return QFontMetrics(q).height();
    proportions()[{f.Name, f.Style}] = {raw.ascent() / px, raw.descent() / px};
    return cellHeight(raw);
}

// The cell height that the proportion gives at pixel size px, as the toolkit
// counts it (ascent and descent rounded each), or -1 where either lies too
// near a rounding step to be sure of: the metrics are kept in 1/64 pixel.
int predictedHeight(const Proportion& p, int px) {
    const auto rounded = [](qreal v) {
        const qreal fraction = v - std::floor(v);
        return std::abs(fraction - 0.5) < 1.0 / 16 ? -1 : static_cast<int>(std::floor(v + 0.5));
    };
    const int a = rounded(p.ascent * px), d = rounded(p.descent * px);
    return a < 0 || d < 0 ? -1 : a + d;
}

// The largest pixel size whose cell height does not exceed `cell`. The first
// guess comes from the face's proportion, or, before any size of it has been
// measured, from a typical sans-serif cell of 1.15 em; the guess is measured,
// and the size above it is measured only where the proportion does not tell
// for sure.
int pixelSizeForCell(QFont& q, const TFont& f, int cell) {
    const auto at = [&](int px) {
        q.setPixelSize(px);
        return measuredHeight(q, f, px);
    };
    const auto known = proportions().find({f.Name, f.Style});
    int px = cell * 20 / 23;
    if (known != proportions().end()) {
        while (px > 1 && predictedHeight(known->second, px) > cell) --px;
        while (px < cell && predictedHeight(known->second, px + 1) != -1 &&
               predictedHeight(known->second, px + 1) <= cell)
            ++px;
    }
    px = std::clamp(px, 1, cell);
    while (px > 1 && at(px) > cell) --px;
    while (px < cell) {
        const int next = predictedHeight(proportions()[{f.Name, f.Style}], px + 1);
        if (next > cell) break;
        if (at(px + 1) > cell) break;
        ++px;
    }
    return px;
}

// Fonts are resolved once per name, height and style and shared by every
// canvas. A negative height is the pixel (em) size; a positive one is the cell
// height, met by the largest pixel size whose ascent plus descent does not
// exceed it.
const ResolvedFont& resolvedFont(const TFont& f) {
    static std::map<std::tuple<std::string, int, TFontStyles>, ResolvedFont> cache;
    // Canvases mostly ask for the font they asked for last.
    static const std::tuple<std::string, int, TFontStyles>* lastKey = nullptr;
    static const ResolvedFont* last = nullptr;
    if (last != nullptr && std::get<1>(*lastKey) == f.Height && std::get<2>(*lastKey) == f.Style &&
        std::get<0>(*lastKey) == f.Name)
        return *last;
    const auto key = std::make_tuple(f.Name, f.Height, f.Style);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QFont q(installedFace(f.Name));
        q.setStyleHint(QFont::SansSerif);
        q.setBold((f.Style & fsBold) != 0);
        q.setItalic((f.Style & fsItalic) != 0);
        q.setUnderline((f.Style & fsUnderline) != 0);
        q.setHintingPreference(QFont::PreferNoHinting);
        q.setStyleStrategy(QFont::PreferAntialias);
        const int px = f.Height < 0 ? -f.Height : pixelSizeForCell(q, f, std::max(f.Height, 1));
        q.setPixelSize(px);
        ResolvedFont r{q, rawFontAt(q, f.Style, px), 0};
        // Without an engine of its own (no font at all) the toolkit measures.
        r.height = r.raw.isValid() ? cellHeight(r.raw) : QFontMetrics(q).height();
        it = cache.emplace(key, std::move(r)).first;
    }
    lastKey = &it->first;
    last = &it->second;
    return it->second;
}

}  // namespace

const QFont& toQFont(const TFont& f) { return resolvedFont(f).font; }

int fontHeight(const TFont& f) { return resolvedFont(f).height; }

bool drawsLetters(const TFont& f) {
    const ResolvedFont& r = resolvedFont(f);
    return r.raw.isValid() ? r.raw.supportsCharacter(QChar(u'A')) : QFontMetrics(r.font).inFont(QChar(u'A'));
}

int layoutScale() {
    static int scale = 0;
    if (scale != 0) return scale;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return 1;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : qApp->devicePixelRatio();
    scale = std::max(1, static_cast<int>(std::floor(ratio + 0.5)));
    return scale;
}

bool TSurface::recordText = false;

namespace {

// Layout coordinates beyond this are off every surface; the bound keeps the
// device coordinates, k times larger, from overflowing.
constexpr int farOff = 1 << 24;

int clampLayout(int v) { return std::clamp(v, -farOff, farOff); }

}  // namespace

QRect TSurface::toDevice(const QRect& r) const {
    const int k = scale;
    const QPoint origin = area.topLeft();
    const int l = (clampLayout(r.left()) - origin.x()) * k, t = (clampLayout(r.top()) - origin.y()) * k;
    const int rr = (clampLayout(r.right() + 1) - origin.x()) * k, b = (clampLayout(r.bottom() + 1) - origin.y()) * k;
    return QRect(QPoint(l, t), QPoint(rr - 1, b - 1));
}

// A new surface is white and keeps no image until something other than a
// fill of the whole of it is drawn.
void TSurface::resize(int w, int h) {
    endPainting();
    scale = layoutScale();
    area = QRect(0, 0, std::max(w, 0), std::max(h, 0));
    image = QImage();
    solid = qRgb(255, 255, 255);
    fills.clear();
    textCells.clear();
}

QPainter& TSurface::painter() {
    if (!painter_) painter_ = std::make_unique<QPainter>();
    if (!painter_->isActive()) {
        painter_->begin(&pixels());
        if (scale != 1) painter_->scale(scale, scale);
        if (!area.topLeft().isNull()) painter_->translate(-area.topLeft());
        painterFont = nullptr;
        painterPen = 0;  // no colour of the program's: every colour is opaque
    }
    return *painter_;
}

void TSurface::endPainting() {
    if (painter_ && painter_->isActive()) painter_->end();
}

QImage& TSurface::pixels(bool keepColour) {
    if (image.isNull() && !area.isEmpty()) {
        if (spare.size() == deviceRect().size()) image = std::move(spare);
        spare = QImage();  // let go of before a new image is made
        if (image.isNull()) image = QImage(deviceRect().size(), QImage::Format_RGB32);
        if (keepColour) {
            image.fill(solid);
            for (const Fill& f : fills)
                for (int y = f.device.top(); y <= f.device.bottom(); ++y) {
                    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
                    std::fill(row + f.device.left(), row + f.device.right() + 1, f.rgb);
                }
        }
    }
    fills.clear();
    return image;
}

void TSurface::changed(const QRect& device) {
    if (!onChange || device.isEmpty()) return;
    const int k = scale;
    // The layout pixels that hold any of the changed device pixels.
    const int l = device.left() / k, t = device.top() / k;
    const int r = (device.right() + k) / k, b = (device.bottom() + k) / k;
    onChange(QRect(l, t, r - l, b - t).translated(area.topLeft()));
}

// A text drawn again in the same cell and colour (a control that keeps no
// pixels draws a text that crosses two of its bands in both) is listed once.
void TSurface::addTextCell(const QRect& cell, TColor color) {
    if (!cell.isEmpty()) listOnce(textCells, {cell, color});
}

void TSurface::listOnce(std::vector<TextCell>& cells, const TextCell& c) {
    const bool known = std::any_of(cells.begin(), cells.end(),
                                   [&](const TextCell& d) { return d.cell == c.cell && d.color == c.color; });
    if (!known) cells.push_back(c);
}

void TSurface::dropTextCellsIn(const QRect& region) {
    std::erase_if(textCells, [&](const TextCell& c) { return region.contains(c.cell); });
}

void TSurface::copyTextCells(const TSurface& from, const QRect& source, QPoint to) {
    dropTextCellsIn(QRect(to, source.size()));
    const QPoint shift = to - source.topLeft();
    for (const TextCell& c : from.textCells)
        if (source.intersects(c.cell)) textCells.push_back({c.cell.translated(shift), c.color});
}

// --- canvas -------------------------------------------------------------

namespace {

// Fills device pixels of the surface (the rectangle lies on it). A surface
// filled whole keeps no image: it lets go of the one it had, which, where
// it shares that image with another surface, also spares a copy of all of
// it that would only be painted over.
void fillDevice(TSurface& s, const QRect& area, QRgb rgb) {
    if (area == s.deviceRect()) {
        s.endPainting();
        s.image = QImage();
        s.solid = rgb;
        s.fills.clear();
        return;
    }
    // A few fills of whole layout pixels are kept apart where the surface
    // allows it; more are drawn on an image.
    constexpr size_t fillsKeptApart = 32;
    const int k = s.scale;
    const bool whole = area.left() % k == 0 && area.top() % k == 0 && area.width() % k == 0 && area.height() % k == 0;
    if (s.image.isNull() && s.fillsApart && whole && s.fills.size() < fillsKeptApart) {
        s.fills.push_back({area, rgb});
        return;
    }
    // bits() takes the image's own copy once, where each scanLine() would
    // ask again for every row. The first row is filled pixel by pixel, the
    // others are copies of it, which the C library makes in wide words.
    QImage& img = s.pixels();
    uchar* const bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    auto* const first = reinterpret_cast<QRgb*>(bits + area.top() * stride) + area.left();
    std::fill(first, first + area.width(), rgb);
    const size_t bytes = sizeof(QRgb) * static_cast<size_t>(area.width());
    for (int y = area.top() + 1; y <= area.bottom(); ++y)
        std::memcpy(bits + y * stride + sizeof(QRgb) * static_cast<size_t>(area.left()), first, bytes);
}

// Fills the part of the layout rectangle [l, r) x [t, b) that lies on the
// surface: k x k device pixels for each layout pixel. Returns the device
// pixels filled.
QRect fillClipped(TSurface& s, int l, int t, int r, int b, QRgb rgb) {
    if (r <= l || b <= t) return {};
    const QRect all = s.deviceRect();
    const QRect area = s.toDevice(QRect(QPoint(l, t), QPoint(r - 1, b - 1))).intersected(all);
    if (area.isEmpty()) return area;
    // Only the cells the fill covers on the surface go: on a band of a
    // control that keeps no pixels, the ones of the other bands stay.
    if (TSurface::recordText) s.dropTextCellsIn(QRect(QPoint(l, t), QPoint(r - 1, b - 1)).intersected(s.area));
    fillDevice(s, area, rgb);
    return area;
}

}  // namespace

void TCanvas::FillRect(const TRect& r) {
    if (Brush.Style == bsClear) return;
    surface_->changed(fillClipped(*surface_, r.left, r.top, r.right, r.bottom, toRgb(Brush.Color)));
}

void TCanvas::MoveTo(int x, int y) { PenPos = {x, y}; }

// Bresenham from the current point to (x, y), the end point left out. A pen
// wider than one pixel puts a square of its width at each point. Horizontal
// and vertical lines, the only ones this program draws, are one clipped fill
// of their span.
void TCanvas::LineTo(int x, int y) {
    TSurface& s = *surface_;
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
        if (y0 == y)
            s.changed(fillClipped(s, lowest + lo, y + lo, highest + lo + w, y + lo + w, rgb));
        else
            s.changed(fillClipped(s, x + lo, lowest + lo, x + lo + w, highest + lo + w, rgb));
        return;
    }
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    QRect touched;
    while (x0 != x || y0 != y) {
        touched |= fillClipped(s, x0 + lo, y0 + lo, x0 + lo + w, y0 + lo + w, rgb);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    s.changed(touched);
}

namespace {

// The rounded rectangle in layout pixels, drawn without antialiasing with its
// top-left corner at `at` of `img`.
void drawRoundRect(QImage& img, QPoint at, QSize size, int penWidth, TColor pen, const TBrush& brush, int cw, int ch) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(QRect(at, size));
    // The outline's outer edge runs along the bounds: its centre line is
    // half a pen width inside them.
    const qreal inset = penWidth / 2.0;
    const QRectF path(at.x() + inset, at.y() + inset, size.width() - penWidth, size.height() - penWidth);
    const qreal rx = std::min<qreal>(cw / 2.0, path.width() / 2.0);
    const qreal ry = std::min<qreal>(ch / 2.0, path.height() / 2.0);
    QPen qpen(toQColor(pen));
    qpen.setWidth(penWidth);
    qpen.setJoinStyle(Qt::MiterJoin);
    p.setPen(qpen);
    if (brush.Style == bsClear)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(toQColor(brush.Color));
    p.drawRoundedRect(path, rx, ry);
}

// The rounded rectangle at scale 1 on a transparent image of its size. A row
// of buttons draws the same few shapes over and over: the last ones made are
// kept, and one drawn again is taken as it was made.
const QImage& roundRectShape(QSize size, int penWidth, TColor pen, const TBrush& brush, int cw, int ch) {
    struct Shape {
        QSize size;
        int penWidth;
        TColor pen;
        TBrushStyle brushStyle;
        TColor brushColor;
        int cw, ch;
        QImage image;
        bool same(const Shape& o) const {
            return size == o.size && penWidth == o.penWidth && pen == o.pen && brushStyle == o.brushStyle &&
                   (brushStyle == bsClear || brushColor == o.brushColor) && cw == o.cw && ch == o.ch;
        }
    };
    constexpr size_t kept = 4;
    static std::vector<Shape> shapes;
    Shape wanted{size, penWidth, pen, brush.Style, brush.Color, cw, ch, {}};
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (!shapes[i].same(wanted)) continue;
        // The most recent first.
        std::rotate(shapes.begin(), shapes.begin() + static_cast<std::ptrdiff_t>(i),
                    shapes.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return shapes.front().image;
    }
    wanted.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    wanted.image.fill(Qt::transparent);
    drawRoundRect(wanted.image, QPoint(0, 0), size, penWidth, pen, brush, cw, ch);
    if (shapes.size() == kept) shapes.pop_back();
    shapes.insert(shapes.begin(), std::move(wanted));
    return shapes.front().image;
}

}  // namespace

// At scale 1 the shape is drawn straight onto the surface. At a larger scale
// it is drawn in layout pixels on a transparent scratch image and each pixel
// it covers is put on the surface as a k x k square, so that the outline has
// exactly the shape, and k times the thickness, it has at scale 1.
void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    TSurface& s = *surface_;
    if (x2 <= x1 || y2 <= y1 || s.area.isEmpty()) return;
    QImage& img = s.pixels();
    const QRect bounds(x1, y1, x2 - x1, y2 - y1);
    const int w = std::max(Pen.Width, 1);
    const int k = s.scale;
    if (k == 1) {
        s.endPainting();
        drawRoundRect(img, bounds.topLeft() - s.area.topLeft(), bounds.size(), w, Pen.Color, Brush, cornerWidth,
                      cornerHeight);
        s.changed(s.toDevice(bounds).intersected(img.rect()));
        return;
    }
    const QRect onSurface = bounds.intersected(s.layoutRect());
    if (onSurface.isEmpty()) return;
    const QImage& shape = roundRectShape(bounds.size(), w, Pen.Color, Brush, cornerWidth, cornerHeight);
    // Each run of equal covered pixels of a row goes on as one band of k
    // device rows; the surface holds all of onSurface, so no clipping is left.
    uchar* const bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    const QPoint origin = s.area.topLeft();
    for (int y = onSurface.top(); y <= onSurface.bottom(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(shape.constScanLine(y - y1));
        for (int x = onSurface.left(); x <= onSurface.right();) {
            const QRgb v = in[x - x1];
            int end = x + 1;
            while (end <= onSurface.right() && in[end - x1] == v) ++end;
            if (qAlpha(v) == 255) {
                for (int row = 0; row < k; ++row) {
                    auto* out = reinterpret_cast<QRgb*>(bits + ((y - origin.y()) * k + row) * stride);
                    std::fill(out + (x - origin.x()) * k, out + (end - origin.x()) * k, v);
                }
            }
            x = end;
        }
    }
    s.changed(s.toDevice(onSurface));
}

namespace {

// A text laid out once in one font: its advance width and its glyphs.
// Shaping a text is most of what drawing it costs, and this program draws
// the same few texts (box numbers, journal lines, captions) over and over.
// Metrics are in layout pixels. A text that the font's own engine has every
// character for is shaped with that engine and drawn as its glyph runs; any
// other (a character only a fallback face has) is laid out by the toolkit
// from the Qt font, which finds the faces it needs.
struct TextRun {
    int advance = 0;
    int height = 0;  // the cell: ascent plus descent
    QList<QGlyphRun> runs;
    bool byFont = false;  // laid out from the Qt font: drawn as `glyphs`
    QStaticText glyphs;
    // Whether no device pixel is touched by two glyphs. Then the glyphs drawn
    // once on a transparent image, in the text's colour, and blended on the
    // surface give exactly what Qt gives when it draws them there: Qt blends
    // each glyph's coverage onto the pixels in turn, and with one glyph per
    // pixel that is the same blend as of the premultiplied picture.
    bool glyphsApart = false;
    // Per colour, the glyphs on transparent, cut to the pixels they touch,
    // and where that picture's corner lies from the cell's, in device pixels.
    struct Ink {
        QImage picture;
        QPoint offset;
    };
    std::map<QRgb, Ink> inks;

    // Draws the glyphs with the painter's pen, the cell's top-left corner at `at`.
    void draw(QPainter& p, QPointF at) const {
        if (byFont) {
            p.drawStaticText(at, glyphs);
            return;
        }
        for (const QGlyphRun& r : runs) p.drawGlyphRun(at, r);
    }
};

// How far, in layout pixels, the glyphs of a text that is drawn as a picture
// may reach past its cell (see glyphsApartAt); the picture has one pixel more
// around the cell, for the toolkit's rounding of glyph positions.
constexpr int inkReach = 3;

// Whether no device pixel at scale k lies under two glyphs of the text. It is
// told only for texts of digits (the box numbers, the counts), whose glyphs
// follow one another at their advances, with no kerning and no ligature: each
// glyph's ink lies inside its bounding box, which the engine gives in whole
// pixels, widened by a quarter of a device pixel for the toolkit's rounding of
// glyph positions and then to whole pixels. Any other text counts as
// touching, and so does a text whose glyphs are drawn larger than the
// toolkit's glyph cache holds: those it draws as outlines, whose blended
// picture is not the same to the pixel; and so does a text with a glyph box
// that reaches more than inkReach past its cell (advance x height).
bool glyphsApartAt(const QRawFont& raw, const QFont& font, const QString& s, int k, int advance, int height) {
    if (s.isEmpty() || font.underline() || font.overline() || font.strikeOut()) return false;
    constexpr qreal largestCachedGlyph = 64;                      // device pixels
    if (font.pixelSize() * k > largestCachedGlyph) return false;  // canvas fonts all have a pixel size
    for (const QChar c : s)
        if (c < u'0' || c > u'9') return false;
    const QList<quint32> glyphs = raw.glyphIndexesForString(s);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    if (glyphs.size() != s.size() || advances.size() != s.size()) return false;
    constexpr qreal slack = 0.25;
    qreal pen = 0;
    int lastEnd = std::numeric_limits<int>::min();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QRectF box = raw.boundingRect(glyphs[i]);
        // The glyphs stand on the baseline, the font's ascent below the cell's top.
        if (pen + box.left() < -inkReach || pen + box.right() > advance + inkReach ||
            raw.ascent() + box.top() < -inkReach || raw.ascent() + box.bottom() > height + inkReach)
            return false;
        const int begin = static_cast<int>(std::floor((pen + box.left()) * k - slack));
        const int end = static_cast<int>(std::ceil((pen + box.right()) * k + slack));
        if (begin < lastEnd) return false;
        lastEnd = end;
        pen += advances[i].x();
    }
    return true;
}

// The run's glyphs in one colour at scale k, drawn by Qt on a transparent
// picture with room around the cell, then cut to the pixels they touch.
const TextRun::Ink& inkOf(TextRun& run, QRgb colour, int k) {
    auto it = run.inks.find(colour);
    if (it != run.inks.end()) return it->second;
    // Room for glyphs that reach past the cell, in layout pixels; the picture
    // is cut down to the pixels with ink afterwards.
    constexpr int inkMargin = inkReach + 1;
    QImage ink(QSize(run.advance + 2 * inkMargin, run.height + 2 * inkMargin) * k, QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    {
        QPainter p(&ink);
        p.scale(k, k);
        p.setPen(QColor::fromRgb(colour));
        run.draw(p, QPointF(inkMargin, inkMargin));
    }
    // The smallest rectangle that holds every pixel with ink: each row's
    // first and last such pixel widen it.
    const int w = ink.width(), h = ink.height();
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const quint32*>(ink.constScanLine(y));
        int first = 0;
        while (first < w && row[first] == 0) ++first;
        if (first == w) continue;
        int last = w - 1;
        while (row[last] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    const QRect used = bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    TextRun::Ink cut{ink.copy(used), used.topLeft() - QPoint(inkMargin, inkMargin) * k};
    return run.inks.emplace(colour, std::move(cut)).first->second;
}

// x times a / 255 on each byte, rounded as the toolkit rounds it.
inline quint32 byteMul(quint32 x, quint32 a) {
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

// Blends a premultiplied picture onto the surface's image with its top-left
// corner at device pixel `at`; returns the device pixels it covers there.
QRect blendInk(QImage& img, const QImage& ink, QPoint at) {
    const QRect area = QRect(at, ink.size()).intersected(img.rect());
    if (area.isEmpty()) return area;
    uchar* const bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* in = reinterpret_cast<const quint32*>(ink.constScanLine(y - at.y())) - at.x();
        auto* out = reinterpret_cast<quint32*>(bits + y * stride);
        for (int x = area.left(); x <= area.right(); ++x) {
            const quint32 p = in[x];
            if (p != 0) out[x] = p + byteMul(out[x], 255 - (p >> 24));
        }
    }
    return area;
}

// Whether the engine has a glyph of its own for every character of s.
bool hasEveryCharacter(const QRawFont& raw, const QString& s) {
    if (!raw.isValid()) return false;
    for (const char32_t c : s.toUcs4())
        if (!raw.supportsCharacter(c)) return false;
    return true;
}

TextRun makeRun(const ResolvedFont& resolved, const std::string& text) {
    const QFont& font = resolved.font;
    const QString s = QString::fromStdString(text);
    const int k = layoutScale();
    TextRun run;
    run.height = resolved.height;
    if (s.isEmpty()) return run;  // nothing to lay out: no width, no glyphs
    const bool plain = !font.underline() && !font.overline() && !font.strikeOut();
    if (plain && hasEveryCharacter(resolved.raw, s)) {
        // As the toolkit lays out a text from its font: one line, never wrapped.
        QTextLayout layout(s);
        layout.setRawFont(resolved.raw);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(std::numeric_limits<int>::max() / 256);
        layout.endLayout();
        run.advance = qRound(line.horizontalAdvance());
        run.runs = layout.glyphRuns();
        run.glyphsApart = glyphsApartAt(resolved.raw, font, s, k, run.advance, run.height);
        return run;
    }
    run.byFont = true;
    run.advance = QFontMetrics(font).horizontalAdvance(s);
    run.glyphs.setText(s);
    run.glyphs.setTextFormat(Qt::PlainText);
    run.glyphs.setPerformanceHint(QStaticText::AggressiveCaching);
    run.glyphs.prepare(QTransform::fromScale(k, k), font);
    return run;
}

TextRun& textRun(const ResolvedFont& font, const std::string& text) {
    static std::map<std::pair<const ResolvedFont*, std::string>, TextRun> cache;
    // A text's width is mostly asked for just before it is drawn.
    static const std::pair<const ResolvedFont*, std::string>* lastKey = nullptr;
    static TextRun* lastRun = nullptr;
    if (lastKey != nullptr && lastKey->first == &font && lastKey->second == text) return *lastRun;
    constexpr size_t maxRuns = 4096;  // texts are few; the bound only guards memory
    const auto key = std::make_pair(&font, text);
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() >= maxRuns) cache.clear();
        it = cache.emplace(key, makeRun(font, text)).first;
    }
    lastKey = &it->first;
    lastRun = &it->second;
    return it->second;
}

}  // namespace

// The text is laid out in layout pixels and drawn by Qt through a painter
// scaled by k: the glyphs are rendered at k times the font's size, sharp.
void TCanvas::TextOut(int x, int y, const std::string& text) {
    const ResolvedFont& font = resolvedFont(Font);
    TextRun& run = textRun(font, text);
    const QRect cell(x, y, run.advance, run.height);
    TSurface& s = *surface_;
    PenPos = {x + cell.width(), y};
    if (s.area.isEmpty()) return;
    if (Brush.Style == bsSolid) fillClipped(s, x, y, x + cell.width(), y + cell.height(), toRgb(Brush.Color));
    const QRgb ink = toRgb(Font.Color);
    if (run.glyphsApart && s.scale == layoutScale()) {
        const TextRun::Ink& glyphs = inkOf(run, ink, s.scale);
        if (!glyphs.picture.isNull())
            blendInk(s.pixels(), glyphs.picture, s.toDevice(QRect(x, y, 1, 1)).topLeft() + glyphs.offset);
    } else {
        QPainter& p = s.painter();
        if (run.byFont && s.painterFont != &font.font) {
            p.setFont(font.font);
            s.painterFont = &font.font;
        }
        if (s.painterPen != ink) {
            p.setPen(QColor::fromRgb(ink));
            s.painterPen = ink;
        }
        run.draw(p, QPointF(x, y));
    }
    if (TSurface::recordText) s.addTextCell(cell, ColorToRGB(Font.Color));
    // Antialiased glyphs may reach a little past the cell: an overhang at
    // the sides, the edge of a descender below.
    s.changed(s.toDevice(cell.adjusted(-2, -1, 2, 1)).intersected(s.deviceRect()));
}

int TCanvas::TextWidth(const std::string& text) { return textRun(resolvedFont(Font), text).advance; }

int TCanvas::TextHeight(const std::string&) { return fontHeight(Font); }

void TCanvas::CopyRect(const TRect& dest, TCanvas& src, const TRect& srcRect) {
    TSurface& to = *surface_;
    TSurface& from = *src.surface_;
    if (!from.fills.empty()) from.pixels();
    const QRect s0(srcRect.left, srcRect.top, srcRect.Width(), srcRect.Height());
    const QRect d(dest.left, dest.top, dest.Width(), dest.Height());
    if (d.size() == s0.size() && to.scale == from.scale) {
        // A copy of one whole surface onto the whole of another of its size
        // shares the pixels: each keeps them until one of the two is drawn
        // on, and that one then takes a copy of its own first.
        if (d == to.area && s0 == from.area && to.area.topLeft().isNull() && s0.topLeft().isNull() &&
            !from.image.isNull()) {
            from.endPainting();
            to.endPainting();
            to.image = from.image;
            if (TSurface::recordText) to.copyTextCells(from, s0, d.topLeft());
            to.changed(to.deviceRect());
            return;
        }
        // Same size: a clipped row copy, or a fill where the source is solid.
        const QRect s1 = from.toDevice(s0);
        const QPoint shift = to.toDevice(QRect(d.topLeft(), QSize(1, 1))).topLeft() - s1.topLeft();
        QRect s = s1.intersected(from.deviceRect());
        s = s.translated(shift).intersected(to.deviceRect()).translated(-shift);
        if (s.isEmpty()) return;
        if (from.image.isNull()) {
            fillDevice(to, s.translated(shift), from.solid);
        } else {
            QImage& out = to.pixels(s.translated(shift) != to.deviceRect());
            const int bpp = out.depth() / 8;
            const size_t bytes = static_cast<size_t>(bpp) * static_cast<size_t>(s.width());
            uchar* const bits = out.bits();
            const qsizetype stride = out.bytesPerLine();
            for (int y = s.top(); y <= s.bottom(); ++y)
                std::memcpy(bits + (y + shift.y()) * stride + bpp * (s.left() + shift.x()),
                            from.image.constScanLine(y) + bpp * s.left(), bytes);
        }
        if (TSurface::recordText) to.copyTextCells(from, s0, d.topLeft());
        to.changed(s.translated(shift));
        return;
    }
    if (to.area.isEmpty() || from.area.isEmpty()) return;
    to.endPainting();
    {
        QPainter p(&to.pixels());
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(to.toDevice(d), from.pixels(), from.toDevice(s0));
    }
    to.changed(to.toDevice(d).intersected(to.deviceRect()));
}

void TCanvas::Draw(int x, int y, TBitmap& bitmap) {
    TCanvas& src = *bitmap.Canvas();
    CopyRect(Rect(x, y, x + bitmap.Width(), y + bitmap.Height()), src, Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

bool TCanvas::Shows(TBitmap& bitmap) const {
    const TSurface& from = *bitmap.Canvas()->surface_;
    return !surface_->image.isNull() && surface_->image.cacheKey() == from.image.cacheKey();
}

void TCanvas::LetGo() {
    surface_->endPainting();
    surface_->image = QImage();
}

void TCanvas::Show(TBitmap& bitmap, bool wasShown, const std::vector<TRect>& changed) {
    TSurface& to = *surface_;
    TSurface& from = *bitmap.Canvas()->surface_;
    if (!wasShown || from.image.isNull() || from.area != to.area || from.scale != to.scale) {
        Draw(0, 0, bitmap);
        return;
    }
    from.endPainting();
    to.endPainting();
    to.image = from.image;
    if (TSurface::recordText) to.copyTextCells(from, from.area, QPoint(0, 0));
    for (const TRect& r : changed)
        to.changed(to.toDevice(QRect(r.left, r.top, r.Width(), r.Height())).intersected(to.deviceRect()));
}

// A layout pixel's colour is that of its top-left device pixel.
TColor TCanvas::Pixel(int x, int y) const {
    const TSurface& s = *surface_;
    if (!s.layoutRect().contains(x, y)) return 0;
    const QPoint at = s.toDevice(QRect(x, y, 1, 1)).topLeft();
    if (!s.image.isNull()) return fromRgb(s.image.pixel(at));
    for (auto f = s.fills.rbegin(); f != s.fills.rend(); ++f)
        if (f->device.contains(at)) return fromRgb(f->rgb);
    return fromRgb(s.solid);
}

TColor fromRgb(QRgb v) {
    return static_cast<TColor>(qRed(v)) | (static_cast<TColor>(qGreen(v)) << 8) | (static_cast<TColor>(qBlue(v)) << 16);
}

TRect TCanvas::ClipRect() const {
    const QRect r = surface_->layoutRect();
    return Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

int TCanvas::SurfaceWidth() const { return surface_->layoutRect().width(); }
int TCanvas::SurfaceHeight() const { return surface_->layoutRect().height(); }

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
