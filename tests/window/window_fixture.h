// A fresh main window, made and shown as the program makes it, with helpers
// that drive the mouse through the window system's dispatch in treebox
// coordinates and read back what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/testing/simulate.h"
#include "tests/support/store_invariants.h"
#include "window/Unit1.h"

// The store helpers the tree tests use too: the tree as text ("1(2 3(4)) 5"),
// whether a record is cleanly free, and a free element taken into use by an edit.
using store_support::isCleared;
using store_support::shape;
using store_support::take;

// One record as the window sees it, places included.
struct Rec {
    uint8_t used, marked;
    uint16_t x, y;
    uint32_t parent, child, next, previous;
    bool operator==(const Rec&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rec& r) {
    return os << "{used " << int(r.used) << " marked " << int(r.marked) << " at " << r.x << "," << r.y << " p"
              << r.parent << " c" << r.child << " n" << r.next << " v" << r.previous << "}";
}

inline std::vector<Rec> records() {
    std::vector<Rec> v;
    for (uint32_t n = 1; n <= tree_unit::maxElement; ++n) {
        const tree_unit::TElement& e = tree_unit::elements[n];
        v.push_back({e.used, e.marked, e.x, e.y, e.parent, e.child, e.next, e.previous});
    }
    return v;
}

// The same sequence of choices in every run: pick(n) is one of 0 .. n-1.
struct TRepeatableChoices {
    uint32_t seed;
    uint32_t operator()(uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    }
};

// What the screen shows of a control once the pending repaints are done, read
// as a canvas is: layout pixel (x, y) is the first of its device pixels.
class ShownPixels {
public:
    ShownPixels(TForm* form, const TControl* control)
        : k_(simulate::scale()), width_(control->Width()), pixels_(simulate::screenPixels(form, control)) {}
    TColor Pixel(int x, int y) const {
        return pixels_[static_cast<size_t>(y) * k_ * width_ * k_ + static_cast<size_t>(x) * k_];
    }

private:
    int k_, width_;
    std::vector<TColor> pixels_;
};

struct MainWindow : ::testing::Test {
    TForm1* form = nullptr;

    void SetUp() override {
        form = new TForm1;
        form->DoCreate();
        form->Show();
        simulate::processEvents();
    }
    void TearDown() override { FreeForm(form); }

    // The treebox's origin in the window.
    int tx(int x) const { return form->treebox->Left() + x; }
    int ty(int y) const { return form->treebox->Top() + y; }

    // Mouse at a point of the treebox.
    void move(int x, int y) { simulate::mouseMove(form, tx(x), ty(y)); }
    void press(int x, int y, TMouseButton b = mbLeft) { simulate::mousePress(form, b, tx(x), ty(y)); }
    void release(int x, int y, TMouseButton b = mbLeft) { simulate::mouseRelease(form, b, tx(x), ty(y)); }
    // Hover, press, move in two steps and release: a whole drag.
    void drag(int x1, int y1, int x2, int y2, TMouseButton b = mbLeft) {
        move(x1, y1);
        press(x1, y1, b);
        move((x1 + x2) / 2, (y1 + y2) / 2);
        move(x2, y2);
        release(x2, y2, b);
    }
    // The centre of element n's box as the picture placed it.
    int cx(uint32_t n) const { return form->elementRect(n).left + 20; }
    int cy(uint32_t n) const { return form->elementRect(n).top + 10; }
    // A drag of element s whose box lands 3 pixels right of and below t's box,
    // so that the drag box's corner lies inside t's box.
    void dragOnto(uint32_t s, uint32_t t, TMouseButton b = mbLeft) { drag(cx(s), cy(s), cx(t) + 3, cy(t) + 3, b); }
    // Press and release on element n's box (mark and delete).
    void click(uint32_t n, TMouseButton b = mbLeft) {
        const int x = cx(n), y = cy(n);
        move(x, y);
        press(x, y, b);
        release(x, y, b);
    }
    // Chooses a mode by pressing its menu button.
    void chooseMode(TEditMode m) {
        const TRect r = form->menuBtn->BtnRect(m);
        const int x = form->menuBtn->Left() + (r.left + r.right) / 2;
        const int y = form->menuBtn->Top() + (r.top + r.bottom) / 2;
        simulate::mouseMove(form, x, y);
        simulate::mousePress(form, mbLeft, x, y);
        simulate::mouseRelease(form, mbLeft, x, y);
    }
    // A left click on a speed button.
    void clickButton(TControl* b) {
        const int x = b->Left() + b->Width() / 2, y = b->Top() + b->Height() / 2;
        simulate::mouseMove(form, x, y);
        simulate::mousePress(form, mbLeft, x, y);
        simulate::mouseRelease(form, mbLeft, x, y);
    }
    // What the screen shows at a point of the treebox / the actionbox.
    TColor treePixel(int x, int y) { return simulate::screenPixel(form, tx(x), ty(y)); }
    TColor journalPixel(int x, int y) {
        return simulate::screenPixel(form, form->actionbox->Left() + x, form->actionbox->Top() + y);
    }
    // What the screen shows of the journal view, read in layout pixels.
    ShownPixels journalShown() const { return ShownPixels(form, form->actionbox); }
    std::string message() const { return form->msglabel->Caption(); }
    // Every device pixel that the screen shows of the treebox, row by row.
    std::vector<TColor> treeScreen() const { return simulate::screenPixels(form, form->treebox); }
    // How many device pixels of the window on screen differ once `redraw`
    // has drawn part of it anew and the screen shows that: 0 when what was
    // shown is what a whole redraw shows.
    template <class Redraw>
    size_t pixelsChangedBy(Redraw redraw) {
        simulate::processEvents();
        const std::vector<TColor> drawn = simulate::screenPixels(form);
        redraw();
        simulate::processEvents();
        return pixelsDiffering(drawn, simulate::screenPixels(form));
    }
    // How many pixels of two pictures differ; pictures of two sizes differ
    // in all of the larger one's.
    static size_t pixelsDiffering(const std::vector<TColor>& a, const std::vector<TColor>& b) {
        if (a.size() != b.size()) return std::max(a.size(), b.size());
        size_t differ = 0;
        for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
        return differ;
    }
    // What such a picture shows at a point of the treebox: the layout
    // pixel's top-left device pixel.
    TColor treeScreenAt(const std::vector<TColor>& screen, int x, int y) const {
        const int k = simulate::scale();
        return screen[static_cast<size_t>(k * y) * static_cast<size_t>(k * form->treebox->Width()) +
                      static_cast<size_t>(k * x)];
    }
};
