// The program asks for Arial everywhere. Where Arial itself is missing it must
// get a plain sans-serif face with Arial's metrics when there is one (Liberation
// Sans), else a plain sans-serif, never a symbol or math face whose wider
// letters run over the buttons. CTest runs this suite once for each set of
// installed fonts and names, in NORVANT_EXPECTED_FAMILY, the face that must
// stand in for Arial there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/graphics.h"

namespace {

struct Sample {
    const char* text;
    int height;
    TFontStyles style;
};

// The window's own kinds of text: captions, view texts by cell height, the logo.
constexpr Sample samples[] = {
    {"placeChild-A", -15, 0},   {"elements", -15, fsBold}, {"insCB 12 (Pa7) L", 14, 0},
    {"par chd nxt prv", 11, 0}, {"Norvant", -22, fsBold},
};

struct Measured {
    int width;
    int height;
};

Measured measure(TCanvas* c, const std::string& family, const Sample& s) {
    c->Font.Name = family;
    c->Font.Height = s.height;
    c->Font.Style = s.style;
    return {c->TextWidth(s.text), c->TextHeight(s.text)};
}

TEST(ArialStandIn, IsTheExpectedPlainFace) {
    const char* expected = std::getenv("NORVANT_EXPECTED_FAMILY");
    ASSERT_NE(expected, nullptr) << "CTest names the face that must stand in for Arial";
    TBitmap bmp;
    bmp.SetWidth(10);
    bmp.SetHeight(10);
    TCanvas* c = bmp.Canvas();
    for (const Sample& s : samples) {
        for (const char* asked : {"Arial", "arial"}) {
            const Measured got = measure(c, asked, s);
            const Measured want = measure(c, expected, s);
            EXPECT_EQ(got.width, want.width) << asked << " for \"" << s.text << "\" at " << s.height;
            EXPECT_EQ(got.height, want.height) << asked << " for \"" << s.text << "\" at " << s.height;
        }
    }
}

}  // namespace

namespace {

// A cell height is met by the largest pixel size whose cell fits in it. The
// size is found from the face's proportions rather than by measuring each
// size tried, so each cell is checked against the pixel sizes measured one by
// one, in several styles and in no particular order of heights.
TEST(CellHeight, IsMetByTheLargestPixelSizeThatFits) {
    TBitmap bmp;
    bmp.SetWidth(10);
    bmp.SetHeight(10);
    TCanvas* c = bmp.Canvas();
    const auto cellOf = [c](const char* family, int height, TFontStyles style) {
        c->Font.Name = family;
        c->Font.Height = height;
        c->Font.Style = style;
        return c->TextHeight("8");
    };
    const char* const families[] = {"Arial", std::getenv("NORVANT_EXPECTED_FAMILY")};
    for (const char* family : families) {
        if (family == nullptr) continue;
        for (TFontStyles style : {TFontStyles{0}, fsBold, TFontStyles{fsBold | fsItalic}}) {
            for (int cell : {40, 9, 18, 20, 16, 22, 15, 11, 14, 30, 25, 13}) {
                // The cell first, so that the first cell of each style is
                // met before any size of that style has been measured.
                const int got = cellOf(family, cell, style);
                const int gotWidth = c->TextWidth("placeChild-A 0123456789");
                int px = 1;
                while (cellOf(family, -(px + 1), style) <= cell) ++px;
                EXPECT_EQ(got, cellOf(family, -px, style)) << family << " cell " << cell << " style " << int{style};
                EXPECT_EQ(gotWidth, c->TextWidth("placeChild-A 0123456789"))
                    << family << " cell " << cell << " style " << int{style} << ": not drawn at " << px << " px";
            }
        }
    }
}

}  // namespace

#include <QFontMetrics>
#include <QPainter>

#include "platform/surface.h"

namespace {

// Each face and style's engine is loaded once and copied for every other
// size, and texts are shaped and drawn from those copies. What they give must
// be what the toolkit gives for the font itself, to the pixel: widths, cell
// heights and glyphs, at every size the window could use, at the
// application's scale, and for a text with a character the face lacks (which
// the toolkit draws from a fallback face).
TEST(TextDrawing, IsWhatTheToolkitDrawsForTheFont) {
    struct Case {
        const char* text;
        TFontStyles style;
    };
    constexpr Case cases[] = {
        {"placeChild-A", 0}, {"Norvant", fsBold}, {"insCB 12 (Pa7) L", 0}, {"0123456789", 0}, {"47", fsBold},
        {"AVAWAY Tä ß ü \"To\" fi", 0}, {"Gewählt \u2192 Zustand", fsItalic}, {"\u65E5\u672C 12", 0}, {"free  ", 0},
    };
    TBitmap bmp;
    bmp.SetWidth(700);
    bmp.SetHeight(70);
    TCanvas* c = bmp.Canvas();
    const TSurface& surface = *c->Surface();
    const int k = surface.scale;
    c->Font.Color = 0x00203040;
    c->Brush.Style = bsClear;
    for (int px = 8; px <= 48; ++px) {
        for (const Case& t : cases) {
            c->Font.Height = -px;
            c->Font.Style = t.style;
            const QFont& font = toQFont(c->Font);
            const QString text = QString::fromUtf8(t.text);
            const QFontMetrics fm(font);
            ASSERT_EQ(c->TextWidth(t.text), fm.horizontalAdvance(text)) << t.text << " at " << px << " px";
            ASSERT_EQ(c->TextHeight(t.text), fm.height()) << t.text << " at " << px << " px";
            c->Brush.Style = bsSolid;
            c->Brush.Color = clWhite;
            c->FillRect(Rect(0, 0, 700, 70));
            c->Brush.Style = bsClear;
            c->TextOut(7, 5, t.text);
            QImage want(surface.deviceRect().size(), QImage::Format_RGB32);
            want.fill(Qt::white);
            {
                QPainter p(&want);
                p.scale(k, k);
                p.setFont(font);
                p.setPen(QColor(0x40, 0x30, 0x20));
                p.drawText(QPointF(7, 5 + QFontMetricsF(font).ascent()), text);
            }
            QImage got = surface.image.convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(got.isNull());
            EXPECT_TRUE(got == want) << t.text << " at " << px << " px, style " << int{t.style} << ", scale " << k;
        }
    }
}

}  // namespace
