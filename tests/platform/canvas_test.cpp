// The canvas's pixel rules, checked on a bitmap.
#include <gtest/gtest.h>

#include "platform/graphics.h"

namespace {

constexpr TColor bg = 0x00F0FFFF;
constexpr TColor ink = 0x00102030;

struct Canvas : ::testing::Test {
    TBitmap bmp;
    TCanvas* c = nullptr;
    void SetUp() override {
        bmp.SetWidth(60);
        bmp.SetHeight(40);
        c = bmp.Canvas();
        c->Brush.Color = bg;
        c->FillRect(Rect(0, 0, 60, 40));
    }
    // The bounding box of every pixel that is not the background.
    TRect inked() const {
        TRect r{1000, 1000, -1, -1};
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                if (c->Pixel(x, y) != bg) {
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        return r;
    }
};

TEST_F(Canvas, FillLeavesOutItsRightAndBottomEdges) {
    c->Brush.Color = ink;
    c->FillRect(Rect(5, 6, 15, 9));
    EXPECT_EQ(inked(), Rect(5, 6, 15, 9));
    EXPECT_EQ(c->Pixel(14, 8), ink);
    EXPECT_EQ(c->Pixel(15, 8), bg);
    EXPECT_EQ(c->Pixel(14, 9), bg);
}

TEST_F(Canvas, ClearBrushFillsNothing) {
    c->Brush.Color = ink;
    c->Brush.Style = bsClear;
    c->FillRect(Rect(5, 6, 15, 9));
    EXPECT_EQ(inked().right, -1);
}

struct LineCase {
    int x1, y1, x2, y2;
    TRect drawn;
};

TEST_F(Canvas, LinesLeaveOutTheirEndPoint) {
    const LineCase cases[] = {
        {10, 5, 20, 5, Rect(10, 5, 20, 6)},  // rightward: 10..19
        {20, 5, 10, 5, Rect(11, 5, 21, 6)},  // leftward: 20 down to 11
        {7, 3, 7, 30, Rect(7, 3, 8, 30)},    // downward
        {7, 30, 7, 3, Rect(7, 4, 8, 31)},    // upward
        {0, 0, 10, 10, Rect(0, 0, 10, 10)},  // diagonal
    };
    for (const LineCase& k : cases) {
        SetUp();
        c->Pen.Color = ink;
        c->MoveTo(k.x1, k.y1);
        c->LineTo(k.x2, k.y2);
        EXPECT_EQ(inked(), k.drawn) << k.x1 << "," << k.y1 << " -> " << k.x2 << "," << k.y2;
        EXPECT_EQ(c->Pixel(k.x2, k.y2), bg);
        EXPECT_EQ(c->PenPos.x, k.x2);
        EXPECT_EQ(c->PenPos.y, k.y2);
    }
}

TEST_F(Canvas, ClosedPathTouchesEveryCornerOnce) {
    c->Pen.Color = ink;
    c->MoveTo(5, 5);
    c->LineTo(5, 24);
    c->LineTo(44, 24);
    c->LineTo(44, 5);
    c->LineTo(5, 5);
    EXPECT_EQ(inked(), Rect(5, 5, 45, 25));
    for (auto [x, y] : {std::pair{5, 5}, {5, 24}, {44, 24}, {44, 5}, {20, 5}, {5, 15}}) EXPECT_EQ(c->Pixel(x, y), ink);
    EXPECT_EQ(c->Pixel(6, 6), bg);
}

TEST_F(Canvas, RoundRectStaysWithinItsBounds) {
    for (int width : {1, 2}) {
        SetUp();
        c->Pen.Color = ink;
        c->Pen.Width = width;
        c->Brush.Color = 0x00C0C0C0;
        c->RoundRect(10, 5, 50, 35, 15, 15);
        EXPECT_EQ(inked(), Rect(10, 5, 50, 35)) << "pen width " << width;
        EXPECT_EQ(c->Pixel(30, 5), ink);           // top edge, middle
        EXPECT_EQ(c->Pixel(10, 20), ink);          // left edge, middle
        EXPECT_EQ(c->Pixel(49, 20), ink);          // right edge
        EXPECT_EQ(c->Pixel(30, 34), ink);          // bottom edge
        EXPECT_EQ(c->Pixel(30, 20), 0x00C0C0C0u);  // filled inside
        EXPECT_EQ(c->Pixel(10, 5), bg);            // corner rounded off
    }
}

TEST_F(Canvas, TextIsPlacedByItsCell) {
    c->Font.Name = "Arial";
    c->Font.Height = 18;
    c->Font.Color = clBlack;
    c->Brush.Style = bsClear;
    c->TextOut(10, 8, "48");
    const TRect r = inked();
    const int w = c->TextWidth("48");
    EXPECT_GE(r.left, 10);
    EXPECT_LE(r.left, 12);
    EXPECT_LE(r.right, 10 + w + 1);
    EXPECT_GE(r.top, 8);
    EXPECT_LE(r.bottom, 8 + c->TextHeight("48"));
}

TEST_F(Canvas, SolidBrushFillsTheTextCell) {
    c->Font.Height = 18;
    c->Brush.Color = 0x00C0C0C0;
    c->Brush.Style = bsSolid;
    c->TextOut(10, 8, "7");
    EXPECT_EQ(inked(), Rect(10, 8, 10 + c->TextWidth("7"), 8 + c->TextHeight("7")));
}

TEST_F(Canvas, FontHeightFollowsTheSignRule) {
    c->Font.Name = "Arial";
    c->Font.Height = 18;  // the cell
    EXPECT_NEAR(c->TextHeight("8"), 18, 1);
    c->Font.Height = -16;  // the character: the cell is taller by the leading
    const int cell16 = c->TextHeight("8");
    EXPECT_GT(cell16, 16);
    EXPECT_LE(cell16, 20);
    // A digit's ink of a -40 font is about 0.72 em high, as Arial's digits are.
    c->Font.Height = -40;
    c->Brush.Style = bsClear;
    c->Font.Color = clBlack;
    bmp.SetWidth(60);
    bmp.SetHeight(60);
    c->Brush.Style = bsSolid;
    c->Brush.Color = bg;
    c->FillRect(Rect(0, 0, 60, 60));
    c->Brush.Style = bsClear;
    c->TextOut(5, 0, "8");
    int top = 100, bottom = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (c->Pixel(x, y) != bg) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_NEAR(bottom - top + 1, 29, 2);
}

TEST_F(Canvas, CopyRectIsClippedToBothSurfaces) {
    TBitmap src;
    src.SetWidth(20);
    src.SetHeight(20);
    src.Canvas()->Brush.Color = ink;
    src.Canvas()->FillRect(Rect(0, 0, 20, 20));
    c->CopyRect(Rect(50, 30, 70, 50), *src.Canvas(), Rect(0, 0, 20, 20));
    EXPECT_EQ(inked(), Rect(50, 30, 60, 40));
    SetUp();
    c->CopyRect(Rect(-5, -5, 15, 15), *src.Canvas(), Rect(0, 0, 20, 20));
    EXPECT_EQ(inked(), Rect(0, 0, 15, 15));
}

TEST_F(Canvas, SystemColoursResolveToPlainOnes) {
    EXPECT_EQ(ColorToRGB(clRed), clRed);
    EXPECT_EQ(ColorToRGB(clBtnFace) & 0xFF000000u, 0u);
    c->Brush.Color = clBtnFace;
    c->FillRect(Rect(0, 0, 1, 1));
    EXPECT_EQ(c->Pixel(0, 0), ColorToRGB(clBtnFace));
}

}  // namespace

// Digits are drawn the same whatever way the layer takes to draw them: a text
// of digits alone, and the same digits followed by a space (which the layer
// draws through the toolkit's painter every time), give the same pixels, at
// the sizes the window uses and at sizes larger than the toolkit caches.
TEST(CanvasText, DigitsAreDrawnAlikeAtEverySize) {
    for (const int height : {-12, -16, 18, -40, -80, -100}) {
        SCOPED_TRACE(height);
        TBitmap a, b;
        for (TBitmap* bmp : {&a, &b}) {
            bmp->SetWidth(160);
            bmp->SetHeight(120);
            TCanvas* c = bmp->Canvas();
            c->Brush.Color = bg;
            c->FillRect(Rect(0, 0, 160, 120));
            c->Font.Name = "Arial";
            c->Font.Height = height;
            c->Font.Color = 0x00800000;
            c->Brush.Style = bsClear;
        }
        a.Canvas()->TextOut(3, 2, "47");
        b.Canvas()->TextOut(3, 2, "47 ");
        int differ = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) differ += a.Canvas()->Pixel(x, y) != b.Canvas()->Pixel(x, y);
        EXPECT_EQ(differ, 0);
    }
}
