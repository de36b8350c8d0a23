// The window worked with the keys: the focus moves in the tree picture as a
// rule of the layout (tables on a few shapes), pick-up and drop with every
// refusal, mark and delete, the mode and command keys, the Tab order, the
// focus marks on the screen only, and keys while a mouse button is held.
#include <string>
#include <vector>

#include "tests/support/drops.h"
#include "tests/support/key_path.h"
#include "tests/window/window_fixture.h"
#include "window/rules/focus.h"

using namespace tree_unit;
using store_support::build;
using store_support::Drop;

namespace {

TRect grown(const TRect& r, int by) { return Rect(r.left - by, r.top - by, r.right + by, r.bottom + by); }

struct MoveCase {
    TElementNr from;
    focus::TFocusMove move;
    TElementNr to;  // 0: the focus stays
};

}  // namespace

// 1(2 3(4)), free 5, 6, ... in column 8 from row 1: 1 at column 1 row 1, 2 at
// column 2 row 1, 3 at column 2 row 2, 4 at column 3 row 2.
TEST(FocusMoves, AlongRowsAndColumnsOfATree) {
    build({{emPlaceChildA, 2, 1}, {emPlaceChildA, 3, 1}, {emPlaceChildA, 4, 3}});
    for (const MoveCase& c : {MoveCase{1, focus::fmRight, 2},
                              {2, focus::fmRight, 5},
                              {5, focus::fmRight, 0},
                              {1, focus::fmLeft, 0},
                              {5, focus::fmLeft, 2},
                              {2, focus::fmDown, 3},
                              {3, focus::fmUp, 2},
                              {2, focus::fmUp, 0},
                              {3, focus::fmRight, 4},
                              {4, focus::fmRight, 6},
                              {4, focus::fmLeft, 3},
                              {1, focus::fmDown, 0},
                              {5, focus::fmDown, 6},
                              {6, focus::fmUp, 5},
                              {4, focus::fmHome, 1},
                              {1, focus::fmEnd, 5},
                              {4, focus::fmDown, 0}}) {
        EXPECT_EQ(focus::move(c.from, c.move), c.to) << "from " << c.from << " move " << int(c.move);
    }
}

// Top-level elements after the root stand in column 1 below its subtree:
// 1(2) 3, free from 4. The free column's rows skip no row.
TEST(FocusMoves, DownTheFirstColumnAndIntoTheFreeColumn) {
    build({{emPlaceChildA, 2, 1}, {emPlaceA, 3, 1}});
    ASSERT_EQ(elements[3].x, 1);
    ASSERT_EQ(elements[3].y, 2);
    for (const MoveCase& c : {MoveCase{1, focus::fmDown, 3},
                              {3, focus::fmUp, 1},
                              {3, focus::fmRight, 5},
                              {2, focus::fmDown, 0},
                              {2, focus::fmRight, 4},
                              {4, focus::fmLeft, 2},
                              {3, focus::fmEnd, 4}}) {
        EXPECT_EQ(focus::move(c.from, c.move), c.to) << "from " << c.from << " move " << int(c.move);
    }
}

// With every element in use the free column is empty: End has nowhere to go.
TEST(FocusMoves, EndWithNoFreeBox) {
    // Rows of first children out to the last column of the tree: 1 to 7 in
    // row 1, then from column 2 on, each row begun by the next sibling of the
    // one above, 8 to 13, 14 to 19, ...
    std::vector<Drop> drops;
    TElementNr n = 2, head = 2;
    for (; n <= 7; ++n) drops.push_back({emPlaceChildA, n, n - 1});
    while (n <= maxElement) {
        drops.push_back({emPlaceA, n, head});
        head = n;
        for (uint16_t column = 3; column <= treeColumns && n < maxElement; ++column, ++n)
            drops.push_back({emPlaceChildA, n + 1, n});
        ++n;
    }
    build(drops);
    EXPECT_EQ(focus::move(7, focus::fmEnd), 0u);
    EXPECT_EQ(focus::move(7, focus::fmHome), 1u);
}

struct KeyboardTest : MainWindow {
    void key(uint16_t k, TShiftState shift = 0) { simulate::keyPress(form, k, shift); }
    void keys(const std::string& s) {
        for (char c : s) key(static_cast<uint16_t>(c));
    }
    // Moves the focus to box n with the arrow keys, by the shortest way the
    // focus rule allows.
    void goTo(TElementNr n) {
        const auto keys = store_support::keysToBox(form->focusedElement(), n);
        ASSERT_TRUE(keys.has_value()) << "no way to box " << n;
        for (uint16_t k : *keys) key(k);
        ASSERT_EQ(form->focusedElement(), n);
    }
    // Picks s up and drops it onto t with the keys.
    void keyDrop(TElementNr s, TElementNr t) {
        goTo(s);
        key(vkSpace);
        goTo(t);
        key(vkSpace);
    }
    // What the screen shows of the treebox, against what its surface holds.
    TColor surfacePixel(int x, int y) { return form->treebox->Canvas()->Pixel(x, y); }
    TColor bitmapPixel(int x, int y) { return form->treeBitmap->Canvas()->Pixel(x, y); }
};

// The keys' drop keeps to the tree's part of the grid as the mouse's does.
TEST_F(KeyboardTest, ADropBeyondTheTreesPartIsRefusedAsTheMouseWouldRefuseIt) {
    for (uint32_t n = 2; n <= 7; ++n) take(placeChildA, n - 1, n);
    form->drawTree();
    key('3');
    keyDrop(8, 7);
    EXPECT_EQ(form->msglabel->Caption(), catalogue::tr(msgOffGrid));
    EXPECT_EQ(elements[8].used, 0);
    EXPECT_EQ(journalTop, 6u);
}

TEST_F(KeyboardTest, StartsInTheTreePictureOnElementOneWithNoMarkShown) {
    EXPECT_EQ(form->focusedStop(), form->treebox);
    EXPECT_EQ(form->focusedElement(), 1u);
    const TRect r = form->elementRect(1);
    EXPECT_EQ(treePixel(r.left - 2, r.top - 2), ColorToRGB(clViewFace));
    key(vkRight);
    key(vkLeft);
    EXPECT_EQ(treePixel(r.left - 2, r.top - 2), clBlack);
}

// A key pressed before the window is first painted (at once, or on a slow
// machine) finds every box in its place: Right goes to the free column.
TEST_F(KeyboardTest, AKeyBeforeTheFirstPaintFindsTheBoxesInTheirPlaces) {
    FreeForm(form);
    form = new TForm1;
    form->DoCreate();
    form->KeyDown(vkRight, 0);
    EXPECT_EQ(form->focusedElement(), 2u) << "the free column's head";
    form->Show();
    simulate::processEvents();
}

TEST_F(KeyboardTest, MarksAreOnTheScreenOnlyAndAMousePressHidesThem) {
    form->makePicture();
    chooseMode(emPlaceChildA);
    key(vkRight);  // free box 2
    key(vkSpace);
    key(vkLeft);  // element 1
    const TRect root = form->elementRect(1), source = form->elementRect(2);
    // Dotted ring two pixels outside the focused box, every other pixel.
    EXPECT_EQ(treePixel(root.left - 2, root.top - 2), clBlack);
    EXPECT_EQ(treePixel(root.left - 1, root.top - 2), ColorToRGB(clViewFace));
    EXPECT_EQ(treePixel(root.left, root.top - 2), clBlack);
    EXPECT_EQ(treePixel(root.left - 1, root.top - 1), ColorToRGB(clViewFace));
    // The picked-up source's two-pixel frame, outside that.
    const TColor frame = treePixel(source.left - 3, source.top - 3);
    EXPECT_NE(frame, ColorToRGB(clViewFace));
    EXPECT_EQ(treePixel(source.left - 3, source.top - 2), frame);
    EXPECT_EQ(treePixel(source.left - 4, source.top - 4), ColorToRGB(clViewFace));
    // Neither is in the surface or in the bitmap.
    for (auto [x, y] : {std::pair{root.left - 2, root.top - 2}, {source.left - 3, source.top - 3}}) {
        EXPECT_EQ(surfacePixel(x, y), ColorToRGB(clViewFace));
        EXPECT_EQ(bitmapPixel(x, y), ColorToRGB(clViewFace));
    }
    // A drawing over the picture there, and the picture shown again as
    // where a drag box leaves it, keep the mark on the screen.
    form->treebox->SetOverArea(grown(root, 4));
    simulate::processEvents();
    EXPECT_EQ(treePixel(root.left - 2, root.top - 2), clBlack);
    form->treebox->SetOverArea(TRect{});
    simulate::processEvents();
    EXPECT_EQ(treePixel(root.left - 2, root.top - 2), clBlack);

    // A mouse press anywhere in the window hides them, and puts the source down.
    simulate::mouseMove(form, 200, 600);
    simulate::mousePress(form, mbLeft, 200, 600);
    simulate::mouseRelease(form, mbLeft, 200, 600);
    EXPECT_EQ(form->pickedSource(), 0u);
    const int k = simulate::scale();
    const std::vector<TColor> screen = simulate::screenPixels(form);
    const int rowLength = k * form->ClientWidth();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 505; ++x)
            ASSERT_EQ(screen[k * ty(y) * rowLength + k * tx(x)], surfacePixel(x, y)) << x << "," << y;
}

TEST_F(KeyboardTest, PickUpAndDropMakeTheMouseEdit) {
    keys("3");
    keyDrop(2, 1);
    EXPECT_EQ(elements[1].child, 2u);
    EXPECT_EQ(journalTop, 1);
    EXPECT_EQ(journal[1].action, eaInsCB);
    EXPECT_EQ(form->pickedSource(), 0u);
    // The focus follows the source to its new place.
    EXPECT_EQ(form->focusedElement(), 2u);
    EXPECT_EQ(form->elementRect(2).left, columnPitch + gridMargin);
    EXPECT_EQ(form->msglabel->Accessible.text, "element 2 placed as the last child of element 1");

    key('Z', ssCtrl);
    EXPECT_EQ(elements[2].used, 0);
    EXPECT_EQ(journalTop, 0);
}

struct RefusalCase {
    const char* name;
    TEditMode mode;
    std::vector<Drop> before;   // made with the mouse's rules first
    TElementNr source, target;  // target 0: the pick-up itself is refused
    catalogue::TText message;
    std::string sentence;  // what a screen reader hears
};

struct KeyRefusal : KeyboardTest, ::testing::WithParamInterface<RefusalCase> {};

TEST_P(KeyRefusal, RefusedAsTheMouseIsAndNothingChanges) {
    const RefusalCase& c = GetParam();
    for (const Drop& d : c.before) ASSERT_EQ(rules::drop(d.mode, d.source, d.target), rules::rfNone);
    form->drawTree();
    const auto before = records();
    const uint16_t entries = journalTop;
    key(static_cast<uint16_t>('1' + c.mode));
    goTo(c.source);
    key(vkSpace);
    if (c.target == 0) {
        EXPECT_EQ(form->pickedSource(), 0u);
    } else {
        EXPECT_EQ(form->pickedSource(), c.source);
        goTo(c.target);
        key(vkSpace);
        // A refused drop keeps the source picked up.
        EXPECT_EQ(form->pickedSource(), c.source);
    }
    EXPECT_EQ(message(), catalogue::tr(c.message));
    EXPECT_EQ(form->msglabel->Accessible.text, c.sentence);
    EXPECT_EQ(records(), before);
    EXPECT_EQ(journalTop, entries);
    key(vkEscape);
    EXPECT_EQ(form->pickedSource(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, KeyRefusal,
    ::testing::Values(RefusalCase{"RootAsSource", emPlaceA, {}, 1, 0, msgNotForRoot, catalogue::tr(msgNotForRoot)},
                      RefusalCase{"ReplaceWithAnElementInUse",
                                  emReplace,
                                  {{emPlaceChildA, 2, 1}},
                                  2,
                                  0,
                                  msgNotFree,
                                  catalogue::tr(msgNotFree)},
                      RefusalCase{"PlaceBOntoTheRoot",
                                  emPlaceB,
                                  {},
                                  2,
                                  1,
                                  msgNotForRoot,
                                  "not possible for element 1; element 2 is still picked up"},
                      RefusalCase{"ReplaceTheRoot",
                                  emReplace,
                                  {},
                                  2,
                                  1,
                                  msgNotForRoot,
                                  "not possible for element 1; element 2 is still picked up"},
                      RefusalCase{"OwnSubtree",
                                  emPlaceA,
                                  {{emPlaceChildA, 2, 1}, {emPlaceChildA, 3, 2}},
                                  2,
                                  3,
                                  msgOwnSubtree,
                                  "not possible in own subtree; element 2 is still picked up"},
                      // The message line stays empty, as for the mouse; the
                      // sentence says the drop did nothing and the source is
                      // still picked up.
                      RefusalCase{"OntoAFreeElement",
                                  emPlaceChildA,
                                  {},
                                  2,
                                  3,
                                  msgNone,
                                  "element 3 is free and takes no drop; element 2 is still picked up"},
                      RefusalCase{
                          "DeleteAFreeElement", emDelete, {}, 2, 0, msgNone, "element 2 is free: nothing to delete"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(KeyboardTest, SpaceOnTheSourceOrEscPutsItDown) {
    keys("3");
    goTo(2);
    key(vkSpace);
    ASSERT_EQ(form->pickedSource(), 2u);
    key(vkSpace);
    EXPECT_EQ(form->pickedSource(), 0u);
    EXPECT_EQ(form->msglabel->Accessible.text, "element 2 put down");
    key(vkSpace);
    key(vkEscape);
    EXPECT_EQ(form->pickedSource(), 0u);
    EXPECT_EQ(journalTop, 0);
    // A command key puts the source down before it acts.
    key(vkSpace);
    key('S');
    EXPECT_EQ(form->pickedSource(), 0u);
}

TEST_F(KeyboardTest, MarkAndDeleteActOnTheFocusedBox) {
    keys("3");
    keyDrop(2, 1);
    keyDrop(3, 2);
    keys("6");  // mark
    goTo(3);
    key(vkReturn);
    EXPECT_EQ(form->markedElement, 3u);
    key(vkReturn);
    EXPECT_EQ(form->markedElement, 0u);
    goTo(1);
    key(vkReturn);
    ASSERT_EQ(form->childtext->Caption(), "2");

    keys("7");  // delete
    goTo(2);
    key(vkSpace);
    EXPECT_EQ(elements[1].child, 0u);
    // The status panel shows the marked record as it is now.
    EXPECT_EQ(form->childtext->Caption(), "0");
    EXPECT_EQ(form->freeText->Caption(), std::to_string(freeCount));
    EXPECT_EQ(journal[journalTop].action, eaDel);
    // Element 2 has left the picture: the focus goes to element 1.
    EXPECT_EQ(form->focusedElement(), 1u);
    key(vkHome);
    key(vkSpace);
    EXPECT_EQ(message(), catalogue::tr(msgNotForRoot));
}

TEST_F(KeyboardTest, ModeAndCommandKeys) {
    for (uint8_t m = 0; m < modeCount; ++m) {
        key(static_cast<uint16_t>('1' + m));
        EXPECT_EQ(form->editMode, m);
        EXPECT_EQ(form->menuBtn->BtnStatus(m), stDown);
    }
    key('L');
    EXPECT_TRUE(form->startBtn->Down());
    EXPECT_EQ(linkMode, 1);
    key('L');
    EXPECT_FALSE(form->startBtn->Down());
    key('S');
    EXPECT_EQ(message(), catalogue::tr(msgWalkEnded));
    key('E');
    EXPECT_TRUE(form->overviewShown);
    key('3');  // nothing but E and Esc while the overview is shown by key
    EXPECT_EQ(form->editMode, emDelete);
    key('E');
    EXPECT_FALSE(form->overviewShown);
    key('E');
    key(vkEscape);
    EXPECT_FALSE(form->overviewShown);
}

// 1(2(4) 3): 3 stands below 2, where the overview shows cell 7. A mouse press
// while E shows the overview first gives the tree picture back, as letting go
// of "elements" does, and then acts as it does without the keys.
TEST_F(KeyboardTest, AMousePressEndsTheOverviewThatEShowed) {
    keys("3");
    keyDrop(2, 1);
    keyDrop(4, 2);
    keyDrop(3, 1);
    ASSERT_EQ(shape(), "1(2(4) 3)");
    keys("7E");
    ASSERT_TRUE(form->overviewShown);
    click(3);
    EXPECT_FALSE(form->overviewShown);
    EXPECT_EQ(form->treebox->Accessible.name, "tree picture");
    EXPECT_EQ(journal[journalTop].action, eaDel);
    EXPECT_EQ(journal[journalTop].element, 3u);
    // The tree picture shows the tree again, 3 gone from it.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(surfacePixel(x, y), bitmapPixel(x, y)) << x << "," << y;
    EXPECT_EQ(treePixel(5, 35), ColorToRGB(clViewFace));
    // The keys work again.
    key('1');
    EXPECT_EQ(form->editMode, emPlaceA);

    // A click on a command button ends it too, and the command runs.
    key('E');
    clickButton(form->undoBtn);
    EXPECT_FALSE(form->overviewShown);
    EXPECT_EQ(shape(), "1(2(4) 3)");
    key('2');
    EXPECT_EQ(form->editMode, emPlaceB);

    // A press on "elements" itself: the mouse holds the overview from there,
    // and letting go takes it away.
    key('E');
    TControl* b = form->SpeedButton1;
    const int x = b->Left() + 5, y = b->Top() + 5;
    simulate::mouseMove(form, x, y);
    simulate::mousePress(form, mbLeft, x, y);
    EXPECT_TRUE(form->overviewShown);
    simulate::mouseRelease(form, mbLeft, x, y);
    EXPECT_FALSE(form->overviewShown);
    key('3');
    EXPECT_EQ(form->editMode, emPlaceChildA);
}

// A repaint of the whole picture while E shows the overview draws the overview
// again, not the tree under it.
TEST_F(KeyboardTest, ARepaintKeepsTheOverviewThatEShowed) {
    key('E');
    const std::vector<TColor> overview = treeScreen();
    form->treebox->Invalidate();
    simulate::processEvents();
    EXPECT_TRUE(form->overviewShown);
    EXPECT_TRUE(treeScreen() == overview);
    EXPECT_EQ(treePixel(5, 35), clBlack);  // the left side of element 1's cell
    key('E');
    EXPECT_EQ(treePixel(5, 35), ColorToRGB(clViewFace));
}

TEST_F(KeyboardTest, SpaceAndEnterOnElementsShowAndHideTheOverview) {
    while (form->focusedStop() != form->SpeedButton1) key(vkTab);
    for (uint16_t k : {vkSpace, vkReturn}) {
        key(k);
        EXPECT_TRUE(form->overviewShown) << k;
        key(k);
        EXPECT_FALSE(form->overviewShown) << k;
    }
}

// A held key repeats only the moves of the focus; every other key acts once.
TEST_F(KeyboardTest, HeldKeysRepeatOnlyTheFocusMoves) {
    simulate::keyHeld(form, 'E', 3);
    EXPECT_TRUE(form->overviewShown);
    key('E');
    keys("3");
    goTo(2);
    simulate::keyHeld(form, vkSpace, 3);
    EXPECT_EQ(form->pickedSource(), 2u);
    key(vkLeft);
    simulate::keyHeld(form, vkReturn, 1);
    EXPECT_EQ(form->pickedSource(), 0u);
    keyDrop(3, 1);
    ASSERT_EQ(shape(), "1(2 3)");
    simulate::keyHeld(form, 'Z', 2, ssCtrl);
    EXPECT_EQ(shape(), "1(2)");
    simulate::keyHeld(form, 'L', 3);
    EXPECT_TRUE(form->startBtn->Down());
    // 1(2), free 3, 4, 5 ... from row 1 of the free column: the held Down
    // goes down the column.
    key(vkEnd);
    simulate::keyHeld(form, vkDown, 3);
    EXPECT_EQ(form->focusedElement(), 7u);
}

TEST_F(KeyboardTest, TabVisitsEveryStopInOrderAndTheMenuChoosesWithUpDownSpace) {
    const TControl* order[] = {form->Image1,  form->menuBtn,  form->initBtn,   form->startBtn,     form->downbtn,
                               form->undoBtn, form->purgeBtn, form->actionbox, form->SpeedButton1, form->treebox};
    for (const TControl* want : order) {
        key(vkTab);
        EXPECT_EQ(form->focusedStop(), want);
    }
    for (int i = static_cast<int>(std::size(order)) - 1; i-- > 0;) {
        key(vkTab, ssShift);
        EXPECT_EQ(form->focusedStop(), order[i]);
    }
    key(vkTab);
    ASSERT_EQ(form->focusedStop(), form->menuBtn);
    key(vkDown);
    key(vkDown);
    EXPECT_EQ(form->editMode, emPlaceA);  // moving chooses nothing
    key(vkSpace);
    EXPECT_EQ(form->editMode, emPlaceChildA);
    key(vkUp);
    key(vkUp);
    key(vkUp);  // stops at the first button
    key(vkReturn);
    EXPECT_EQ(form->editMode, emPlaceA);
    // Space on a focused button presses it.
    key(vkTab);
    key(vkTab);  // link
    key(vkSpace);
    EXPECT_TRUE(form->startBtn->Down());
}

TEST_F(KeyboardTest, WhileAMouseButtonIsHeldOnlyEscActsAndItCancelsTheDrag) {
    chooseMode(emPlaceChildA);
    move(cx(2), cy(2));
    press(cx(2), cy(2));
    move(200, 200);
    move(210, 210);
    key('3');
    key(vkSpace);
    EXPECT_EQ(form->editMode, emPlaceChildA);
    EXPECT_EQ(form->pickedSource(), 0u);
    EXPECT_TRUE(form->dragging());
    // Keys that do nothing show no marks either.
    EXPECT_FALSE(form->MarksShown());
    key(vkEscape);
    EXPECT_FALSE(form->dragging());
    // The copy is wiped: the screen is the bitmap again.
    EXPECT_EQ(treePixel(190 + 1, 200 + 1), bitmapPixel(191, 201));
    EXPECT_EQ(treePixel(190, 200), ColorToRGB(clViewFace));
    // The release drops nothing, even over a box.
    move(cx(1) + 3, cy(1) + 3);
    release(cx(1) + 3, cy(1) + 3);
    EXPECT_EQ(elements[2].used, 0);
    EXPECT_EQ(journalTop, 0);
    EXPECT_FALSE(form->MarksShown());
    const TRect root = form->elementRect(1);
    EXPECT_EQ(treePixel(root.left - 2, root.top - 2), ColorToRGB(clViewFace));
}

// The journal is a stop between "purge" and "elements": Up and Down move over
// its lines, the ring follows the line, and a line that goes takes the focus
// to the newest one left.
TEST_F(KeyboardTest, JournalLinesAreAFocusStop) {
    keys("3");
    keyDrop(2, 1);
    keyDrop(3, 1);
    for (int i = 0; i < 2; ++i) key(vkTab, ssShift);  // from the tree: elements, journal
    ASSERT_EQ(form->focusedStop(), form->actionbox);
    EXPECT_EQ(form->focusedJournalLine(), 2u);
    EXPECT_EQ(form->actionbox->Accessible.focusedItem, 1);
    struct Step {
        uint16_t key;
        uint16_t line;
    };
    for (const Step& s :
         {Step{vkUp, 1}, Step{vkUp, 1}, Step{vkDown, 2}, Step{vkDown, 2}, Step{vkHome, 1}, Step{vkEnd, 2}}) {
        key(s.key);
        EXPECT_EQ(form->focusedJournalLine(), s.line);
        EXPECT_EQ(form->actionbox->DottedMark(), grown(form->journalLineRect(s.line), -1));
    }
    // The arrows stay in the journal: the tree's focus does not move.
    EXPECT_EQ(form->focusedElement(), 3u);
    // Space and Enter on a line change nothing: it is no button.
    key(vkSpace);
    key(vkReturn);
    EXPECT_EQ(form->focusedStop(), form->actionbox);
    EXPECT_EQ(journalTop, 2);
    EXPECT_EQ(elements[3].parent, 1u);
    key('Z', ssCtrl);
    EXPECT_EQ(form->focusedJournalLine(), 1u);
    EXPECT_EQ(form->actionbox->Accessible.focusedItem, 0);
}

// E's overview: the arrows move over the 50 cells, five to a row, with the
// dotted ring; Esc puts the focus back on the stop it came from.
TEST_F(KeyboardTest, OverviewCellsAreExploredWithTheArrows) {
    for (int i = 0; i < 5; ++i) key(vkTab);  // logo, menu, init, link, scan
    ASSERT_EQ(form->focusedStop(), form->downbtn);
    key('E');
    ASSERT_TRUE(form->overviewShown);
    EXPECT_EQ(form->focusedStop(), form->treebox);
    EXPECT_EQ(form->focusedCell(), 1u);
    EXPECT_EQ(
        form->msglabel->Accessible.text,
        "element overview shown: the arrows move over its 50 cells, E or Esc hides it; the focus is on element 1");
    struct Step {
        uint16_t key;
        TElementNr cell;
    };
    for (const Step& s : {Step{vkLeft, 1}, Step{vkUp, 1}, Step{vkRight, 2}, Step{vkDown, 7}, Step{vkRight, 8},
                          Step{vkRight, 9}, Step{vkRight, 10}, Step{vkRight, 10}, Step{vkDown, 15}, Step{vkEnd, 50},
                          Step{vkDown, 50}, Step{vkRight, 50}, Step{vkLeft, 49}, Step{vkUp, 44}, Step{vkHome, 1}}) {
        key(s.key);
        EXPECT_EQ(form->focusedCell(), s.cell);
        EXPECT_EQ(form->treebox->Accessible.focusedItem, static_cast<int>(s.cell) - 1);
        EXPECT_EQ(form->treebox->DottedMark(), grown(form->overviewCellRect(s.cell), 2));
    }
    key(vkEscape);
    EXPECT_FALSE(form->overviewShown);
    EXPECT_EQ(form->focusedStop(), form->downbtn);
    EXPECT_EQ(form->treebox->Accessible.focusedItem, 0);
    EXPECT_EQ(form->msglabel->Accessible.text, "element overview hidden, the tree picture is back");
}

// After a delete or an undo made with the keys the focus is on an element the
// change concerns, and the sentence says what happened first.
TEST_F(KeyboardTest, DeleteAndUndoPutTheFocusOnTheElementConcerned) {
    keys("3");
    keyDrop(2, 1);
    keyDrop(3, 1);
    keyDrop(4, 3);
    keys("7");
    goTo(4);
    key(vkSpace);
    EXPECT_EQ(form->focusedElement(), 3u);  // its parent: it had no previous sibling
    EXPECT_EQ(form->msglabel->Accessible.text,
              "element 4 deleted and set aside with its subtree; the focus is on element 3");
    goTo(3);
    key(vkSpace);
    EXPECT_EQ(form->focusedElement(), 2u);  // its previous sibling
    key('Z', ssCtrl);
    EXPECT_EQ(form->focusedElement(), 3u);
    EXPECT_EQ(form->msglabel->Accessible.text,
              "undo: element 3 back as the next sibling of element 2, the last of its siblings, with its subtree; "
              "the focus is on element 3");
}

TEST_F(KeyboardTest, RecordKeyAndModeKeysAreAnswered) {
    keys("3");
    EXPECT_EQ(form->msglabel->Accessible.text, "placeChild-A chosen: the source becomes the last child of the target");
    keyDrop(2, 1);
    keys("3");  // already chosen: still answered
    EXPECT_EQ(form->msglabel->Accessible.text, "placeChild-A chosen: the source becomes the last child of the target");
    keys("I");
    EXPECT_EQ(form->msglabel->Accessible.text,
              "element 1: column 1, row 1, parent 0, child 2, next 0, previous 0; 48 elements free");
    EXPECT_EQ(message(), "");  // heard, not shown
    keys("L");
    EXPECT_EQ(form->msglabel->Accessible.text, "link on: the edits that follow are undone together");
}

// An arrow that finds no box in its direction leaves the focus and says so;
// a scan after the walk has ended says how a new walk starts.
TEST_F(KeyboardTest, AnArrowAtTheEdgeAndAScanPastTheEndAreAnswered) {
    keys("3");
    keyDrop(2, 1);  // 1(2); the free column starts with 3
    goTo(1);
    const std::pair<uint16_t, const char*> edges[] = {
        {vkLeft, "no element left of element 1"},
        {vkUp, "no element above element 1"},
        {vkDown, "no element below element 1"},
    };
    for (const auto& [k, told] : edges) {
        key(k);
        EXPECT_EQ(form->focusedElement(), 1u) << told;
        EXPECT_EQ(form->msglabel->Accessible.text, told);
    }
    goTo(2);
    key(vkUp);
    EXPECT_EQ(form->msglabel->Accessible.text, "no element above element 2");
    EXPECT_EQ(message(), "");  // heard, not shown

    keys("SSS");  // 1 -> 2, back up to 1, the end
    EXPECT_EQ(form->msglabel->Accessible.text, "scan: the walk has ended at element 1");
    keys("S");
    EXPECT_EQ(form->msglabel->Accessible.text,
              "scan: the walk has ended at element 1; mark an element to start a new walk");
}
