// The tree picture: the layout walk, the boxes and their connectors, the free
// column, the drag box, the hit test, and the clearing shared with the other
// views. Everything is drawn into treeBitmap first; the treebox is then
// restored from it, whole or one rectangle at a time.
#include "window/Unit1.h"

using namespace tree_unit;

namespace {

constexpr int boxFontHeight = 18;
constexpr int textInset = 5;  // the number ends this far inside the box's right edge
constexpr const char* viewFontName = "arial";

}  // namespace

void drawRing(TCanvas* canvas, int left, int top, int right, int bottom) {
    canvas->MoveTo(left, top);
    canvas->LineTo(left, bottom);
    canvas->LineTo(right, bottom);
    canvas->LineTo(right, top);
    canvas->LineTo(left, top);
}

TRect TForm1::elementRect(uint32_t n) const {
    const int32_t left = columnPitch * (static_cast<int32_t>(elements[n].x) - 1) + gridMargin;
    const int32_t top = rowPitch * (static_cast<int32_t>(elements[n].y) - 1) + gridMargin;
    return Rect(left, top, left + boxWidth, top + boxHeight);
}

// One box: fill, a one-pixel outline on its outermost pixels, and the number
// right-aligned without a background.
void TForm1::drawElementBox(TCanvas* canvas, int left, int top, uint32_t n) {
    canvas->Pen.Color = clBlack;
    canvas->Brush.Style = bsSolid;
    canvas->Brush.Color = elements[n].marked != 0 ? markedColor : backgroundColor;
    canvas->FillRect(Rect(left, top, left + boxWidth, top + boxHeight));
    drawRing(canvas, left, top, left + boxWidth - 1, top + boxHeight - 1);
    const std::string text = std::to_string(n);
    canvas->Brush.Style = bsClear;
    canvas->Font.Height = boxFontHeight;
    canvas->Font.Color = clBlack;
    canvas->TextOut(left + boxWidth - textInset - canvas->TextWidth(text), top + 1, text);
}

// n's box and its one connector: to the previous sibling if it has one, else
// to its parent. An element without a place is not drawn at all.
void TForm1::drawElement(uint32_t n) {
    if (elements[n].x == 0 || elements[n].y == 0) return;
    TCanvas* canvas = treeBitmap->Canvas();
    const TRect r = elementRect(n);
    drawElementBox(canvas, r.left, r.top, n);
    if (elements[n].previous != 0) {
        const TRect p = elementRect(elements[n].previous);
        canvas->MoveTo(p.left + boxWidth / 2, p.bottom);
        canvas->LineTo(r.left + boxWidth / 2, r.top);
    } else if (elements[n].parent != 0) {
        const TRect p = elementRect(elements[n].parent);
        canvas->MoveTo(p.right, p.top + boxHeight / 2);
        canvas->LineTo(r.left, r.top + boxHeight / 2);
    }
}

// Lays the tree out by the walk from element 1: each element gets its column
// and row when the walk first reaches it (a step to a first child or a next
// sibling) and is drawn then. The free elements follow, and the whole bitmap
// goes to the screen.
void TForm1::drawTree() {
    clearTreeBitmap();
    uint32_t cur = 1;
    uint16_t column = 1, row = 1;
    TScanMove move = smChild;
    bool draw = true;
    for (;;) {
        if (draw) drawElement(cur);
        move = scanStep(cur, move);
        if (move == smNone) break;
        if (move == smParent) --column;
        else if (move == smChild) ++column;
        else if (move == smNext) ++row;
        draw = move == smChild || move == smNext;
        if (draw) {
            elements[cur].x = column;
            elements[cur].y = row;
        }
    }
    placeFreeElements();
    treebox->Canvas()->Draw(0, 0, *treeBitmap);
}

// The first 23 free elements by number fill the free column; later ones are
// taken off the picture.
void TForm1::placeFreeElements() {
    uint16_t freeRow = 1;
    for (uint32_t n = 1; n <= maxElement; ++n) {
        if (elements[n].used != 0) continue;
        if (freeRow <= freeRows) {
            elements[n].x = freeColumn;
            elements[n].y = freeRow;
            drawElement(n);
            ++freeRow;
        } else {
            elements[n].x = 0;
            elements[n].y = 0;
        }
    }
}

// Copies n's box, not its connector, from the bitmap to the screen.
void TForm1::showElement(uint32_t n) {
    if (elements[n].x == 0 || elements[n].y == 0) return;
    const TRect r = elementRect(n);
    treebox->Canvas()->CopyRect(r, *treeBitmap->Canvas(), r);
}

// The dragged element's box, straight on the screen, keeping the offset from
// the pointer that it had at the press.
void TForm1::drawDragBox(int x, int y) {
    const int left = x - dragOffsetX;
    const int top = y - dragOffsetY;
    drawElementBox(treebox->Canvas(), left, top, dragSource);
    dragRect = Rect(left, top, left + boxWidth, top + boxHeight);
}

void TForm1::restoreDragRect() { treebox->Canvas()->CopyRect(dragRect, *treeBitmap->Canvas(), dragRect); }

// The lowest-numbered element with a place whose box strictly contains the
// point: its left column and top row of pixels do not count.
uint8_t TForm1::elementAt(int x, int y) const {
    for (uint32_t n = 1; n <= maxElement; ++n) {
        if (elements[n].x == 0 || elements[n].y == 0) continue;
        const int32_t l = columnPitch * (static_cast<int32_t>(elements[n].x) - 1);
        const int32_t t = rowPitch * (static_cast<int32_t>(elements[n].y) - 1);
        if (l + gridMargin < x && x < l + gridMargin + boxWidth && t + gridMargin < y &&
            y < t + gridMargin + boxHeight)
            return static_cast<uint8_t>(n);
    }
    return 0;
}

void TForm1::clearTreeBitmap() {
    TCanvas* canvas = treeBitmap->Canvas();
    canvas->Brush.Style = bsSolid;
    canvas->Brush.Color = backgroundColor;
    canvas->FillRect(Rect(0, 0, treeBitmap->Width(), treeBitmap->Height()));
}

// The whole box in the background colour, the canvas readied for text.
void TForm1::clearPaintBox(TPaintBox* box) {
    TCanvas* canvas = box->Canvas();
    canvas->Brush.Color = backgroundColor;
    canvas->Brush.Style = bsSolid;
    canvas->FillRect(Rect(0, 0, box->Width(), box->Height()));
    canvas->Pen.Color = clBlack;
    canvas->Font.Name = viewFontName;
    canvas->Font.Height = boxFontHeight;
    canvas->Font.Style = 0;
}

// A one-pixel silver ring just outside the control, on the window's canvas.
void TForm1::frameControl(TControl* control) {
    TCanvas* canvas = Canvas();
    const int l = control->Left(), t = control->Top(), w = control->Width(), h = control->Height();
    canvas->Pen.Width = 1;
    canvas->Pen.Color = clSilver;
    drawRing(canvas, l - 1, t - 1, l + w, t + h);
}

void TForm1::FormPaint(TObject*) {
    frameControl(treebox);
    frameControl(actionbox);
}

// Every repaint of the tree picture lays the tree out again and lists the
// journal again.
void TForm1::treeboxPaint(TObject*) {
    drawTree();
    drawJournal();
}
