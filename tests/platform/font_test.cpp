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
