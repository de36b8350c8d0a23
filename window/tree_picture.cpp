// The tree picture: the boxes and their connectors, drawn in the order of the
// rules' layout walk and free column, the drag box, and the clearing shared
// with the other views; where each box goes and what lies under the mouse are
// the rules' (rules.h). The tree is drawn into treeBitmap, whose pixels the
// treebox shows; the drag box and the element overview are drawn over them
// on the screen only, each time the treebox is painted.
//
// treeBitmap is made the first time the picture changes, or is needed as
// pixels (a drag, the overview, a walk step drawn over it, an export). Until
// then the treebox keeps no pixels of its own and draws the tree from the
// records in every paint, a band at a time: a window that is only looked at
// holds no picture of the tree beside the window's own. It is let go again
// as the records window opens (letGoOfPicture), and made again as before.
#include <algorithm>
#include <memory>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
void TForm1::drawElementBox(TCanvas* canvas, int left, int top, TElementNr n, std::optional<TColor> face) {
    const bool marked = elements[n].marked != 0;
    canvas->Pen.Color = clViewInk;
    canvas->Brush.Style = bsSolid;
    canvas->Brush.Color = face ? *face : marked ? clMarkedFace : clViewFace;
    canvas->FillRect(Rect(left, top, left + boxWidth, top + boxHeight));
    drawRing(canvas, left, top, left + boxWidth - 1, top + boxHeight - 1);
    const std::string text = std::to_string(n);
    canvas->Brush.Style = bsClear;
    canvas->Font.Height = viewFontHeight;
    canvas->Font.Color = marked ? clMarkedInk : clViewInk;
    canvas->TextOut(left + boxWidth - textInset - canvas->TextWidth(text), top + 1, text);
}

namespace {

// The pixels a connector from (x0, y0) to (x1, y1) may touch, its end point
// included.
TRect lineRect(int x0, int y0, int x1, int y1) {
    return Rect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1);
}

}  // namespace

// n's box and its connector as they are drawn: the connector to the previous
// sibling if it has one, else to its parent. An element without a place is
// not drawn at all.
TForm1::TDrawnElement TForm1::elementDrawing(TElementNr n) const {
    TDrawnElement d;
    if (!rules::hasPlace(n)) return d;
    d.shown = true;
    d.marked = elements[n].marked;
    const TRect r = elementRect(n);
    d.box = r;
    if (elements[n].previous != 0) {
        const TRect p = elementRect(elements[n].previous);
        d.connector = lineRect(p.left + boxWidth / 2, p.bottom, r.left + boxWidth / 2, r.top);
    } else if (elements[n].parent != 0) {
        const TRect p = elementRect(elements[n].parent);
        d.connector = lineRect(p.right, p.top + boxHeight / 2, r.left, r.top + boxHeight / 2);
    }
    return d;
}

// n's box and its one connector, into the bitmap.
void TForm1::drawElement(TElementNr n) {
    drawnElements[n] = elementDrawing(n);
    drawElementOn(treeBitmap->Canvas(), n);
}

// n's box and its one connector, on a canvas of the picture's size.
void TForm1::drawElementOn(TCanvas* canvas, TElementNr n) {
    if (!rules::hasPlace(n)) return;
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

// Lays the picture out: the tree by the walk from element 1, then the free
// column. Where the bitmap holds the last picture, only what changed is drawn
// again: the old and the new places of each element whose box or connector
// moved or changed are cleared, and every element that meets them is drawn
// again, in the order of the whole picture. Boxes and connectors never
// overlap, so this gives the very pixels of the whole picture drawn anew,
// which is drawn where the bitmap holds nothing yet. The bitmap then goes to
// the screen, which shares its pixels and is told only what changed. The
// screen lets go of the last picture first, so that no copy of it is made
// for the drawing.
void TForm1::drawTree() {
    if (!makePicture()) drawPicture();
    keepKeyFocus();
    treebox->AccessibleChanged();
}

// The elements in the order the picture draws them: the tree by the walk
// from element 1, then the free column.
std::vector<TElementNr> TForm1::pictureOrder() const {
    std::vector<TElementNr> order;
    TElementNr n;
    for (rules::TTreeWalk walk; walk.next(n);) order.push_back(n);
    for (rules::TFreeColumn free; free.next(n);) order.push_back(n);
    return order;
}

// Makes treeBitmap if there is none yet, draws the whole picture into it and
// shows it; the treebox keeps its pixels until it is let go. Whether it was
// made.
bool TForm1::makePicture() {
    if (treeBitmap) return false;
    treeBitmap = std::make_unique<TBitmap>();
    treeBitmap->SetWidth(treebox->Width());
    treeBitmap->SetHeight(treebox->Height());
    treeBitmap->Canvas()->Font.Name = fontName;
    drawnKept = false;
    treebox->SetRetainsPixels(true);
    drawPicture();
    return true;
}

// Lets go of treeBitmap while nothing needs it as pixels: no drag is armed,
// the overview does not cover it and no walk step is drawn over it. The
// treebox goes back to drawing the picture from the records in every paint,
// which gives the very pixels it showed, so nothing is drawn again now; the
// next change, drag, overview, walk step or export makes the picture again.
// Whether it was let go.
bool TForm1::letGoOfPicture() {
    if (!treeBitmap || dragArmed() || overviewShown || walkArea() != TRect{}) return false;
    treebox->SetRetainsPixels(false, true);
    treeBitmap.reset();
#if defined(__GLIBC__)
    // A picture small enough for the C library to take it from its heap (at
    // scale 1) stays in the process once freed, until the heap is trimmed.
    malloc_trim(0);
#endif
    return true;
}

// The whole picture on the treebox's band, from the records, while there is
// no treeBitmap: only the elements that reach the band are drawn, in the
// picture's order, which gives the band the pixels the picture would have.
void TForm1::paintTreeBand(TCanvas* canvas) {
    clearView(canvas, treebox->Width(), treebox->Height());
    const TRect band = canvas->ClipRect();
    for (TElementNr m : pictureOrder()) {
        const TDrawnElement d = elementDrawing(m);
        if (Meets(band, d.box) || Meets(band, d.connector)) drawElementOn(canvas, m);
    }
}

// Lays the picture out into treeBitmap and shows it (see drawTree).
void TForm1::drawPicture() {
    const std::vector<TElementNr> order = pictureOrder();
    TDrawnElement next[maxElement + 1]{};
    for (TElementNr m : order) next[m] = elementDrawing(m);

    TCanvas* screen = treebox->Canvas();
    const bool shown = screen->Shows(*treeBitmap);
    screen->LetGo();
    std::vector<TRect> changed;
    if (!drawnKept) {
        clearTreeBitmap();
        for (TElementNr m : order) drawElement(m);
        drawnKept = true;
        changed.push_back(Rect(0, 0, treebox->Width(), treebox->Height()));
    } else {
        // A box that only moved, with no connector at either place (the free
        // column moving up or down a place), is copied from where it was:
        // its pixels are put aside before the clearing, then put back at its
        // new place instead of being drawn again. A box is opaque and draws
        // nothing outside itself, so the copy gives the pixels of a drawing.
        TCanvas* canvas = treeBitmap->Canvas();
        std::unique_ptr<TBitmap> aside[maxElement + 1];
        for (TElementNr m = 1; m <= maxElement; ++m) {
            const TDrawnElement &was = drawnElements[m], &now = next[m];
            if (was == now) continue;
            const bool noConnector =
                was.connector.right <= was.connector.left && now.connector.right <= now.connector.left;
            if (was.shown && now.shown && was.marked == now.marked && noConnector) {
                aside[m] = std::make_unique<TBitmap>();
                aside[m]->SetWidth(was.box.Width());
                aside[m]->SetHeight(was.box.Height());
                aside[m]->Canvas()->CopyRect(Rect(0, 0, was.box.Width(), was.box.Height()), *canvas, was.box);
            }
            for (const TDrawnElement* d : {&was, &now}) {
                if (!d->shown) continue;
                changed.push_back(d->box);
                if (d->connector.right > d->connector.left) changed.push_back(d->connector);
            }
            drawnElements[m] = TDrawnElement{};
        }
        canvas->Brush.Style = bsSolid;
        canvas->Brush.Color = clViewFace;
        // A place that a moved box's copy will cover whole is not cleared first.
        const auto coveredByCopy = [&](const TRect& r) {
            for (TElementNr m = 1; m <= maxElement; ++m)
                if (aside[m] && next[m].box == r) return true;
            return false;
        };
        for (const TRect& r : changed)
            if (!coveredByCopy(r)) canvas->FillRect(r);
        for (TElementNr m : order) {
            bool redraw = false;
            for (const TRect& r : changed) redraw = redraw || Meets(r, next[m].box) || Meets(r, next[m].connector);
            if (!redraw) continue;
            if (aside[m]) {
                canvas->CopyRect(next[m].box, *aside[m]->Canvas(), Rect(0, 0, aside[m]->Width(), aside[m]->Height()));
                drawnElements[m] = next[m];
            } else {
                drawElement(m);
            }
        }
    }
    screen->Show(*treeBitmap, shown, changed);
}

// Draws elements a and b again in the bitmap (0: none) and shows their boxes.
// Where the screen shows the bitmap's own pixels it lets go of them for the
// drawing and then shares them again, so that no copy of the picture is
// made; else the boxes are copied over.
void TForm1::redrawElements(TElementNr a, TElementNr b) {
    if (makePicture()) return;  // drawn whole, a and b as they are now
    TCanvas* screen = treebox->Canvas();
    const bool shown = screen->Shows(*treeBitmap);
    if (shown) screen->LetGo();
    std::vector<TRect> boxes;
    for (TElementNr n : {a, b}) {
        if (n == 0) continue;
        drawElement(n);
        if (!rules::hasPlace(n)) continue;
        if (shown)
            boxes.push_back(elementRect(n));
        else
            showElement(n);
    }
    if (shown) screen->Show(*treeBitmap, true, boxes);
}

// Copies n's box, not its connector, from the bitmap to the screen.
void TForm1::showElement(TElementNr n) {
    if (!rules::hasPlace(n)) return;
    const TRect r = elementRect(n);
    treebox->Canvas()->CopyRect(r, *treeBitmap->Canvas(), r);
}

// The dragged element's box moves to the pointer, keeping the offset from it
// that it had at the press: the treebox shows its old and new places again,
// and draws the box over the picture there (treeboxPaintOver).
void TForm1::drawDragBox(int x, int y) {
    const int left = x - dragOffsetX;
    const int top = y - dragOffsetY;
    dragRect = Rect(left, top, left + boxWidth, top + boxHeight);
    treebox->SetOverArea(dragRect);
}

// The drag box leaves the screen: its place shows the picture again.
void TForm1::hideDragBox() { treebox->SetOverArea(walkArea()); }

TElementNr TForm1::elementAt(int x, int y) const { return rules::elementAt(x, y); }

void TForm1::clearTreeBitmap() {
    drawnKept = false;
    for (TDrawnElement& d : drawnElements) d = TDrawnElement{};
    TCanvas* canvas = treeBitmap->Canvas();
    canvas->Brush.Style = bsSolid;
    canvas->Brush.Color = clViewFace;
    canvas->FillRect(Rect(0, 0, treeBitmap->Width(), treeBitmap->Height()));
}

// The whole of a view of that size in the background colour, the canvas
// readied for text.
void TForm1::clearView(TCanvas* canvas, int width, int height) {
    canvas->Brush.Color = clViewFace;
    canvas->Brush.Style = bsSolid;
    canvas->FillRect(Rect(0, 0, width, height));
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
// journal again; while the overview covers the picture, the last picture is
// kept as it was, to come back as it was when the overview goes. While there
// is no picture, the paint draws the treebox's band from the records.
void TForm1::treeboxPaint(TObject*) {
    if (!treeBitmap)
        paintTreeBand(treebox->Canvas());
    else if (overviewShown)
        treebox->Canvas()->Draw(0, 0, *treeBitmap);
    else
        drawTree();
    drawJournal();
}

// What the screen shows over the tree picture: the element overview while it
// covers the picture, else the copy of the dragged box under the pointer.
void TForm1::treeboxPaintOver(TObject*, TCanvas* canvas) {
    if (overviewShown) {
        drawOverview(canvas);
    } else if (dragging()) {
        // The face the bitmap's boxes are drawn in.
        canvas->Font.Name = fontName;
        canvas->Font.Style = 0;
        drawElementBox(canvas, dragRect.left, dragRect.top, dragSource);
    } else if (walkArea() != TRect{}) {
        drawWalkStep(canvas);
    }
}
