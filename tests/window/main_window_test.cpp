// The main window: the start state, "scan",
// "init" with the link button down, the status panel without a mark, the mode
// menu's captions, the repaint after a restore, and the silver frames.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/window/ink.h"
#include "tests/window/window_fixture.h"

using namespace tree_unit;

namespace {

struct Status {
    std::string mark, x, y, parent, child, next, previous, free;
    bool operator==(const Status&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Status& s) {
    return os << "mark " << s.mark << " x " << s.x << " y " << s.y << " parent " << s.parent << " child " << s.child
              << " next " << s.next << " previous " << s.previous << " free " << s.free;
}

}  // namespace

struct MainWindowTest : MainWindow {
    Status status() const {
        return {form->marktext->Caption(),     form->xtext->Caption(),     form->ytext->Caption(),
                form->parenttext->Caption(),   form->childtext->Caption(), form->nexttext->Caption(),
                form->previoustext->Caption(), form->freeText->Caption()};
    }
    void scan() { clickButton(form->downbtn); }
    // The fill of element n's box on the screen.
    TColor boxFill(uint32_t n) { return treePixel(form->elementRect(n).left + 5, form->elementRect(n).top + 10); }
    // The pixel the screen shows at a point of the window.
    TColor windowPixel(int x, int y) { return simulate::screenPixel(form, x, y); }
    // Mouse over the middle of menu button n, in window coordinates.
    std::pair<int, int> menuPoint(uint8_t n) const {
        const TRect r = form->menuBtn->BtnRect(n);
        return {form->menuBtn->Left() + (r.left + r.right) / 2, form->menuBtn->Top() + (r.top + r.bottom) / 2};
    }
    void minimiseAndRestore() {
        form->Minimize();
        simulate::processEvents();
        form->Restore();
        simulate::processEvents();
    }
};

TEST_F(MainWindowTest, StartState) {
    EXPECT_EQ(status(), (Status{"1", "1", "1", "0", "0", "0", "0", "49"}));
    EXPECT_EQ(message(), "");
    EXPECT_EQ(form->scanMove, smChild);
    EXPECT_EQ(form->editMode, emPlaceA);
    EXPECT_EQ(elements[1].used, 1);
    EXPECT_EQ(elements[1].marked, 1);
    EXPECT_EQ(freeCount, 49u);
    EXPECT_EQ(form->treebox->Width(), 505);
    EXPECT_EQ(form->treebox->Height(), 700);
    // Nothing has changed the picture yet: the window holds none of it. The
    // keys are on element 1 all the same, the item a screen reader hears.
    EXPECT_EQ(form->treeBitmap, nullptr);
    EXPECT_EQ(form->treebox->Accessible.focusedItem, 0);
    EXPECT_EQ(form->Caption(), "Norvant");
    EXPECT_EQ(form->ClientWidth(), 979);
    EXPECT_EQ(form->ClientHeight(), 730);
}

TEST_F(MainWindowTest, ScanAtStartFindsNoMoveAndKeepsTheMark) {
    scan();
    EXPECT_EQ(form->scanMove, smNone);
    EXPECT_EQ(form->markedElement, 1u);
    EXPECT_EQ(elements[1].marked, 1);
    EXPECT_EQ(boxFill(1), ColorToRGB(clMarkedFace));
    EXPECT_EQ(message(), catalogue::tr(msgWalkEnded));
    EXPECT_EQ(status(), (Status{"1", "1", "1", "0", "0", "0", "0", "49"}));
}

// The walk over the four-element example tree, one step a press, the mark following.
TEST_F(MainWindowTest, ScanWalksTheMarkThroughTheTree) {
    take(placeChildA, 1, 2);
    take(placeChildA, 1, 3);
    take(placeChildA, 2, 4);
    form->drawTree();
    struct Step {
        uint32_t element;
        TScanMove move;
    };
    uint32_t last = 1;
    for (auto [n, move] : {Step{2, smChild},
                           {4, smChild},
                           {2, smParent},
                           {3, smNext},
                           {2, smPrevious},
                           {1, smParent},
                           {1, smNone},
                           {1, smNone}}) {
        scan();
        SCOPED_TRACE(::testing::Message() << "to " << n);
        EXPECT_EQ(form->scanMove, move);
        EXPECT_EQ(form->markedElement, n);
        EXPECT_EQ(form->marktext->Caption(), std::to_string(n));
        EXPECT_EQ(form->xtext->Caption(), std::to_string(elements[n].x));
        EXPECT_EQ(form->parenttext->Caption(), std::to_string(elements[n].parent));
        for (uint32_t e = 1; e <= 4; ++e) EXPECT_EQ(elements[e].marked, e == n ? 1 : 0) << e;
        EXPECT_EQ(boxFill(n), ColorToRGB(clMarkedFace));
        if (last != n) {
            EXPECT_EQ(boxFill(last), ColorToRGB(clViewFace));
        }
        last = n;
    }
}

TEST_F(MainWindowTest, ScanAfterInitClearsTheMessageAndMovesNothing) {
    chooseMode(emMark);
    click(1);  // clears the mark
    scan();
    ASSERT_EQ(message(), catalogue::tr(msgNoMark));
    clickButton(form->initBtn);
    EXPECT_EQ(message(), catalogue::tr(msgNoMark));  // init leaves the message line alone
    EXPECT_EQ(form->scanMove, smNone);
    EXPECT_EQ(status(), (Status{"1", "1", "1", "0", "0", "0", "0", "49"}));
    EXPECT_EQ(form->editMode, emMark);

    // Element 1 now has a child, but the walk has nothing to continue from.
    take(placeChildA, 1, 2);
    form->drawTree();
    scan();
    EXPECT_EQ(message(), catalogue::tr(msgWalkEnded));
    EXPECT_EQ(form->markedElement, 1u);
    EXPECT_EQ(form->scanMove, smNone);
    EXPECT_EQ(boxFill(2), ColorToRGB(clViewFace));

    // Marking with the gesture starts a walk again.
    click(1);  // unmarks 1
    move(0, 0);
    click(1);  // marks it
    scan();
    EXPECT_EQ(form->markedElement, 2u);
    EXPECT_EQ(form->scanMove, smChild);
}

TEST_F(MainWindowTest, ScanWithTheMarkClearedSaysSo) {
    take(placeChildA, 1, 2);
    form->drawTree();
    chooseMode(emMark);
    click(1);
    ASSERT_EQ(form->markedElement, 0u);
    const TScanMove before = form->scanMove;
    scan();
    EXPECT_EQ(message(), catalogue::tr(msgNoMark));
    EXPECT_EQ(form->markedElement, 0u);
    EXPECT_EQ(form->scanMove, before);
    EXPECT_EQ(status(), (Status{"0", "0", "0", "0", "0", "0", "0", "48"}));
    EXPECT_EQ(boxFill(1), ColorToRGB(clViewFace));
    EXPECT_EQ(boxFill(2), ColorToRGB(clViewFace));
}

// With no element marked the six element fields show 0, and
// record 0 is not read.
TEST_F(MainWindowTest, StatusWithoutAMarkShowsZeros) {
    take(placeChildA, 1, 2);
    take(placeChildA, 1, 3);
    form->drawTree();
    elements[0] = TElement{1, 1, 7, 7, 7, 7, 7, 7};
    form->unmarkElement();
    form->showStatus();
    const Status shown = status();
    elements[0] = TElement{};
    EXPECT_EQ(shown, (Status{"0", "0", "0", "0", "0", "0", "0", "47"}));
}

// "init" turns linking off and raises "link" with it: one click groups again,
// and the button never shows down while the journal links nothing.
TEST_F(MainWindowTest, InitWithTheLinkButtonDown) {
    clickButton(form->startBtn);
    ASSERT_TRUE(form->startBtn->Down());
    ASSERT_EQ(linkMode, 1);
    clickButton(form->initBtn);
    EXPECT_FALSE(form->startBtn->Down());
    EXPECT_EQ(linkMode, 0);
    take(placeChildA, 1, 2);
    take(placeChildA, 1, 3);
    EXPECT_EQ(journal[2].linked, 0);
    clickButton(form->startBtn);
    EXPECT_TRUE(form->startBtn->Down());
    EXPECT_EQ(linkMode, 1);
}

TEST_F(MainWindowTest, InitPutsTheTreeBackAndBlanksTheJournal) {
    take(placeChildA, 1, 2);
    form->drawTree();
    form->drawJournal();
    form->markElement(2);
    int lines = 0;
    const ShownPixels before = journalShown();
    for (int x = 0; x < 190; ++x)
        for (int y = 0; y < 20; ++y) lines += before.Pixel(x, y) != ColorToRGB(clViewFace);
    ASSERT_GT(lines, 0);
    clickButton(form->initBtn);
    EXPECT_EQ(status(), (Status{"1", "1", "1", "0", "0", "0", "0", "49"}));
    EXPECT_EQ(journalTop, 0u);
    EXPECT_EQ(boxFill(1), ColorToRGB(clMarkedFace));
    EXPECT_EQ(treePixel(70, 5), ColorToRGB(clViewFace));  // box 2 is back in the free column
    EXPECT_EQ(treePixel(460, 5), clBlack);
    ASSERT_EQ(journalPixel(10, 10), ColorToRGB(clViewFace));
    const ShownPixels after = journalShown();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 190; ++x) ASSERT_EQ(after.Pixel(x, y), ColorToRGB(clViewFace)) << x << "," << y;
}

TEST_F(MainWindowTest, MenuShowsItsCaptionsWithPlaceADown) {
    EXPECT_EQ(form->menuBtn->BtnStatus(0), stDown);
    for (uint8_t n = 1; n < 7; ++n) EXPECT_EQ(form->menuBtn->BtnStatus(n), stFlat) << int(n);
    EXPECT_EQ(form->menuBtn->Width(), 130);
    EXPECT_EQ(form->menuBtn->Height(), 232);
    // Each button's face on the screen: the down face left of the caption, and
    // ink of a caption across its middle.
    for (uint8_t n = 0; n < modeCount; ++n) {
        const TRect r = form->menuBtn->BtnRect(n);
        const int left = form->menuBtn->Left() + r.left, top = form->menuBtn->Top() + r.top;
        const TColor face = n == 0 ? 0x00F0F0F0 : 0x00C0C0C0;
        EXPECT_EQ(windowPixel(left + 6, top + 15), face) << int(n);
        EXPECT_EQ(windowPixel(left + 114, top + 15), face) << int(n);
        int ink = 0;  // counted on the control's canvas, which the screen shows
        for (int x = r.left + 6; x < r.left + 115; ++x)
            for (int y = r.top + 8; y < r.top + 24; ++y)
                if (form->menuBtn->Canvas()->Pixel(x, y) != face) ++ink;
        EXPECT_GT(ink, 40) << "caption of button " << int(n);
    }
}

// The caption is centred by the text's measured cell, bold unless the button
// is flat, drawn with the brush that the control left.
TEST_F(MainWindowTest, MenuCaptionIsCentredAndBoldUnlessFlat) {
    TCanvas* c = form->menuBtn->Canvas();
    const auto capture = [&](const TRect& r) {
        std::vector<TColor> v;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) v.push_back(c->Pixel(x, y));
        return v;
    };
    const auto blank = [&](const TRect& r) {
        c->Brush.Style = bsSolid;
        c->Brush.Color = 0x00D0E0F0;
        c->FillRect(r);
    };
    for (auto [n, st] : {std::pair{uint8_t{2}, stDown}, {uint8_t{3}, stFlat}, {uint8_t{6}, stHI}}) {
        SCOPED_TRACE(::testing::Message() << "button " << int(n) << " status " << int(st));
        const TRect r = form->menuBtn->BtnRect(n);
        blank(r);
        form->menuBtnBtnPaint(form->menuBtn, n, st);
        const std::vector<TColor> drawn = capture(r);
        EXPECT_EQ(c->Font.Style, st == stFlat ? 0 : fsBold);
        EXPECT_EQ(c->Font.Name, "arial");
        EXPECT_EQ(c->Font.Height, 20);

        blank(r);
        const std::string t = modeTable[n].caption;
        const int w = c->TextWidth(t), h = c->TextHeight(t);
        c->TextOut(r.left + (120 - w) / 2, r.top + (30 - h) / 2, t);
        EXPECT_TRUE(drawn == capture(r)) << "caption not where the centring puts it";

        // The other weight would look different.
        blank(r);
        c->Font.Style = st == stFlat ? fsBold : 0;
        const int w2 = c->TextWidth(t), h2 = c->TextHeight(t);
        c->TextOut(r.left + (120 - w2) / 2, r.top + (30 - h2) / 2, t);
        EXPECT_FALSE(drawn == capture(r));
    }
    EXPECT_STREQ(modeTable[0].caption, "place-A");
    EXPECT_STREQ(modeTable[6].caption, "delete");
}

// A restore after minimising draws every control whole, so
// the tree is laid out again and what was drawn over it is wiped.
// In a font too large for the buttons every caption is still drawn, centred
// and clipped to its button: no ink beside the button, none lost.
TEST_F(MainWindowTest, MenuCaptionWiderThanItsButtonIsClippedNotLost) {
    TCanvas* c = form->menuBtn->Canvas();
    c->Font.Height = 40;
    for (uint8_t n = 0; n < modeCount; ++n) {
        SCOPED_TRACE(modeTable[n].caption);
        const TRect r = form->menuBtn->BtnRect(n);
        c->Brush.Style = bsSolid;
        c->Brush.Color = clWhite;
        c->FillRect(Rect(0, r.top, form->menuBtn->Width(), r.bottom));
        form->menuBtnBtnPaint(form->menuBtn, n, stFlat);
        EXPECT_FALSE(inkIn(*c, r.left, r.top, r.right, r.bottom).rows.empty()) << "the caption is lost";
        EXPECT_TRUE(inkIn(*c, 0, r.top, r.left, r.bottom).rows.empty()) << "ink left of the button";
        EXPECT_TRUE(inkIn(*c, r.right, r.top, form->menuBtn->Width(), r.bottom).rows.empty())
            << "ink right of the button";
    }
    c->Font.Height = 20;
}

// A window freed while one of its controls holds a press leaves no holder
// behind: the next press in another window is a press of its own, and its
// release works as ever.
TEST_F(MainWindowTest, AWindowFreedWithAButtonHeldLeavesNoPressBehind) {
    auto* other = new TForm1;
    other->DoCreate();
    other->Show();
    simulate::processEvents();
    const int x = other->treebox->Left() + 30, y = other->treebox->Top() + 15;
    simulate::mouseMove(other, x, y);
    simulate::mousePress(other, mbLeft, x, y);
    FreeForm(other);
    // The button comes up over the window that is left.
    simulate::mouseRelease(form, mbLeft, 300, 600);
    form->drawTree();
    chooseMode(emPlaceChildA);
    dragOnto(2, 1);
    EXPECT_EQ(shape(), "1(2)");
}

TEST_F(MainWindowTest, RestoreLaysTheTreeOutAgain) {
    // A box of element 2 over an empty place, on the treebox's pixels only,
    // not in the picture.
    form->makePicture();
    form->drawElementBox(form->treebox->Canvas(), 200, 300, 2);
    ASSERT_EQ(treePixel(200, 300), clBlack);
    ASSERT_EQ(treePixel(205, 310), ColorToRGB(clViewFace));
    // And something over the root's box.
    form->treebox->Canvas()->Brush.Style = bsSolid;
    form->treebox->Canvas()->Brush.Color = clRed;
    form->treebox->Canvas()->FillRect(Rect(0, 0, 60, 40));
    ASSERT_EQ(treePixel(10, 10), clRed);
    // A change to the tree that nothing has drawn yet.
    take(placeChildA, 1, 2);
    ASSERT_EQ(elements[2].x, 8u);

    minimiseAndRestore();

    EXPECT_EQ(elements[2].x, 2u);
    EXPECT_EQ(elements[2].y, 1u);
    EXPECT_EQ(treePixel(200, 300), ColorToRGB(clViewFace));
    EXPECT_EQ(treePixel(5, 5), clBlack);
    EXPECT_EQ(treePixel(10, 10), ColorToRGB(clMarkedFace));
    EXPECT_EQ(treePixel(0, 0), ColorToRGB(clViewFace));
    EXPECT_EQ(treePixel(57, 15), clBlack);  // the connector 1 to 2
    EXPECT_EQ(treePixel(70, 5), clBlack);
    EXPECT_EQ(windowPixel(463, 15), clSilver);  // the form's frames too
}

TEST_F(MainWindowTest, RestoreWipesTheOverview) {
    const int x = form->SpeedButton1->Left() + 10, y = form->SpeedButton1->Top() + 10;
    simulate::mouseMove(form, x, y);
    simulate::mousePress(form, mbLeft, x, y);
    ASSERT_NE(treePixel(460, 5), clBlack);  // the overview covers the free column
    ASSERT_NE(treePixel(10, 10), ColorToRGB(clMarkedFace));
    minimiseAndRestore();
    EXPECT_EQ(treePixel(460, 5), clBlack);
    EXPECT_EQ(treePixel(10, 10), ColorToRGB(clMarkedFace));
    simulate::mouseRelease(form, mbLeft, x, y);
}

// The menu's Paint forgets the hovered button: after the restore a press
// without a move acts on no button.
TEST_F(MainWindowTest, RestoreMakesTheMenuForgetTheHoveredButton) {
    // The offscreen platform moves the window by its frame margin at the first
    // restore, and a press at a new screen position comes with a move; restore
    // once beforehand so that the window stays put.
    minimiseAndRestore();
    const auto [x, y] = menuPoint(emPlaceB);
    const TRect r = form->menuBtn->BtnRect(emPlaceB);
    simulate::mouseMove(form, x, y);
    ASSERT_EQ(form->menuBtn->Canvas()->Pixel(r.left + 1, r.top + 15), clWhite);  // highlighted
    minimiseAndRestore();
    EXPECT_EQ(form->menuBtn->Canvas()->Pixel(r.left + 1, r.top + 15), clGray);  // drawn flat again
    simulate::mousePress(form, mbLeft, x, y);
    simulate::mouseRelease(form, mbLeft, x, y);
    EXPECT_EQ(form->editMode, emPlaceA);
    EXPECT_EQ(form->menuBtn->BtnStatus(0), stDown);
    EXPECT_EQ(form->menuBtn->BtnStatus(1), stFlat);
    // After a move the same press chooses the mode.
    simulate::mouseMove(form, x + 1, y);
    simulate::mousePress(form, mbLeft, x + 1, y);
    simulate::mouseRelease(form, mbLeft, x + 1, y);
    EXPECT_EQ(form->editMode, emPlaceB);
    EXPECT_EQ(form->menuBtn->BtnStatus(1), stDown);
    EXPECT_EQ(form->menuBtn->BtnStatus(0), stFlat);
}

// FormPaint: a one-pixel silver ring just outside each paint box.
TEST_F(MainWindowTest, SilverFramesAroundThePaintBoxes) {
    const TColor face = ColorToRGB(clBtnFace);
    ASSERT_NE(face, clSilver);
    struct Ring {
        int l, t, r, b;
    };
    for (auto [l, t, r, b] : {Ring{463, 15, 969, 716}, Ring{255, 15, 446, 716}}) {
        SCOPED_TRACE(::testing::Message() << "ring " << l << ".." << r);
        const int mx = (l + r) / 2, my = (t + b) / 2;
        for (auto [x, y] : {std::pair{l, t}, {r, t}, {l, b}, {r, b}, {mx, t}, {mx, b}, {l, my}, {r, my}})
            EXPECT_EQ(windowPixel(x, y), clSilver) << x << "," << y;
        for (auto [x, y] :
             {std::pair{l - 1, my}, {r + 1, my}, {mx, t - 1}, {mx, b + 1}, {l - 1, t - 1}, {r + 1, b + 1}})
            EXPECT_EQ(windowPixel(x, y), face) << x << "," << y;
        for (auto [x, y] : {std::pair{l + 1, my}, {r - 1, my}, {mx, t + 1}, {mx, b - 1}})
            EXPECT_EQ(windowPixel(x, y), ColorToRGB(clViewFace)) << x << "," << y;
    }
}
