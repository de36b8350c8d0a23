// Norvant's mark, 125 x 30: a small tree of three linked boxes beside the
// name. The background is the picture's transparent colour.
#include "window/Unit1.h"

namespace {

constexpr int logoWidth = 125;
constexpr int logoHeight = 30;

void box(TCanvas* c, int l, int t, TColor fill) {
    c->Brush.Style = bsSolid;
    c->Brush.Color = fill;
    c->FillRect(Rect(l, t, l + 10, t + 7));
    c->Pen.Color = clLogoInk;
    drawRing(c, l, t, l + 9, t + 6);
}

}  // namespace

void drawLogo(TBitmap* picture) {
    picture->SetWidth(logoWidth);
    picture->SetHeight(logoHeight);
    TCanvas* c = picture->Canvas();
    c->Brush.Style = bsSolid;
    c->Brush.Color = clLogoGround;
    c->FillRect(Rect(0, 0, logoWidth, logoHeight));
    // Root, first child to its right, second child below the first.
    box(c, 1, 3, clLogoAccent);
    box(c, 17, 3, clViewFace);
    box(c, 17, 19, clViewFace);
    c->Pen.Color = clLogoInk;
    c->MoveTo(11, 6);
    c->LineTo(17, 6);
    c->MoveTo(22, 10);
    c->LineTo(22, 19);
    c->Brush.Style = bsClear;
    c->Font.Name = fontName;
    c->Font.Height = -22;
    c->Font.Style = fsBold;
    c->Font.Color = clLogoInk;
    c->TextOut(32, (logoHeight - c->TextHeight("Norvant")) / 2, "Norvant");
}
