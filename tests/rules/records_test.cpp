#include "window/rules/records.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "tests/support/store_invariants.h"

using namespace tree_unit;
using store_support::resetStore;
using store_support::take;

namespace {

// 1(2(3) 4) built with the store's edits, laid out as the picture would.
void smallTree() {
    take(placeChildA, 1, 2);
    take(placeChildA, 2, 3);
    take(placeChildA, 1, 4);
    rules::layOutPicture();
}

// A step of a session, run on the store as the window runs it; returns what
// the window tells the records window about it.
using TStepRun = std::function<recordTable::TStep()>;

recordTable::TStep dropStep(TEditMode m, TElementNr s, TElementNr t, const char* journalLine) {
    EXPECT_EQ(rules::drop(m, s, t), rules::rfNone);
    recordTable::TStep step;
    step.kind = recordTable::skEdit;
    step.journalLine = journalLine;
    step.mode = m;
    step.source = s;
    step.target = t;
    return step;
}

recordTable::TStep undoStep() {
    const uint16_t before = journalTop;
    undoLast();
    recordTable::TStep step;
    step.kind = recordTable::skUndo;
    step.entries = before - journalTop;
    return step;
}

struct SessionCase {
    const char* name;
    std::function<void()> before;  // the session so far, from the start state
    TStepRun step;
    const char* line;
};

// The start state, as init makes it.
recordTable::TStep initStep() {
    resetStore();
    recordTable::TStep step;
    step.kind = recordTable::skInit;
    return step;
}

// The case's step made on its session, and the records it changed.
std::pair<recordTable::TStep, std::vector<recordTable::TChange>> made(const SessionCase& c) {
    resetStore();
    c.before();
    recordTable::TRecords before, after;
    recordTable::snapshot(before);
    const recordTable::TStep step = c.step();
    recordTable::snapshot(after);
    return {step, recordTable::compare(before, after)};
}

// The line for each kind of step, found by comparing the records before and
// after it: what the edits, the undo, the purge and the init changed.
TEST(RecordsLine, SaysEveryChangeOfEachKindOfStep) {
    const SessionCase cases[] = {
        {"insCB onto a childless element", smallTree, [] { return dropStep(emPlaceChildA, 5, 4, "insCB 5 (0)"); },
         "insCB 5 (0): element 5 became the last child of element 4. Changed: element 4 child 0 -> 5; element 5 "
         "parent 0 -> 4, state free -> in the tree."},
        {"insCB after a child", smallTree, [] { return dropStep(emPlaceChildA, 5, 1, "insCB 5 (0)"); },
         "insCB 5 (0): element 5 became the last child of element 1. Changed: element 4 next 0 -> 5; element 5 "
         "parent 0 -> 1, previous 0 -> 4, state free -> in the tree."},
        {"insA", smallTree, [] { return dropStep(emPlaceA, 5, 2, "insA 5 (0)"); },
         "insA 5 (0): element 5 became the next sibling of element 2. Changed: element 2 next 4 -> 5; element 4 "
         "previous 2 -> 5; element 5 parent 0 -> 1, next 0 -> 4, previous 0 -> 2, state free -> in the tree."},
        {"insB before a first child", smallTree, [] { return dropStep(emPlaceB, 5, 2, "insB 5 (0)"); },
         "insB 5 (0): element 5 became the previous sibling of element 2. Changed: element 1 child 2 -> 5; element "
         "2 previous 0 -> 5; element 5 parent 0 -> 1, next 0 -> 2, state free -> in the tree."},
        {"insCA moving a subtree", smallTree, [] { return dropStep(emPlaceChildB, 2, 4, "insCA 2 (Ne4)"); },
         "insCA 2 (Ne4): element 2 became the first child of element 4. Changed: element 1 child 2 -> 4; element 2 "
         "parent 1 -> 4, next 4 -> 0; element 4 child 0 -> 2, previous 2 -> 0."},
        {"repl sets aside a subtree", smallTree, [] { return dropStep(emReplace, 5, 2, "repl 2 (5)"); },
         "repl 2 (5): element 5 took the place of element 2, which is set aside with its subtree. Changed: element "
         "1 child 2 -> 5; element 2 state in the tree -> set aside; element 3 state in the tree -> set aside; "
         "element 4 previous 2 -> 5; element 5 parent 0 -> 1, next 0 -> 4, state free -> in the tree."},
        {"del sets aside a subtree", smallTree,
         [] {
             EXPECT_EQ(rules::deleteSource(2), rules::rfNone);
             recordTable::TStep step;
             step.kind = recordTable::skEdit;
             step.journalLine = "del 2 (Ne4)";
             step.mode = emDelete;
             step.source = 2;
             return step;
         },
         "del 2 (Ne4): element 2 left the tree and is set aside with its subtree. Changed: element 1 child 2 -> 4; "
         "element 2 state in the tree -> set aside; element 3 state in the tree -> set aside; element 4 previous "
         "2 -> 0."},
        {"undo of one edit frees the element",
         [] {
             smallTree();
             take(placeChildA, 4, 5);
         },
         undoStep,
         "undo: the last edit taken back. Changed: element 4 child 5 -> 0; element 5 parent 4 -> 0, state in the "
         "tree -> free."},
        {"undo of a linked group takes back both edits",
         [] {
             smallTree();
             linkOn();
             take(placeChildA, 4, 5);
             take(placeA, 5, 6);
             linkOff();
         },
         undoStep,
         "undo: 2 linked edits taken back. Changed: element 4 child 5 -> 0; element 5 parent 4 -> 0, next 6 -> 0, "
         "state in the tree -> free; element 6 parent 4 -> 0, previous 5 -> 0, state in the tree -> free."},
        {"undo of a deletion brings the subtree back",
         [] {
             smallTree();
             rules::deleteSource(2);
         },
         undoStep,
         "undo: the last edit taken back. Changed: element 1 child 4 -> 2; element 2 state set aside -> in the "
         "tree; element 3 state set aside -> in the tree; element 4 previous 0 -> 2."},
        {"undo on an empty journal", [] {}, undoStep,
         "undo: the journal is empty, nothing to take back. Nothing changed."},
        {"purge frees what a deletion set aside",
         [] {
             smallTree();
             rules::deleteSource(2);
         },
         [] {
             purgeJournal();
             recordTable::TStep step;
             step.kind = recordTable::skPurge;
             return step;
         },
         "purge: the journal is empty; what it held aside is free. Changed: element 2 parent 1 -> 0, child 3 -> 0, "
         "next 4 -> 0, state set aside -> free; element 3 parent 2 -> 0, state set aside -> free."},
        {"a session put in place whole", [] {},
         [] {
             take(placeChildB, 1, 3);
             recordTable::TStep step;
             step.kind = recordTable::skSession;
             step.sentence = "tree.norvant opened";
             return step;
         },
         "tree.norvant opened. Changed: element 1 child 0 -> 3; element 3 parent 0 -> 1, state free -> in the tree."},
        {"init after a tree", smallTree,
         initStep,
         "init: element 1 alone, 49 free elements, the journal empty. Changed: element 1 child 2 -> 0; element 2 "
         "parent 1 -> 0, child 3 -> 0, next 4 -> 0, state in the tree -> free; element 3 parent 2 -> 0, state in "
         "the tree -> free; element 4 parent 1 -> 0, previous 2 -> 0, state in the tree -> free."},
    };
    // The window's texts make every line in turn into the same buffers: each
    // line is whole, with nothing left of the one before.
    recordTable::TTexts texts;
    for (const SessionCase& c : cases) {
        const auto [step, changes] = made(c);
        EXPECT_EQ(recordTable::stepLine(step, changes), c.line) << c.name;
        EXPECT_EQ(texts.line(step, changes), c.line) << c.name;
    }
}

// What a screen reader hears of the line: each change in words, where the
// line shows an arrow; an edit by what it did, without its journal line; of
// more than three elements changed, how many and the first and the last.
TEST(RecordsLine, SpokenInWordsAndLongListsCut) {
    const SessionCase cases[] = {
        {"insCB", smallTree, [] { return dropStep(emPlaceChildA, 5, 4, "insCB 5 (0)"); },
         "element 5 became the last child of element 4. Changed: element 4 child from 0 to 5; element 5 parent "
         "from 0 to 4, state from free to in the tree."},
        {"undo on an empty journal", [] {}, undoStep,
         "undo: the journal is empty, nothing to take back. Nothing changed."},
        {"init after a tree of four: three elements freed and the root changed", smallTree,
         initStep,
         "init: element 1 alone, 49 free elements, the journal empty. Changed: 4 elements, the first element 1 "
         "child from 2 to 0; the last element 4 parent from 1 to 0, previous from 2 to 0, state from in the tree "
         "to free."},
    };
    recordTable::TTexts texts;
    for (const SessionCase& c : cases) {
        const auto [step, changes] = made(c);
        EXPECT_EQ(recordTable::spokenLine(step, changes), c.line) << c.name;
        // Made after the line into the same buffers, neither spoils the other.
        const std::string shown = texts.line(step, changes);
        EXPECT_EQ(texts.spoken(step, changes), c.line) << c.name;
        EXPECT_EQ(texts.line(step, changes), shown) << c.name;
        EXPECT_EQ(shown, recordTable::stepLine(step, changes)) << c.name;
    }
}

// The table's cells hold the columns and rows too, which the line leaves out,
// and the link status in the overview's words.
TEST(RecordsCompare, FindsEveryChangedCellWithItsOldValue) {
    resetStore();
    smallTree();
    recordTable::TRecords before, after;
    recordTable::snapshot(before);
    rules::deleteSource(2);
    rules::layOutPicture();
    recordTable::snapshot(after);
    const std::vector<recordTable::TChange> changes = recordTable::compare(before, after);
    const std::vector<recordTable::TChange> expected = {
        {1, recordTable::fdChild, 2, 4},      {2, recordTable::fdState, recordTable::rsInTree, recordTable::rsSetAside},
        {2, recordTable::fdLinkStatus, 1, 2}, {2, recordTable::fdColumn, 2, 0},
        {2, recordTable::fdRow, 1, 0},        {3, recordTable::fdState, recordTable::rsInTree, recordTable::rsSetAside},
        {3, recordTable::fdColumn, 3, 0},     {3, recordTable::fdRow, 1, 0},
        {4, recordTable::fdPrevious, 2, 0},   {4, recordTable::fdRow, 2, 1},
    };
    EXPECT_EQ(changes, expected);
    // A cell as it shows (marks, an arrow) and as it is heard (in words).
    struct CellCase {
        recordTable::TField f;
        uint32_t before, after;
        const char *shown, *heard;
    };
    const CellCase cells[] = {
        {recordTable::fdChild, 2, 4, "2→4", "from 2 to 4"},
        {recordTable::fdLinkStatus, 1, 2, "\u2713\u2192!", "from linked to not linked back"},
        {recordTable::fdLinkStatus, 0, 0, "\u2013", "free"},
        {recordTable::fdState, recordTable::rsSetAside, recordTable::rsSetAside, "\u25D0", "set aside"},
        {recordTable::fdState, recordTable::rsFree, recordTable::rsInTree, "\u25CB\u2192\u25CF", "from free to in the tree"},
        {recordTable::fdRow, 0, 0, "0", "0"},
        // A value past the last word is shown and heard as the last.
        {recordTable::fdState, 7, 7, "\u25D0", "set aside"},
    };
    for (const CellCase& c : cells) {
        EXPECT_EQ(recordTable::cellText(c.f, c.before, c.after), c.shown) << c.heard;
        EXPECT_EQ(recordTable::cellWords(c.f, c.before, c.after), c.heard);
    }
}

// The legend names every mark the cells show, with its words, and the
// shortened captions.
TEST(RecordsText, TheLegendSaysWhatEachMarkAndCaptionMeans) {
    const std::string legend = recordTable::markLegend();
    EXPECT_EQ(legend,
              "state: \u25CF in the tree, \u25CB free, \u25D0 set aside; link: \u2713 linked, \u2013 free, ! not "
              "linked back; no.: element, prev: previous, col: column.");
    for (uint8_t f = 0; f < recordTable::fdCount; ++f) {
        const auto field = static_cast<recordTable::TField>(f);
        if (recordTable::columnCaption(field) != recordTable::fieldHeader(field)) {
            EXPECT_NE(legend.find(recordTable::columnCaption(field) + ": "), std::string::npos) << int{f};
        }
    }
}

// Every row of the walk's rule table, each move from the kind of arrival it
// follows, on 1(2(3) 4 5(6(7)) 8).
TEST(RecordsWalk, ExplainsEachMoveOfTheWalk) {
    resetStore();
    take(placeChildA, 1, 2);
    take(placeChildA, 2, 3);
    take(placeChildA, 1, 4);
    take(placeChildA, 1, 5);
    take(placeChildA, 5, 6);
    take(placeChildA, 6, 7);
    take(placeChildA, 1, 8);
    struct Case {
        TElementNr from;
        TScanMove incoming;
        TElementNr to;
        TScanMove taken;
        recordTable::TField followed;
        const char* sentence;
    };
    const Case cases[] = {
        {1, smChild, 2, smChild, recordTable::fdChild,
         "scan: from 1 down its child link to 2: 1 was entered for the first time, so the walk tries the child "
         "first."},
        {4, smNext, 5, smNext, recordTable::fdNext,
         "scan: from 4 on its next link to 5: 4 was entered for the first time and has no child, so the walk goes on "
         "to the next sibling."},
        {8, smNext, 5, smPrevious, recordTable::fdPrevious,
         "scan: from 8, no child and no next: back by its previous link to 5, along the siblings to the first one."},
        {7, smChild, 6, smParent, recordTable::fdParent,
         "scan: from 7, no child, no next and no previous: up by its parent link to 6."},
        {4, smPrevious, 2, smPrevious, recordTable::fdPrevious,
         "scan: from 4 back by its previous link to 2: the walk is going back along the siblings to the first one."},
        {2, smPrevious, 1, smParent, recordTable::fdParent,
         "scan: from 2 up by its parent link to 1: 2 is the first of its siblings, so the walk goes up."},
        {2, smParent, 4, smNext, recordTable::fdNext,
         "scan: from 2 on its next link to 4: the walk came up from the children of 2, so it goes on to the next "
         "sibling."},
        {8, smParent, 5, smPrevious, recordTable::fdPrevious,
         "scan: from 8, back from its children and no next: back by its previous link to 5."},
        {6, smParent, 5, smParent, recordTable::fdParent,
         "scan: from 6, back from its children, no next and no previous: up by its parent link to 5."},
        {1, smParent, 1, smNone, recordTable::fdCount, "scan: the walk has ended at 1: it has no link left to follow."},
        {3, smNone, 3, smNone, recordTable::fdCount,
         "scan: the walk has ended; mark an element to start a new walk there."},
    };
    for (const Case& c : cases) {
        TElementNr e = c.from;
        const TScanMove taken = tree_unit::scanStep(e, c.incoming);
        ASSERT_EQ(taken, c.taken) << c.sentence;
        ASSERT_EQ(e, c.to) << c.sentence;
        EXPECT_EQ(recordTable::walkSentence(c.from, c.incoming, taken, e), c.sentence);
        EXPECT_EQ(recordTable::followedField(taken), c.followed) << c.sentence;
        // The line of a scan is its sentence alone: a scan changes no record.
        recordTable::TStep step;
        step.kind = recordTable::skScan;
        step.from = c.from;
        step.incoming = c.incoming;
        step.taken = taken;
        step.to = e;
        EXPECT_EQ(recordTable::stepLine(step, {}), c.sentence);
    }
}

TEST(RecordsText, IsTabSeparatedWithAHeaderRow) {
    resetStore();
    smallTree();
    rules::deleteSource(2);
    recordTable::TRecords now;
    recordTable::snapshot(now);
    const std::string text = recordTable::tableText(now);
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    ASSERT_EQ(lines.size(), maxElement + 1);
    EXPECT_EQ(lines[0], "element\tstate\tlink status\tparent\tchild\tnext\tprevious\tcolumn\trow");
    EXPECT_EQ(lines[1], "1\tin the tree\tlinked\t0\t4\t0\t0\t1\t1");
    EXPECT_EQ(lines[2], "2\tset aside\tnot linked back\t1\t3\t4\t0\t0\t0");
    EXPECT_EQ(lines[3], "3\tset aside\tlinked\t2\t0\t0\t0\t0\t0");
    EXPECT_EQ(lines[4], "4\tin the tree\tlinked\t1\t0\t0\t0\t2\t2");
    EXPECT_EQ(lines[5], "5\tfree\tfree\t0\t0\t0\t0\t8\t1");
    EXPECT_EQ(recordTable::tabSeparated({{"a\tb", "c\nd"}, {"e"}}), "a b\tc d\ne\n");
}

// The area of a 1280 x 1024 screen, or of a wider one, with the main window's
// 979 x 730 frame in it; the tree picture is its right part.
TEST(RecordsPlace, BesideTheMainWindowWhereTheScreenHasRoom) {
    struct Case {
        const char* name;
        rules::TBox area, frame;
        recordTable::TPoint expected;
    };
    auto frameAt = [](int32_t x, int32_t y) { return rules::TBox{x, y, x + 979, y + 730}; };
    const Case cases[] = {
        {"right", {0, 0, 2560, 1440}, frameAt(790, 355), {1777, 355}},
        {"left, no room on the right", {0, 0, 2000, 1100}, frameAt(1000, 100), {272, 100}},
        {"below, no room beside", {0, 0, 1280, 1700}, frameAt(150, 10), {150, 748}},
        {"above, kept inside the area", {0, 0, 1280, 1700}, frameAt(150, 960), {150, 222}},
        {"no room: at the left edge, off the tree picture", {0, 0, 1280, 1024}, frameAt(150, 147), {0, 147}},
    };
    for (const Case& c : cases) {
        const rules::TBox tree{c.frame.left + 464, c.frame.top + 16, c.frame.left + 969, c.frame.top + 716};
        EXPECT_EQ(recordTable::placeBeside(c.area, c.frame, tree, 720, 730), c.expected) << c.name;
    }
}

// The narrow window (461 x 600) by the centred main window on the screens
// schools have: beside it where it fits, even with only a pixel to spare;
// else clear of the tree picture, over as little of the main window as can be.
TEST(RecordsPlace, OffTheTreePictureWhereNoSideHasRoom) {
    struct Case {
        const char* name;
        int32_t screenWidth, screenHeight;
        recordTable::TPoint expected;
    };
    const Case cases[] = {
        {"1920 x 1080: right of it", 1920, 1080, {1457, 175}},
        {"one pixel to spare: one pixel apart", 1903, 1080, {1442, 175}},
        {"no pixel to spare: against it", 1901, 1080, {1440, 175}},
        {"1366 x 768: over the mode menu, at the screen's left edge", 1366, 768, {0, 19}},
        {"1280 x 1024", 1280, 1024, {0, 147}},
        {"1024 x 768", 1024, 768, {0, 19}},
        {"a screen too low for the window: at its top", 1280, 500, {0, 0}},
    };
    for (const Case& c : cases) {
        const rules::TBox area{0, 0, c.screenWidth, c.screenHeight};
        const int32_t x = std::max(0, (c.screenWidth - 979) / 2), y = std::max(0, (c.screenHeight - 730) / 2);
        const rules::TBox frame{x, y, x + 979, y + 730};
        const rules::TBox tree{x + 464, y + 16, x + 969, y + 716};
        const recordTable::TPoint at = recordTable::placeBeside(area, frame, tree, 461, 600);
        EXPECT_EQ(at, c.expected) << c.name;
        const rules::TBox placed{at.x, at.y, at.x + 461, at.y + 600};
        EXPECT_TRUE(placed.left >= 0 && placed.right <= c.screenWidth) << c.name;
        if (c.screenHeight >= 600) {
            EXPECT_FALSE(placed.right > tree.left && placed.left < tree.right && placed.bottom > tree.top &&
                         placed.top < tree.bottom)
                << c.name << ": over the tree picture";
        }
    }
}

}  // namespace
