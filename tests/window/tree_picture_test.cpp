// The tree picture as pixels, in treeBitmap and on the screen: the
// worked example's boxes and connectors, the free column, the hit test, the
// redraw of a mark, no drawing for an element without a place, and the
// picture's pixels let go while the records window has the keys.
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "platform/theme.h"
#include "tests/window/window_fixture.h"
#include "window/records_view.h"

using namespace tree_unit;

namespace {

using Pixel = std::function<TColor(int, int)>;

// One element box with its top-left corner at (l, t): the black outline on
// its outermost pixels, the fill inside and nothing just outside.
void expectBox(const Pixel& px, int l, int t, TColor fill) {
    SCOPED_TRACE(::testing::Message() << "box at (" << l << ", " << t << ")");
    for (auto [x, y] : {std::pair{l, t},
                        {l + 39, t},
                        {l, t + 19},
                        {l + 39, t + 19},
                        {l + 20, t},
                        {l + 20, t + 19},
                        {l, t + 5},
                        {l + 39, t + 5}})
        EXPECT_EQ(px(x, y), clBlack) << "outline (" << x << ", " << y << ")";
    for (auto [x, y] : {std::pair{l + 1, t + 1}, {l + 5, t + 10}, {l + 1, t + 18}, {l + 38, t + 1}, {l + 38, t + 18}})
        EXPECT_EQ(px(x, y), fill) << "fill (" << x << ", " << y << ")";
    for (auto [x, y] : {std::pair{l - 1, t - 1}, {l + 40, t + 20}, {l + 40, t + 2}, {l + 2, t + 20}, {l + 2, t - 1}})
        EXPECT_EQ(px(x, y), ColorToRGB(clViewFace)) << "outside (" << x << ", " << y << ")";
}

// The whole 40 x 20 box of element n at (l, t) is the box drawing: fill,
// outline, and the number in the canvas's font at height 18, black, its cell
// at (l + 35 - width, t + 1).
void expectBoxWithNumber(const Pixel& px, int l, int t, uint32_t n, TColor fill, const std::string& fontName) {
    TBitmap ref;
    ref.SetWidth(40);
    ref.SetHeight(20);
    TCanvas* c = ref.Canvas();
    c->Brush.Style = bsSolid;
    c->Brush.Color = clBlack;
    c->FillRect(Rect(0, 0, 40, 20));
    c->Brush.Color = fill;
    c->FillRect(Rect(1, 1, 39, 19));
    c->Brush.Style = bsClear;
    c->Font.Name = fontName;
    c->Font.Height = 18;
    c->Font.Color = clBlack;
    const std::string text = std::to_string(n);
    c->TextOut(35 - c->TextWidth(text), 1, text);
    int differ = 0;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 20; ++y) differ += px(l + x, t + y) != c->Pixel(x, y);
    EXPECT_EQ(differ, 0) << "pixels of box " << n << " unlike the box drawing";
}

// A one-pixel connector: black along its run, background beside it.
void expectHorizontalLine(const Pixel& px, int x1, int x2, int y) {
    SCOPED_TRACE(::testing::Message() << "line y=" << y << " x " << x1 << ".." << x2);
    for (int x : {x1, (x1 + x2) / 2, x2}) {
        EXPECT_EQ(px(x, y), clBlack) << x;
        EXPECT_EQ(px(x, y - 1), ColorToRGB(clViewFace)) << x;
        EXPECT_EQ(px(x, y + 1), ColorToRGB(clViewFace)) << x;
    }
}
void expectVerticalLine(const Pixel& px, int x, int y1, int y2) {
    SCOPED_TRACE(::testing::Message() << "line x=" << x << " y " << y1 << ".." << y2);
    for (int y : {y1, (y1 + y2) / 2, y2}) {
        EXPECT_EQ(px(x, y), clBlack) << y;
        EXPECT_EQ(px(x - 1, y), ColorToRGB(clViewFace)) << y;
        EXPECT_EQ(px(x + 1, y), ColorToRGB(clViewFace)) << y;
    }
}

// Every pixel of the rectangle is the background.
int countNonBackground(const Pixel& px, int l, int t, int r, int b) {
    int n = 0;
    for (int x = l; x < r; ++x)
        for (int y = t; y < b; ++y)
            if (px(x, y) != ColorToRGB(clViewFace)) ++n;
    return n;
}

}  // namespace

struct TreePicture : MainWindow {
    Pixel bitmap() {
        return [this](int x, int y) { return form->treeBitmap->Canvas()->Pixel(x, y); };
    }
    Pixel screen() {
        return [this](int x, int y) { return treePixel(x, y); };
    }
    // The example tree: root 1, first child 2, second child 3, and 4
    // the only child of 2.
    void buildWorkedExample() {
        take(placeChildA, 1, 2);
        take(placeChildA, 1, 3);
        take(placeChildA, 2, 4);
        form->drawTree();
    }
};

// Until the picture first changes the window holds no picture of the tree:
// the treebox draws it from the records, a band of rows at a time, in every
// paint. What it shows is the very picture that is made at the first change:
// boxes, both kinds of connector, the mark and the free column, whichever
// band each falls in.
TEST_F(TreePicture, BeforeItsFirstChangeThePictureIsDrawnFromTheRecords) {
    ASSERT_EQ(form->treeBitmap, nullptr);
    take(placeChildA, 1, 2);
    take(placeChildA, 1, 3);
    take(placeChildA, 2, 4);
    form->treebox->Invalidate();
    simulate::processEvents();
    ASSERT_EQ(form->treeBitmap, nullptr);
    const std::vector<TColor> fromRecords = treeScreen();
    ASSERT_EQ(treePixel(57, 15), clBlack) << "the connector from 1 to 2 is drawn";

    ASSERT_TRUE(form->makePicture());
    EXPECT_FALSE(form->makePicture()) << "one picture, made once";
    simulate::processEvents();
    EXPECT_EQ(pixelsDiffering(simulate::canvasPixels(*form->treeBitmap->Canvas()), fromRecords), 0u)
        << "device pixels of the picture unlike the treebox drawn from the records";
    EXPECT_EQ(pixelsDiffering(treeScreen(), fromRecords), 0u);
    EXPECT_TRUE(form->treebox->Canvas()->Shows(*form->treeBitmap)) << "the treebox holds a copy of the picture";
}

TEST_F(TreePicture, WorkedExampleGivesThePlacesOfThePart) {
    buildWorkedExample();
    EXPECT_EQ(elements[1].x, 1u);
    EXPECT_EQ(elements[1].y, 1u);
    EXPECT_EQ(elements[2].x, 2u);
    EXPECT_EQ(elements[2].y, 1u);
    EXPECT_EQ(elements[4].x, 3u);
    EXPECT_EQ(elements[4].y, 1u);
    EXPECT_EQ(elements[3].x, 2u);
    EXPECT_EQ(elements[3].y, 2u);
    EXPECT_EQ(form->elementRect(3), Rect(70, 35, 110, 55));
    EXPECT_EQ(form->elementRect(4), Rect(135, 5, 175, 25));
}

TEST_F(TreePicture, WorkedExampleAsPixelsInTheBitmapAndOnTheScreen) {
    buildWorkedExample();
    for (const auto& [where, px] : {std::pair{"treeBitmap", bitmap()}, {"screen", screen()}}) {
        SCOPED_TRACE(where);
        const bool inBitmap = where == std::string("treeBitmap");
        expectBox(px, 5, 5, ColorToRGB(clMarkedFace));  // element 1 is marked at start
        expectBox(px, 70, 5, ColorToRGB(clViewFace));
        expectBox(px, 135, 5, ColorToRGB(clViewFace));
        expectBox(px, 70, 35, ColorToRGB(clViewFace));
        EXPECT_EQ(ColorToRGB(clMarkedFace), 0x0000F0F0u);
        EXPECT_EQ(ColorToRGB(clViewFace), 0x00F0FFFFu);

        // 1 to 2: (45, 15) to (70, 15), the end pixel being box 2's outline.
        expectHorizontalLine(px, 45, 69, 15);
        EXPECT_EQ(px(44, 15), clBlack);  // box 1's right outline
        EXPECT_EQ(px(70, 15), clBlack);  // box 2's left outline
        EXPECT_EQ(px(71, 15), ColorToRGB(clViewFace));
        // 2 to 4: (110, 15) to (135, 15).
        expectHorizontalLine(px, 110, 134, 15);
        EXPECT_EQ(px(136, 15), ColorToRGB(clViewFace));
        // 2 to 3, the previous sibling: (90, 25) to (90, 35).
        expectVerticalLine(px, 90, 25, 34);
        EXPECT_EQ(px(90, 36), ColorToRGB(clViewFace));
        if (!inBitmap) continue;
        const std::string font = form->treeBitmap->Canvas()->Font.Name;
        expectBoxWithNumber(px, 5, 5, 1, ColorToRGB(clMarkedFace), font);
        expectBoxWithNumber(px, 70, 5, 2, ColorToRGB(clViewFace), font);
        expectBoxWithNumber(px, 135, 5, 4, ColorToRGB(clViewFace), font);
        expectBoxWithNumber(px, 70, 35, 3, ColorToRGB(clViewFace), font);
        // 3 is joined to its previous sibling only, never to its parent 1:
        // nothing between the root's box and box 3.
        EXPECT_EQ(countNonBackground(px, 5, 26, 69, 60), 0);
        // Nothing right of box 4 or below it.
        EXPECT_EQ(countNonBackground(px, 175, 0, 455, 60), 0);
        EXPECT_EQ(countNonBackground(px, 111, 26, 175, 60), 0);
    }
    // The screen shows the bitmap, numbers included.
    const Pixel b = bitmap(), s = screen();
    for (int x = 0; x < 200; x += 2)
        for (int y = 0; y < 60; y += 3) ASSERT_EQ(s(x, y), b(x, y)) << x << "," << y;
}

TEST_F(TreePicture, FreeColumnHoldsTheFirst23FreeElementsOnly) {
    for (uint32_t n = 2; n <= 24; ++n) {
        EXPECT_EQ(elements[n].x, 8u) << n;
        EXPECT_EQ(elements[n].y, n - 1) << n;
    }
    for (uint32_t n = 25; n <= maxElement; ++n) {
        EXPECT_EQ(elements[n].x, 0u) << n;
        EXPECT_EQ(elements[n].y, 0u) << n;
    }
    // As the first paint shows it, and as the picture holds it once made.
    form->makePicture();
    const Pixel px = bitmap();
    for (uint32_t n = 2; n <= 24; ++n) {
        const int t = 30 * static_cast<int>(n - 2) + 5;
        EXPECT_EQ(px(460, t), clBlack) << n;
        EXPECT_EQ(px(499, t + 19), clBlack) << n;
        EXPECT_EQ(px(462, t + 10), ColorToRGB(clViewFace)) << n;
        EXPECT_EQ(px(480, t + 21), ColorToRGB(clViewFace)) << n;  // no connector between free boxes
    }
    expectBoxWithNumber(px, 460, 5, 2, ColorToRGB(clViewFace), "arial");
    expectBoxWithNumber(px, 460, 665, 24, ColorToRGB(clViewFace), "arial");
    // Row 24 of the free column would start at y 695: nothing is drawn there.
    EXPECT_EQ(countNonBackground(px, 455, 686, 505, 700), 0);
    // The screen shows the bitmap.
    EXPECT_EQ(treePixel(460, 665), clBlack);
    EXPECT_EQ(treePixel(462, 675), ColorToRGB(clViewFace));
    EXPECT_EQ(treePixel(460, 695), ColorToRGB(clViewFace));
}

TEST_F(TreePicture, ElementsOffThePictureAreNeverHit) {
    int hits[maxElement + 1] = {};
    for (int x = -80; x < 600; ++x)
        for (int y = -40; y < 760; ++y) ++hits[form->elementAt(x, y)];
    for (uint32_t n = 1; n <= 24; ++n) EXPECT_EQ(hits[n], 39 * 19) << n;  // the box less its left column and top row
    for (uint32_t n = 25; n <= maxElement; ++n) EXPECT_EQ(hits[n], 0) << n;
}

TEST_F(TreePicture, HitTestAtThePartsPoints) {
    EXPECT_EQ(form->elementAt(6, 6), 1);
    EXPECT_EQ(form->elementAt(44, 24), 1);
    EXPECT_EQ(form->elementAt(5, 10), 0);
    EXPECT_EQ(form->elementAt(10, 5), 0);
    EXPECT_EQ(form->elementAt(45, 10), 0);
    EXPECT_EQ(form->elementAt(10, 25), 0);
    EXPECT_EQ(form->elementAt(-10, -10), 0);
    // Used or free is not looked at: the free column is hit.
    EXPECT_EQ(form->elementAt(461, 6), 2);
    EXPECT_EQ(form->elementAt(499, 684), 24);
}

TEST_F(TreePicture, LowerNumberWinsASharedPlace) {
    elements[30].x = 1;
    elements[30].y = 1;
    EXPECT_EQ(form->elementAt(10, 10), 1);
    elements[40].x = 3;
    elements[40].y = 5;
    elements[35].x = 3;
    elements[35].y = 5;
    EXPECT_EQ(form->elementAt(140, 130), 35);
}

TEST_F(TreePicture, APlaceWithAZeroColumnOrRowIsNeverHit) {
    // Without the skip, x 0 would put the box at (-60, 5) and y 0 at (70, -25).
    elements[30].x = 0;
    elements[30].y = 1;
    EXPECT_EQ(form->elementAt(-40, 10), 0);
    elements[30].x = 2;
    elements[30].y = 0;
    EXPECT_EQ(form->elementAt(80, -15), 0);
}

TEST_F(TreePicture, MarkElementRedrawsOnlyTheTwoBoxesConcerned) {
    take(placeChildA, 1, 2);
    form->drawTree();
    // Something distinctive everywhere on the screen, and one spot in the bitmap.
    TCanvas* screenCanvas = form->treebox->Canvas();
    screenCanvas->Brush.Style = bsSolid;
    screenCanvas->Brush.Color = clRed;
    screenCanvas->FillRect(Rect(0, 0, form->treebox->Width(), form->treebox->Height()));
    TCanvas* bitmapCanvas = form->treeBitmap->Canvas();
    bitmapCanvas->Brush.Style = bsSolid;
    bitmapCanvas->Brush.Color = clNavy;
    bitmapCanvas->FillRect(Rect(300, 400, 320, 420));

    form->markElement(2);

    EXPECT_EQ(form->markedElement, 2u);
    EXPECT_EQ(elements[1].marked, 0);
    EXPECT_EQ(elements[2].marked, 1);
    // The bitmap: both boxes redrawn in their new colours, the spot kept.
    expectBox(bitmap(), 5, 5, ColorToRGB(clViewFace));
    expectBox(bitmap(), 70, 5, ColorToRGB(clMarkedFace));
    EXPECT_EQ(bitmap()(310, 410), clNavy);
    // The screen: the two box rectangles copied, and nothing else, not even
    // the connector between them.
    const Pixel px = screen();
    for (auto [l, t, fill] : {std::tuple{5, 5, ColorToRGB(clViewFace)}, {70, 5, ColorToRGB(clMarkedFace)}}) {
        EXPECT_EQ(px(l, t), clBlack);
        EXPECT_EQ(px(l + 39, t + 19), clBlack);
        EXPECT_EQ(px(l + 5, t + 10), fill);
        EXPECT_EQ(px(l - 1, t + 10), clRed);
        EXPECT_EQ(px(l + 40, t + 10), clRed);
        EXPECT_EQ(px(l + 5, t - 1), clRed);
        EXPECT_EQ(px(l + 5, t + 20), clRed);
    }
    EXPECT_EQ(px(57, 15), clRed);    // the connector 1 to 2
    EXPECT_EQ(px(310, 410), clRed);  // the bitmap's spot
    EXPECT_EQ(px(470, 10), clRed);   // the free column
    EXPECT_EQ(form->marktext->Caption(), "2");
    EXPECT_EQ(form->xtext->Caption(), "2");
    EXPECT_EQ(form->parenttext->Caption(), "1");
}

// An element deleted while marked has no place; handing the
// mark on must not draw its box at (-60, -25) nor a connector from its parent
// across the bitmap.
TEST_F(TreePicture, AnElementWithoutAPlaceIsNotDrawnWhenItLosesTheMark) {
    take(placeChildA, 1, 2);
    take(placeChildA, 2, 3);
    form->drawTree();
    form->markElement(3);
    deleteElement(3);
    elements[3].x = 0;
    elements[3].y = 0;
    form->drawTree();
    ASSERT_EQ(elements[3].parent, 2u);  // still names its parent: the connector would be drawn

    form->markElement(1);

    // Box 3 would run from (-60, -25); its connector from (110, 15) to (-60, -15).
    const Pixel px = bitmap();
    EXPECT_EQ(countNonBackground(px, 0, 0, 70, 5), 0);
    EXPECT_EQ(countNonBackground(px, 45, 5, 70, 15), 0);
    EXPECT_EQ(countNonBackground(px, 110, 0, 460, 30), 0);
    expectBox(px, 5, 5, ColorToRGB(clMarkedFace));
    expectBox(px, 70, 5, ColorToRGB(clViewFace));
    // The whole bitmap, as releasing "elements" would copy it, shows the same.
    form->treebox->Canvas()->Draw(0, 0, *form->treeBitmap);
    EXPECT_EQ(countNonBackground(screen(), 0, 0, 70, 5), 0);
}

TEST_F(TreePicture, DrawElementAndShowElementDrawNothingWithoutAPlace) {
    take(placeChildA, 1, 2);
    form->drawTree();
    form->clearTreeBitmap();
    const Pixel px = bitmap();
    // Column 0: the box would stand at (-60, 5), the connector run along y 15.
    elements[2].x = 0;
    form->drawElement(2);
    form->showElement(2);
    EXPECT_EQ(countNonBackground(px, 0, 0, 505, 700), 0);
    // Row 0: the box would stand at (70, -25), the connector rise from (45, 15).
    elements[2].x = 2;
    elements[2].y = 0;
    form->drawElement(2);
    form->showElement(2);
    EXPECT_EQ(countNonBackground(px, 0, 0, 505, 700), 0);
    // With its place back it is drawn.
    elements[2].y = 1;
    form->drawElement(2);
    expectBox(px, 70, 5, ColorToRGB(clViewFace));
    expectHorizontalLine(px, 45, 69, 15);
}

// After an edit the picture is drawn again only where it changed, and only
// that is shown anew: what the screen shows must be, to the device pixel,
// the whole picture drawn afresh. A long mixed session of every edit, marks,
// undo and purge, each step checked against a redraw from nothing (but for a
// purge, whose freed elements are shown only at the next redraw).
TEST_F(TreePicture, AfterEveryEditTheScreenShowsTheWholePictureDrawnAnew) {
    const auto freeHead = [] {
        rules::TFreeColumn free;
        TElementNr n = 0;
        free.next(n);
        return n;
    };
    const auto check = [this](const std::string& step) {
        EXPECT_EQ(pixelsChangedBy([this] {
                      form->clearTreeBitmap();
                      form->drawTree();
                  }),
                  0u)
            << "device pixels differ after " << step;
    };
    TRepeatableChoices pick{7};
    const TEditMode placing[] = {emPlaceA, emPlaceB, emPlaceChildA, emPlaceChildB};
    for (int step = 0; step < 40; ++step) {
        // A target among the elements in the tree, by its place in the walk.
        std::vector<TElementNr> tree;
        TElementNr n;
        for (rules::TTreeWalk walk; walk.next(n);) tree.push_back(n);
        const TElementNr target = tree[pick(static_cast<uint32_t>(tree.size()))];
        const uint32_t what = pick(10);
        std::string name;
        if (what < 5) {
            const TEditMode m = placing[pick(4)];
            chooseMode(m);
            dragOnto(freeHead(), target);
            name = "a drop in mode " + std::to_string(m);
        } else if (what == 5) {
            chooseMode(emReplace);
            dragOnto(freeHead(), target);
            name = "a replace";
        } else if (what == 6) {
            chooseMode(emDelete);
            click(target);
            name = "a delete";
        } else if (what == 7) {
            chooseMode(emMark);
            click(target);
            name = "a mark";
        } else if (what == 8) {
            clickButton(form->undoBtn);
            name = "an undo";
        } else {
            clickButton(form->purgeBtn);
            name = "a purge";
        }
        if (what != 9) check(name + " at step " + std::to_string(step));
    }
}

// A drag box is drawn over the picture on the screen only: wherever it goes,
// over boxes, a connector, the free column or past the picture's edges, the
// screen shows, to the device pixel, the picture with the box drawn over it,
// and the treebox still shares the picture's pixels rather than holding a
// copy of them.
TEST_F(TreePicture, TheDragBoxIsTheBoxDrawnOverThePicture) {
    buildWorkedExample();
    simulate::processEvents();
    const TRect source = form->elementRect(5);
    ASSERT_EQ(source.left, 460) << "element 5 is not in the free column";
    chooseMode(emPlaceA);
    move(source.left + 20, source.top + 10);
    press(source.left + 20, source.top + 10);
    const struct {
        const char* where;
        int left, top;  // the drag box's top-left corner
    } places[] = {
        {"over box 2", 80, 10},
        {"over the connector from 1 to 2", 50, 8},
        {"over the free column", 450, 40},
        {"past the left edge", -15, 300},
        {"past the top edge", 200, -8},
        {"past the right edge", 480, 200},
        {"past the bottom edge", 250, 690},
        {"past the top-left corner", -30, -12},
        {"past the bottom-right corner", 490, 693},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        move(place.left + 20, place.top + 10);
        ASSERT_TRUE(form->dragging());
        TBitmap expected;
        expected.SetWidth(form->treeBitmap->Width());
        expected.SetHeight(form->treeBitmap->Height());
        expected.Canvas()->Draw(0, 0, *form->treeBitmap);
        expected.Canvas()->Font.Name = fontName;
        form->drawElementBox(expected.Canvas(), place.left, place.top, 5);
        EXPECT_EQ(pixelsDiffering(treeScreen(), simulate::canvasPixels(*expected.Canvas())), 0u)
            << "device pixels unlike the box drawn over the picture";
        EXPECT_TRUE(form->treebox->Canvas()->Shows(*form->treeBitmap)) << "the treebox holds a copy of the picture";
    }
    release(source.left + 20, source.top + 10);
    EXPECT_TRUE(treeScreen() == simulate::canvasPixels(*form->treeBitmap->Canvas()));
}

// The overview is drawn over the picture a band at a time, only the cells
// that reach each band; what the screen shows is the overview drawn whole in
// one piece, and the picture is there again, unchanged, when it goes.
TEST_F(TreePicture, TheOverviewShowsAsDrawnInOnePiece) {
    buildWorkedExample();
    deleteElement(4);
    form->drawTree();
    simulate::processEvents();
    const std::vector<TColor> picture = treeScreen();
    const int x = form->SpeedButton1->Left() + 40, y = form->SpeedButton1->Top() + 15;
    simulate::mouseMove(form, x, y);
    simulate::mousePress(form, mbLeft, x, y);
    ASSERT_TRUE(form->overviewShown);
    TBitmap expected;
    expected.SetWidth(form->treebox->Width());
    expected.SetHeight(form->treebox->Height());
    form->drawOverview(expected.Canvas());
    EXPECT_EQ(pixelsDiffering(treeScreen(), simulate::canvasPixels(*expected.Canvas())), 0u)
        << "device pixels unlike the overview drawn in one piece";
    EXPECT_TRUE(form->treebox->Canvas()->Shows(*form->treeBitmap)) << "the treebox holds a copy of the picture";
    simulate::mouseRelease(form, mbLeft, x, y);
    EXPECT_FALSE(form->overviewShown);
    EXPECT_TRUE(treeScreen() == picture);
}

// As the records window opens, the keys go to it and the window lets go of
// the picture's pixels: the treebox draws the picture from the records again,
// and the screen shows the very pixels it showed, in every theme, after the
// opening and after any repaint of all or part of the picture, the keyboard
// focus's mark moved away and back among them. An edit from the records
// window's keys makes the picture again, as it was before that edit, and
// the screen shows it.
TEST_F(TreePicture, OpeningTheRecordsWindowLetsGoOfThePictureAndTheScreenStaysAsItWas) {
    for (TThemeKind kind : {tkLight, tkDark, tkContrast}) {
        SCOPED_TRACE(::testing::Message() << "theme " << int(kind));
        FreeForm(form);
        SetTheme(kind);
        MainWindow::SetUp();
        // The keys show the focus's mark, on element 1; the mouse hides it.
        const auto markOnElement1 = [this] {
            simulate::keyPress(form, vkRight);
            simulate::keyPress(form, vkLeft);
            simulate::processEvents();
        };
        chooseMode(emPlaceChildA);
        dragOnto(2, 1);
        dragOnto(3, 1);
        markOnElement1();
        const std::vector<TColor> beforeDrop = simulate::canvasPixels(*form->treeBitmap->Canvas());
        dragOnto(4, 2);
        markOnElement1();
        ASSERT_NE(form->treeBitmap, nullptr);
        const std::vector<TColor> shown = treeScreen();

        simulate::keyPress(form, 'R');
        ASSERT_NE(form->recordsView, nullptr);
        EXPECT_EQ(form->treeBitmap, nullptr);
        EXPECT_FALSE(form->treebox->RetainsPixels());
        EXPECT_EQ(pixelsDiffering(treeScreen(), shown), 0u) << "as the records window opened";
        const TRect four = form->elementRect(4);
        form->treebox->Invalidate(Rect(four.left - 9, four.top + 3, form->treebox->Width(), four.bottom + 45));
        EXPECT_EQ(pixelsDiffering(treeScreen(), shown), 0u) << "part of the picture shown again";
        form->treebox->Invalidate();
        EXPECT_EQ(pixelsDiffering(treeScreen(), shown), 0u) << "all of the picture shown again";
        simulate::keyPress(form, vkRight);
        EXPECT_NE(pixelsDiffering(treeScreen(), shown), 0u) << "the focus's mark moved";
        simulate::keyPress(form, vkLeft);
        EXPECT_EQ(pixelsDiffering(treeScreen(), shown), 0u) << "the focus's mark back on element 1";
        EXPECT_EQ(form->treeBitmap, nullptr) << "nothing asked for the picture's pixels";

        simulate::keyPressIn(form->recordsView->Table(), 'Z', ssCtrl);
        EXPECT_EQ(elements[4].parent, 0u) << "the drop taken back";
        ASSERT_NE(form->treeBitmap, nullptr);
        EXPECT_EQ(pixelsDiffering(simulate::canvasPixels(*form->treeBitmap->Canvas()), beforeDrop), 0u)
            << "the picture as it was before the drop";
        EXPECT_EQ(pixelsChangedBy([this] { form->treebox->Invalidate(); }), 0u) << "the screen shows it";
    }
    SetTheme(tkLight);
}

// What is drawn over the picture needs its pixels: a scan made with the
// records window's keys after the picture was let go shows its step over the
// picture, and once the window closes the picture is there without it. While
// the overview covers the picture, opening the window keeps it, and the
// overview stays on the screen through a repaint.
TEST_F(TreePicture, TheWalkStepAndTheOverviewShowWhileTheRecordsWindowIsOpen) {
    chooseMode(emPlaceChildA);
    dragOnto(2, 1);
    simulate::processEvents();
    const std::vector<TColor> picture = treeScreen();
    const auto inside = [this](TElementNr n) {
        return treePixel(form->elementRect(n).left + 3, form->elementRect(n).top + 3);
    };
    simulate::keyPress(form, 'R');
    ASSERT_NE(form->recordsView, nullptr);
    ASSERT_EQ(form->treeBitmap, nullptr);
    simulate::keyPressIn(form->recordsView->Table(), 'S');  // from 1 down its child link to 2
    ASSERT_NE(form->walkArea(), TRect{});
    EXPECT_EQ(inside(1), ColorToRGB(clRecordsFollowed)) << "the record read";
    EXPECT_EQ(inside(2), ColorToRGB(clMarkedFace)) << "the element reached";
    const TRect a = form->elementRect(1), b = form->elementRect(2);
    EXPECT_EQ(treePixel((a.right + b.left) / 2, (a.top + a.bottom) / 2 + 1), ColorToRGB(clViewInk))
        << "the thick line along the link";
    form->treebox->Invalidate();
    EXPECT_EQ(inside(1), ColorToRGB(clRecordsFollowed)) << "through a repaint";
    simulate::keyPressIn(form->recordsView->Table(), 'R');
    ASSERT_EQ(form->recordsView, nullptr);
    EXPECT_EQ(inside(1), ColorToRGB(clViewFace));
    EXPECT_EQ(inside(2), ColorToRGB(clMarkedFace));

    simulate::keyPress(form, 'E');
    ASSERT_TRUE(form->overviewShown);
    const std::vector<TColor> shownOverview = treeScreen();
    ASSERT_NE(pixelsDiffering(shownOverview, picture), 0u);
    simulate::keyPress(form, 'R');
    ASSERT_NE(form->recordsView, nullptr);
    EXPECT_NE(form->treeBitmap, nullptr) << "the picture the overview covers is kept";
    form->treebox->Invalidate();
    EXPECT_EQ(pixelsDiffering(treeScreen(), shownOverview), 0u) << "the overview through a repaint";
    simulate::keyPress(form, 'E');
    EXPECT_FALSE(form->overviewShown);
    EXPECT_EQ(inside(2), ColorToRGB(clMarkedFace)) << "the picture is back";
    EXPECT_EQ(inside(1), ColorToRGB(clViewFace));
}
