// The records window on the real main window: its cells and highlights after
// the mouse's edits and the scan, what a screen reader reads of it, its keys.
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/dialogs.h"
#include "platform/translation.h"
#include "tests/support/store_invariants.h"
#include "tests/support/translation_files.h"
#include "tests/window/languages.h"
#include "tests/window/window_fixture.h"
#include "window/control_table.h"
#include "window/records_view.h"

using namespace tree_unit;

namespace {

// Columns of the table, rows counted from 0 for element 1.
constexpr int cState = recordTable::fdState, cParent = recordTable::fdParent, cChild = recordTable::fdChild,
              cNext = recordTable::fdNext, cColumn = recordTable::fdColumn;
int row(TElementNr n) { return static_cast<int>(n) - 1; }


}  // namespace

namespace simulate {
void PrintTo(const TShownFont& f, std::ostream* os) { *os << f.family << " " << f.pixelSize << " px"; }
}  // namespace simulate

struct RecordsWindow : MainWindow {
    void SetUp() override {
        MainWindow::SetUp();
        simulate::keyPress(form, 'R');
        ASSERT_NE(form->recordsView, nullptr);
    }
    TTableWindow& table() { return form->recordsView->Table(); }
    // Closed and opened again, in the language of the moment.
    void reopen() {
        simulate::keyPress(form, 'R');
        simulate::keyPress(form, 'R');
        ASSERT_NE(form->recordsView, nullptr);
    }
    // The picture and the records window follow edits made in the store.
    void storeChanged() {
        form->drawTree();
        form->showStatus();
        simulate::processEvents();
    }
    const TTableCell& cell(TElementNr n, int column) { return table().Cell(row(n), column); }
    // What a screen reader hears of the cell (a row's first cell names the row).
    std::string heard(TElementNr n, int column) { return simulate::accessibleCell(table(), row(n), column).name; }
    std::string told() const { return form->msglabel->Accessible.text; }
};

TEST_F(RecordsWindow, ADropShowsItsChangesWithTheOldValuesAndSaysThem) {
    // The keys opened it; the mouse works the main window as ever.
    chooseMode(emPlaceChildA);
    dragOnto(2, 1);
    const std::string line =
        "insCB 2 (0): element 2 became the last child of element 1. Changed: element 1 child 0 -> 2; element 2 "
        "parent 0 -> 1, state free -> in the tree.";
    EXPECT_EQ(table().Line(), line);
    // Heard in words: no journal line, and "from ... to" for each arrow.
    EXPECT_EQ(told(),
              "element 2 became the last child of element 1. Changed: element 1 child from 0 to 2; element 2 "
              "parent from 0 to 1, state from free to in the tree.");

    // Narrow cells: the state and the link status as marks, a change with
    // an arrow; a screen reader hears them in words.
    EXPECT_EQ(cell(1, cChild).text, "0→2");
    EXPECT_EQ(heard(1, cChild), "from 0 to 2");
    EXPECT_EQ(cell(1, cChild).color, clRecordsChanged);
    EXPECT_EQ(cell(2, cParent).text, "0→1");
    EXPECT_EQ(cell(2, cState).text, "○→●");
    EXPECT_EQ(heard(2, cState), "element 2, from free to in the tree");
    EXPECT_EQ(cell(2, recordTable::fdLinkStatus).text, "–→✓");
    EXPECT_EQ(cell(2, cColumn).text, "8→2");  // laid out again after the drop
    EXPECT_EQ(cell(3, recordTable::fdRow).text, "2→1");
    EXPECT_EQ(cell(3, cState).text, "○");
    EXPECT_EQ(heard(3, cState), "element 3, free");
    EXPECT_EQ(cell(3, cNext).text, "0");
    EXPECT_EQ(heard(3, cNext), "0") << "an unchanged number is heard as it shows";
    // The marked row in the marked colour where no change covers it; the
    // rest as the desktop's window.
    EXPECT_EQ(cell(1, cParent).text, "0");
    EXPECT_EQ(cell(1, cParent).color, clRecordsMarked);
    EXPECT_EQ(cell(2, cNext).text, "0");
    EXPECT_EQ(cell(2, cNext).color, clWindow);

    // The next step clears them: a scan moves the mark from element 1 down
    // the child link, which is the field it highlights.
    clickButton(form->downbtn);
    EXPECT_EQ(table().Line(),
              "scan: from 1 down its child link to 2: 1 was entered for the first time, so the walk tries the child "
              "first.");
    EXPECT_EQ(told(), table().Line());
    EXPECT_EQ(cell(1, cChild).text, "2");
    EXPECT_EQ(cell(1, cChild).color, clRecordsFollowed);
    EXPECT_EQ(cell(2, cParent).text, "1");
    EXPECT_EQ(cell(2, cParent).color, clRecordsMarked);
    EXPECT_EQ(cell(1, cParent).color, clWindow);
}

TEST_F(RecordsWindow, IsATableToAScreenReaderWithHeadersAndChangedCells) {
    chooseMode(emPlaceChildA);
    dragOnto(2, 1);
    const simulate::TAccessibleTable t = simulate::accessibleTable(table());
    EXPECT_TRUE(t.isTable);
    EXPECT_TRUE(t.inAWindow);
    EXPECT_EQ(t.name, "one row per element") << "the window's title, heard first, is not said again";
    EXPECT_EQ(t.rows, 50);
    EXPECT_EQ(t.columns, 8);

    // A change is heard in words; every cell says whose record and which
    // column it is, since a screen reader reading a whole row skips the row's
    // header, and a row's first cell names the element before its value.
    const simulate::TAccessibleCell changed = simulate::accessibleCell(table(), row(1), cChild);
    EXPECT_EQ(changed.name, "from 0 to 2");
    EXPECT_EQ(changed.description, "element 1, column child; the marked element");
    EXPECT_EQ(changed.columnHeader, "child");
    EXPECT_EQ(changed.rowHeader, "element 1");
    const simulate::TAccessibleCell plain = simulate::accessibleCell(table(), row(4), recordTable::fdLinkStatus);
    EXPECT_EQ(plain.name, "free");
    EXPECT_EQ(plain.description, "element 4, column link status");
    EXPECT_EQ(plain.columnHeader, "link status");
    EXPECT_EQ(simulate::accessibleCell(table(), row(2), recordTable::fdState).name,
              "element 2, from free to in the tree");
    EXPECT_EQ(simulate::accessibleCell(table(), row(4), recordTable::fdState).name, "element 4, free");

    // The line above the table is static text that reads as it shows.
    const simulate::TAccessibleLine line = simulate::accessibleLine(table());
    EXPECT_TRUE(line.isStaticText);
    EXPECT_EQ(line.name, table().Line());
    EXPECT_EQ(line.name.substr(0, 12), "insCB 2 (0):");
}

TEST_F(RecordsWindow, ArrowsMoveThroughTheCellsCtrlCCopiesEscAndRClose) {
    TTableWindow& t = table();
    simulate::keyPressIn(t, vkDown);
    simulate::keyPressIn(t, vkDown);
    simulate::keyPressIn(t, vkRight);
    EXPECT_EQ(t.CurrentRow(), 2);
    EXPECT_EQ(t.CurrentColumn(), 1);

    simulate::keyPressIn(t, 'C', ssCtrl);
    const std::string text = simulate::clipboardText();
    EXPECT_EQ(text, form->recordsView->Text());
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "element\tstate\tlink status\tparent\tchild\tnext\tprevious\tcolumn\trow");

    // The main window's keys work here too: S scans, from element 1 alone.
    simulate::keyPressIn(t, 'S');
    EXPECT_EQ(form->recordsView->Table().Line(), "scan: the walk has ended at 1: it has no link left to follow.");

    simulate::keyPressIn(t, vkEscape);
    EXPECT_EQ(form->recordsView, nullptr);
    simulate::keyPress(form, 'R');
    ASSERT_NE(form->recordsView, nullptr);
    simulate::keyPressIn(form->recordsView->Table(), 'R');
    EXPECT_EQ(form->recordsView, nullptr);
}

// With the keys, the line is said with where the focus went: after a
// deletion to where the element hung, after an undo to the element put back.
TEST_F(RecordsWindow, TheLineIsSaidWithWhereTheKeysFocusWent) {
    chooseMode(emPlaceChildA);
    dragOnto(2, 1);
    simulate::keyPress(form, '7');
    simulate::keyPress(form, vkRight);
    simulate::keyPress(form, vkSpace);
    EXPECT_EQ(told(),
              "element 2 left the tree and is set aside with its subtree. Changed: element 1 child from 2 to 0; "
              "element 2 state from in the tree to set aside. The focus is on element 1.");
    simulate::keyPress(form, 'Z', ssCtrl);
    EXPECT_EQ(told(),
              "undo: the last edit taken back. Changed: element 1 child from 0 to 2; element 2 state from set aside "
              "to in the tree. The focus is on element 2.");
}

// The toolkit keeps a face of its own for headers. Headers drawn in it would
// be measured in it too: the corner's caption "element" would not fit above
// the row headers. A font set later reaches them as well.
TEST_F(RecordsWindow, DrawsItsHeadersInTheFontOfItsCells) {
    const simulate::TTableFonts fonts = simulate::tableFonts(table());
    EXPECT_FALSE(fonts.cells.family.empty());
    EXPECT_EQ(fonts.columnHeaders, fonts.cells);
    EXPECT_EQ(fonts.rowHeaders, fonts.cells);

    TFont larger = controlTable::formFont();
    larger.Height = -24;
    table().SetFont(larger);
    const simulate::TTableFonts changed = simulate::tableFonts(table());
    EXPECT_EQ(changed.cells.pixelSize, 24);
    EXPECT_EQ(changed.columnHeaders, changed.cells);
    EXPECT_EQ(changed.rowHeaders, changed.cells);
}

// Closed from its frame, it is gone as with R, and the main window takes the
// keys again.
TEST_F(RecordsWindow, ClosedFromItsFrameIsGone) {
    simulate::closeFromFrame(table());
    EXPECT_EQ(form->recordsView, nullptr);
    simulate::keyPress(form, 'R');
    EXPECT_NE(form->recordsView, nullptr);
}

// The row of the keyboard focus in the tree picture is bold, once keys show it.
TEST_F(RecordsWindow, ShowsTheKeyboardFocusRow) {
    chooseMode(emPlaceChildA);
    dragOnto(2, 1);
    EXPECT_FALSE(cell(1, cState).bold);  // the mouse hid the marks
    simulate::keyPress(form, vkRight);
    ASSERT_EQ(form->focusedElement(), 2u);
    EXPECT_TRUE(cell(2, cNext).bold);
    EXPECT_EQ(cell(2, cNext).color, clRecordsFocus);
    EXPECT_FALSE(cell(1, cNext).bold);
}

// The window's context menu opens and closes it too, and names its key.
TEST_F(MainWindow, TheContextMenuOpensAndClosesTheRecordsWindow) {
    ASSERT_NE(form->PopupMenu, nullptr);
    const TPopupMenu::Item* item = nullptr;
    for (const TPopupMenu::Item& i : form->PopupMenu->Items)
        if (i.caption == "Records Window") item = &i;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->keys, "R");
    item->onClick();
    simulate::processEvents();
    EXPECT_NE(form->recordsView, nullptr);
    item->onClick();
    simulate::processEvents();
    EXPECT_EQ(form->recordsView, nullptr);
}

// Closed, the window keeps nothing, and the steps tell their own sentences.
TEST_F(MainWindow, ClosedRecordsWindowKeepsNothing) {
    EXPECT_EQ(form->recordsView, nullptr);
    chooseMode(emPlaceChildA);
    dragOnto(2, 1);
    EXPECT_EQ(form->recordsView, nullptr);
    EXPECT_EQ(form->msglabel->Accessible.text, "element 2 placed as the last child of element 1");
}

// At most 470 pixels wide at scale 1 (the scale's times that at another) in
// every language, with every header and the widest value each column can
// show, old and new, in the bold of the focus's row, in full.
TEST_F(RecordsWindow, IsNarrowAndEveryColumnShowsItsHeaderAndValuesWhole) {
    for (const std::string& language : shippedLanguages()) {
        Language guard(language);
        reopen();
        const std::string name = language.empty() ? "en" : language;
        EXPECT_LE(table().FrameWidth(), 470 * simulate::scale()) << name;
        // Every pair of the values a column can hold, as a change: the
        // words' marks, the links up to the last element, the columns up to
        // the free column, the rows up to the picture's last.
        for (uint8_t f = 0; f < recordTable::fdCount; ++f) {
            const auto field = static_cast<recordTable::TField>(f);
            const uint32_t most = field <= recordTable::fdLinkStatus ? 2
                                  : field == recordTable::fdColumn   ? freeColumn
                                  : field == recordTable::fdRow      ? gridRows
                                                                     : maxElement;
            const uint32_t values[] = {0, 1, 2, most - 1, most};
            int r = 0;
            for (uint32_t a : values)
                for (uint32_t b : values) {
                    TTableCell& c = table().ChangeCell(r++, f);
                    c.text = recordTable::cellText(field, a, b);
                    c.bold = true;
                }
        }
        const std::vector<simulate::TColumnFit> fits = simulate::columnFits(table());
        ASSERT_EQ(fits.size(), size_t{recordTable::fdCount});
        for (size_t c = 0; c < fits.size(); ++c) {
            EXPECT_GE(fits[c].width, fits[c].header) << name << ": the header of column " << c;
            EXPECT_GE(fits[c].width, fits[c].cells) << name << ": the cells of column " << c;
        }
    }
}

// The longest lines a step makes: an init that frees a full tree and the undo
// of a long linked group. In every language the line shows whole lines,
// from the first; what does not fit has a scroll bar, and Ctrl+Down brings
// the last line into view, Ctrl+Up the first again.
TEST_F(RecordsWindow, TheWholeStepLineCanBeReadInEveryLanguage) {
    const auto fullTree = [this] {
        for (TElementNr n = 2; n <= maxElement; ++n) store_support::take(placeChildA, n <= 24 ? 1 : n - 23, n);
        storeChanged();
        clickButton(form->initBtn);
    };
    const auto linkedGroup = [this] {
        tree_unit::linkOn();
        for (TElementNr n = 2; n <= 21; ++n) store_support::take(placeChildA, 1, n);
        tree_unit::linkOff();
        storeChanged();
        clickButton(form->undoBtn);
    };
    const std::pair<const char*, std::function<void()>> steps[] = {{"init", fullTree}, {"undo", linkedGroup}};
    for (const std::string& language : shippedLanguages()) {
        for (const auto& [what, step] : steps) {
            Language guard(language);
            reopen();
            step();
            simulate::processEvents();
            const std::string name = (language.empty() ? "en" : language) + " " + what;
            const TTableWindow::TLineView v = table().LineView();
            EXPECT_GT(v.lines, 10) << name << ": " << table().Line();
            EXPECT_TRUE(v.scrollBar) << name;
            EXPECT_TRUE(v.wholeLines) << name;
            EXPECT_EQ(v.first, 0) << name;
            const int current = table().CurrentRow();
            for (int i = 0; i < v.lines; ++i) simulate::keyPressIn(table(), vkDown, ssCtrl);
            const TTableWindow::TLineView end = table().LineView();
            EXPECT_EQ(end.first + end.shown, v.lines) << name << ": the last line in view";
            EXPECT_TRUE(end.wholeLines) << name;
            EXPECT_EQ(table().CurrentRow(), current) << name << ": Ctrl+Down scrolls the line, not the table";
            for (int i = 0; i < v.lines; ++i) simulate::keyPressIn(table(), vkUp, ssCtrl);
            EXPECT_EQ(table().LineView().first, 0) << name;
            store_support::resetStore();
        }
    }
    // A short line is shown whole, with no scroll bar.
    simulate::keyPress(form, 'S');
    const TTableWindow::TLineView v = table().LineView();
    EXPECT_LE(v.lines, v.shown) << table().Line();
    EXPECT_FALSE(v.scrollBar);
}

// "scan" with no element marked: the line says why the walk does not move.
TEST_F(RecordsWindow, ScanWithNoMarkSaysSoInTheLine) {
    chooseMode(emMark);
    press(cx(1), cy(1));
    release(cx(1), cy(1));
    ASSERT_EQ(form->markedElement, 0u);
    clickButton(form->downbtn);
    EXPECT_EQ(table().Line(), "scan: no element marked, so the walk has nowhere to start.");
    EXPECT_EQ(told(), table().Line());
    EXPECT_EQ(form->msglabel->Caption(), catalogue::tr(rules::refusalMessage(rules::rfNoMark)))
        << "the message line shows the refusal as ever";
}

// The rows a step changed come into view: a drop onto element 30 of a long
// row of siblings scrolls the table down to it.
TEST_F(RecordsWindow, TheRowsAStepChangedComeIntoView) {
    EXPECT_TRUE(simulate::rowShown(table(), row(1)));
    for (TElementNr n = 2; n <= 23; ++n) store_support::take(placeA, n - 1, n);
    store_support::take(placeChildA, 23, 30);
    storeChanged();
    simulate::keyPress(form, 'Z', ssCtrl);
    simulate::processEvents();
    EXPECT_TRUE(simulate::rowShown(table(), row(30))) << table().Line();
    EXPECT_TRUE(simulate::rowShown(table(), row(23)));
}

// Where the learner moved and sized the window it opens again: in the same
// session, and, from the settings file, in the next.
TEST_F(RecordsWindow, KeepsThePlaceAndSizeTheLearnerGaveIt) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config == nullptr) GTEST_SKIP() << "the test keeps its settings in XDG_CONFIG_HOME, which is not set";
    const std::filesystem::path folder = std::filesystem::path(config) / "norvant";
    struct Clean {
        std::filesystem::path folder;
        ~Clean() {
            std::filesystem::remove_all(folder);
            simulate::forgetSessionPlaces();
        }
    } clean{folder};
    std::filesystem::remove_all(folder);
    simulate::forgetSessionPlaces();

    const TRect placed = simulate::frameOf(table());
    simulate::moveAsLearner(table(), 31, 42, 400, 500);
    const TRect moved = simulate::frameOf(table());
    ASSERT_EQ(moved.left, 31);
    ASSERT_EQ(moved.top, 42);

    reopen();
    EXPECT_EQ(simulate::frameOf(table()), moved) << "in the same session";
    simulate::keyPress(form, 'R');
    simulate::forgetSessionPlaces();
    EXPECT_TRUE(std::filesystem::exists(folder)) << "kept in the settings file";
    simulate::keyPress(form, 'R');
    ASSERT_NE(form->recordsView, nullptr);
    EXPECT_EQ(simulate::frameOf(table()), moved) << "in the next session";

    // With nothing kept, it goes beside the main window again.
    simulate::keyPress(form, 'R');
    std::filesystem::remove_all(folder);
    simulate::forgetSessionPlaces();
    simulate::keyPress(form, 'R');
    ASSERT_NE(form->recordsView, nullptr);
    EXPECT_EQ(simulate::frameOf(table()), placed);
}

// While the records window is open, the scan step is shown in the picture
// too: the box whose record was read in the followed link's colour, a thick
// line to the box reached; the next step, or the window closed, takes it away.
TEST_F(RecordsWindow, TheWalkStepStandsOutInThePictureWhileTheWindowIsOpen) {
    chooseMode(emPlaceChildA);
    dragOnto(2, 1);
    const auto inside = [this](TElementNr n) {
        return simulate::screenPixel(form, tx(form->elementRect(n).left + 3), ty(form->elementRect(n).top + 3));
    };
    // Between the boxes of 1 and 2, on the connector's row.
    const auto between = [this] {
        const TRect a = form->elementRect(1), b = form->elementRect(2);
        return simulate::screenPixel(form, tx((a.right + b.left) / 2), ty((a.top + a.bottom) / 2 + 1));
    };
    const TColor plainBetween = between();
    clickButton(form->downbtn);
    EXPECT_EQ(inside(1), ColorToRGB(clRecordsFollowed)) << "the record read";
    EXPECT_EQ(inside(2), ColorToRGB(clMarkedFace)) << "the element reached";
    EXPECT_EQ(between(), ColorToRGB(clViewInk)) << "the thick line along the link";
    EXPECT_EQ(form->treebox->OverArea(), form->walkArea());

    simulate::keyPress(form, 'R');
    ASSERT_EQ(form->recordsView, nullptr);
    EXPECT_EQ(inside(1), ColorToRGB(clViewFace));
    EXPECT_EQ(between(), plainBetween);
    EXPECT_EQ(form->treebox->OverArea(), TRect{});
    // Closed, a scan draws nothing over the picture.
    clickButton(form->downbtn);
    EXPECT_EQ(form->treebox->OverArea(), TRect{});

    // Open again, a new walk from 2: up its parent link to 1. The undo that
    // follows takes the walk's drawing away.
    simulate::keyPress(form, 'R');
    chooseMode(emMark);
    press(cx(2), cy(2));
    release(cx(2), cy(2));
    clickButton(form->downbtn);
    EXPECT_EQ(inside(2), ColorToRGB(clRecordsFollowed));
    EXPECT_EQ(form->markedElement, 1u);
    clickButton(form->undoBtn);
    EXPECT_EQ(form->treebox->OverArea(), TRect{});
}
