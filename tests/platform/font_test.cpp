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
