// The tree picture: the boxes and their connectors, drawn in the order of the
// rules' layout walk and free column, the drag box, and the clearing shared
// with the other views; where each box goes and what lies under the mouse are
// the rules' (rules.h). Everything is drawn into treeBitmap first; the treebox
// is then restored from it, whole or one rectangle at a time.
#include "window/Unit1.h"

using namespace tree_unit;

namespace {

constexpr int textInset = 5;  // the number ends this far inside the box's right edge

}  // namespace

void drawRing(TCanvas* canvas, int left, int top, int right, int bottom) {
    canvas->MoveTo(left, top);
    canvas->LineTo(left, bottom);
    canvas->LineTo(right, bottom);
    canvas->LineTo(right, top);
    canvas->LineTo(left, top);
}

TRect TForm1::elementRect(TElementNr n) const {
    const rules::TBox b = rules::elementBox(n);
    return Rect(b.left, b.top, b.right, b.bottom);
}

// One box: fill, a one-pixel outline on its outermost pixels, and the number
// right-aligned without a background.
void TForm1::drawElementBox(TCanvas* canvas, int left, int top, TElementNr n) {
    const bool marked = elements[n].marked != 0;
    canvas->Pen.Color = clViewInk;
    canvas->Brush.Style = bsSolid;
    canvas->Brush.Color = marked ? clMarkedFace : clViewFace;
    canvas->FillRect(Rect(left, top, left + boxWidth, top + boxHeight));
    drawRing(canvas, left, top, left + boxWidth - 1, top + boxHeight - 1);
    const std::string text = std::to_string(n);
    canvas->Brush.Style = bsClear;
    canvas->Font.Height = viewFontHeight;
    canvas->Font.Color = marked ? clMarkedInk : clViewInk;
    canvas->TextOut(left + boxWidth - textInset - canvas->TextWidth(text), top + 1, text);
}

// n's box and its one connector: to the previous sibling if it has one, else
// to its parent. An element without a place is not drawn at all.
void TForm1::drawElement(TElementNr n) {
    if (!rules::hasPlace(n)) return;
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

// Lays the picture out and draws each element as soon as it has its place:
// the tree by the walk from element 1, then the free column. The whole bitmap
// then goes to the screen.
void TForm1::drawTree() {
    clearTreeBitmap();
    TElementNr n;
    for (rules::TTreeWalk walk; walk.next(n);) drawElement(n);
    for (rules::TFreeColumn free; free.next(n);) drawElement(n);
    treebox->Canvas()->Draw(0, 0, *treeBitmap);
    keepKeyFocus();
    treebox->AccessibleChanged();
}

// Copies n's box, not its connector, from the bitmap to the screen.
void TForm1::showElement(TElementNr n) {
    if (!rules::hasPlace(n)) return;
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

TElementNr TForm1::elementAt(int x, int y) const { return rules::elementAt(x, y); }

void TForm1::clearTreeBitmap() {
    TCanvas* canvas = treeBitmap->Canvas();
    canvas->Brush.Style = bsSolid;
    canvas->Brush.Color = clViewFace;
    canvas->FillRect(Rect(0, 0, treeBitmap->Width(), treeBitmap->Height()));
}

// The whole box in the background colour, the canvas readied for text.
void TForm1::clearPaintBox(TPaintBox* box) {
    TCanvas* canvas = box->Canvas();
    canvas->Brush.Color = clViewFace;
    canvas->Brush.Style = bsSolid;
    canvas->FillRect(Rect(0, 0, box->Width(), box->Height()));
    canvas->Pen.Color = clViewInk;
    canvas->Font.Name = fontName;
    canvas->Font.Height = viewFontHeight;
    canvas->Font.Style = 0;
    canvas->Font.Color = clViewInk;
}

// A one-pixel ring just outside the control (silver in the light theme), on the
// window's canvas.
void TForm1::frameControl(TControl* control) {
    TCanvas* canvas = Canvas();
    const int l = control->Left(), t = control->Top(), w = control->Width(), h = control->Height();
    canvas->Pen.Width = 1;
    canvas->Pen.Color = clViewFrame;
    drawRing(canvas, l - 1, t - 1, l + w, t + h);
}

void TForm1::FormPaint(TObject*) {
    frameControl(treebox);
    frameControl(actionbox);
}

// Every repaint of the tree picture lays the tree out again and lists the
// journal again; while the overview covers the picture, the overview is what
// is drawn again.
void TForm1::treeboxPaint(TObject*) {
    if (overviewShown)
        drawOverview();
    else
        drawTree();
    drawJournal();
}
