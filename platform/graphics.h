// Drawing vocabulary of the toolkit layer: colours, rectangles, fonts, pens,
// brushes, canvases and bitmaps. No Qt header is visible from here.
//
// Pixel rules, stated once for every primitive of TCanvas:
// - A rectangle's right and bottom edges are exclusive: FillRect of
//   (l, t, r, b) paints columns l..r-1 and rows t..b-1.
// - LineTo draws from the current point up to, not including, the end point,
//   which becomes the current point. Lines are exact (no antialiasing).
// - RoundRect outlines with the pen and fills with the brush, all inside
//   [x1, x2) x [y1, y2).
// - TextOut puts the top-left corner of the text cell at (x, y); with a solid
//   brush the cell is filled with the brush colour first, with a clear brush
//   only the glyphs are drawn.
// - Everything is clipped to the surface; coordinates may be negative.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// 0x00BBGGRR. Values with the top byte 0xFF are system colours, resolved from
// the application palette when drawn; with the top byte 0xFE, theme colours
// (platform/theme.h), resolved against the current theme.
using TColor = uint32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clSilver = 0x00C0C0C0;
constexpr TColor clGray = 0x00808080;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clNavy = 0x00800000;
constexpr TColor clPurple = 0x00800080;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clWindow = 0xFF000005;
constexpr TColor clHighlight = 0xFF00000D;

// The plain 0x00BBGGRR value a colour is drawn with (theme and system colours resolved).
TColor ColorToRGB(TColor c);

struct TPoint {
    int32_t x = 0;
    int32_t y = 0;
};

struct TRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool operator==(const TRect&) const = default;
};

inline TRect Rect(int32_t l, int32_t t, int32_t r, int32_t b) { return TRect{l, t, r, b}; }
// Whether two rectangles share a pixel.
inline bool Meets(const TRect& a, const TRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

using TFontStyles = uint8_t;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;

// Height follows the toolkit rule: negative is the character height in pixels
// (the em size), positive is the cell height (ascent plus descent).
struct TFont {
    std::string Name = "Arial";
    int Height = -11;
    TFontStyles Style = 0;
    TColor Color = clWindowText;
    bool operator==(const TFont&) const = default;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

enum TBrushStyle : uint8_t { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

class TSurface;  // pixels a canvas draws on (platform/surface.h)
class TBitmap;

class TCanvas {
public:
    explicit TCanvas(TSurface* surface) : surface_(surface) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;
    TPoint PenPos;

    void FillRect(const TRect& r);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);
    // Copies the pixels of src's srcRect onto dest of this canvas (same size).
    void CopyRect(const TRect& dest, TCanvas& src, const TRect& srcRect);
    // Draws the whole bitmap with its top-left corner at (x, y).
    void Draw(int x, int y, TBitmap& bitmap);
    // For a canvas that shows a bitmap of its own size, drawn on in places:
    // whether it shows the bitmap's pixels as they are (nothing has been
    // drawn on either since it last took them); letting go of its pixels
    // before the bitmap is drawn on, which spares copying them; and showing
    // the whole bitmap again, where only `changed` is reported as drawn if
    // it showed the bitmap before (`wasShown`), else all of it.
    bool Shows(TBitmap& bitmap) const;
    void LetGo();
    void Show(TBitmap& bitmap, bool wasShown, const std::vector<TRect>& changed);

    // The rectangle the canvas draws on, in its control's coordinates: the
    // whole surface, or the band of it that a paint hook draws.
    TRect ClipRect() const;
    // The pixel at (x, y) as 0x00BBGGRR; 0 outside the surface.
    TColor Pixel(int x, int y) const;
    int SurfaceWidth() const;
    int SurfaceHeight() const;
    TSurface* Surface() const { return surface_; }

private:
    TSurface* surface_;
};

class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetWidth(int w);
    void SetHeight(int h);
    TCanvas* Canvas() { return &canvas_; }

private:
    std::unique_ptr<TSurface> surface_;
    TCanvas canvas_;
    int width_ = 0;
    int height_ = 0;
};
