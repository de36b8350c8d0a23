// The journal view and its buttons, driven with the mouse: what each line
// shows and where, a linked group taken back by one "undo", and "purge" with
// the free count it restores.
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/window/ink.h"
#include "tests/window/window_fixture.h"

namespace {

using namespace tree_unit;

// The four columns of a line: where their ink is looked for, and the x at
// which each text begins (left-aligned) or ends (right-aligned).
struct Column {
    const char* name;
    int from, to;
    int anchor;
    bool rightAligned;
};
constexpr Column columns[4] = {{"action", 0, 55, 5, false},
                               {"number", 55, 85, 80, true},
                               {"reference", 85, 165, 160, true},
                               {"link", 165, 190, 180, true}};

struct JournalView : MainWindow {
    ShownPixels view() const { return journalShown(); }

    // Line i shows the text in the column: the same ink as the sample, with
    // its cell's top at 20 * (i - 1) and its left edge or right end at the
    // column's anchor. An empty text leaves the column blank.
    void expectCell(uint16_t line, const Column& col, const std::string& text) {
        SCOPED_TRACE(std::string("line ") + std::to_string(line) + ", " + col.name + " \"" + text + "\"");
        const int y = 20 * (line - 1);
        const Ink got = inkIn(view(), col.from, y, col.to, y + 20);
        if (text.empty()) {
            EXPECT_TRUE(got.empty());
            return;
        }
        const Sample want = sample(text);
        ASSERT_FALSE(want.ink.empty()) << "the journal's font draws nothing";
        const int cellLeft = col.rightAligned ? col.anchor - want.advance : col.anchor;
        EXPECT_EQ(got.rows, want.ink.rows);
        EXPECT_EQ(got.left, cellLeft + want.ink.left);
        EXPECT_EQ(got.top, y + want.ink.top);
    }
    void expectLine(uint16_t line, const std::string& action, const std::string& number, const std::string& ref,
                    const std::string& link) {
        expectCell(line, columns[0], action);
        expectCell(line, columns[1], number);
        expectCell(line, columns[2], ref);
        expectCell(line, columns[3], link);
    }
    bool blankFrom(int y) { return inkIn(view(), 0, y, form->actionbox->Width(), form->actionbox->Height()).empty(); }
    bool wholeViewIsBackground() {
        const ShownPixels shown = view();
        for (int y = 0; y < form->actionbox->Height(); ++y)
            for (int x = 0; x < form->actionbox->Width(); ++x)
                if (shown.Pixel(x, y) != ColorToRGB(clViewFace)) return false;
        return true;
    }

    void edit(TEditMode mode, uint32_t source, uint32_t target) {
        chooseMode(mode);
        if (mode == emDelete)
            click(source);
        else
            dragOnto(source, target);
    }
};

// One gesture of a session and the line it adds; mode emNone clicks "link"
// instead and adds no line.
struct Step {
    TEditMode mode;
    uint32_t source, target;
    const char* action;
    const char* number;
    const char* ref;
    const char* link;
};

TEST_F(JournalView, ShowsTwentyFiveEntriesEachOnItsLineAndInItsColumns) {
    const Step session[] = {
        {emPlaceChildA, 2, 1, "insCB", "2", "(0)", ""},
        {emPlaceA, 2, 1, "insA", "2", "(Pa1)", ""},  // 2 was the only child of 1
        {emPlaceChildB, 3, 1, "insCA", "3", "(0)", ""},
        {emPlaceChildA, 12, 1, "insCB", "12", "(0)", ""},
        {emPlaceChildB, 4, 2, "insCA", "4", "(0)", ""},
        {emPlaceB, 3, 4, "insB", "3", "(Ne12)", ""},  // 12 came after 3
        {emPlaceA, 5, 12, "insA", "5", "(0)", ""},
        {emPlaceB, 5, 12, "insB", "5", "(Pr12)", ""},  // 5 was the last, after 12
        {emReplace, 6, 12, "repl", "12", "(6)", ""},
        {emDelete, 4, 0, "del", "4", "(Pr3)", ""},
        {emNone, 0, 0, "", "", "", ""},
        {emPlaceChildA, 7, 6, "insCB", "7", "(0)", ""},
        {emPlaceChildA, 8, 6, "insCB", "8", "(0)", "L"},
        {emPlaceA, 9, 8, "insA", "9", "(0)", "L"},
        {emNone, 0, 0, "", "", "", ""},
        {emPlaceChildA, 10, 3, "insCB", "10", "(0)", ""},
        {emPlaceA, 11, 10, "insA", "11", "(0)", ""},
        {emPlaceChildB, 13, 1, "insCA", "13", "(0)", ""},
        {emPlaceB, 14, 13, "insB", "14", "(0)", ""},
        {emReplace, 15, 14, "repl", "14", "(15)", ""},
        {emDelete, 15, 0, "del", "15", "(Ne13)", ""},
        {emPlaceChildA, 16, 5, "insCB", "16", "(0)", ""},
        {emPlaceA, 16, 1, "insA", "16", "(Pa5)", ""},
        {emPlaceChildA, 17, 16, "insCB", "17", "(0)", ""},
        {emPlaceChildA, 18, 17, "insCB", "18", "(0)", ""},
        {emPlaceA, 19, 18, "insA", "19", "(0)", ""},
        {emPlaceChildB, 20, 2, "insCA", "20", "(0)", ""},
    };
    uint16_t lines = 0;
    for (const Step& s : session) {
        if (s.mode == emNone) {
            clickButton(form->startBtn);
            continue;
        }
        edit(s.mode, s.source, s.target);
        ASSERT_EQ(journalTop, ++lines) << "the edit of " << s.source << " was not taken";
    }
    ASSERT_EQ(lines, maxJournal);

    uint16_t line = 0;
    for (const Step& s : session)
        if (s.mode != emNone) expectLine(++line, s.action, s.number, s.ref, s.link);
    EXPECT_TRUE(blankFrom(20 * maxJournal));
}

TEST_F(JournalView, LinkedGroupIsMarkedAndTakenBackByOneUndo) {
    edit(emPlaceChildA, 2, 1);
    const std::vector<Rec> before = records();

    clickButton(form->startBtn);
    ASSERT_TRUE(form->startBtn->Down());
    edit(emPlaceChildA, 3, 1);
    edit(emPlaceA, 4, 3);
    edit(emPlaceChildB, 5, 2);
    ASSERT_EQ(journalTop, 4u);
    EXPECT_EQ(journal[2].linked, 0);
    EXPECT_EQ(journal[3].linked, 1);
    EXPECT_EQ(journal[4].linked, 1);
    // "L" stands on every entry of the group but its first.
    expectCell(1, columns[3], "");
    expectCell(2, columns[3], "");
    expectCell(3, columns[3], "L");
    expectCell(4, columns[3], "L");

    clickButton(form->undoBtn);
    EXPECT_EQ(journalTop, 1u);
    EXPECT_EQ(records(), before);
    EXPECT_EQ(form->freeText->Caption(), "48");
    expectLine(1, "insCB", "2", "(0)", "");
    EXPECT_TRUE(blankFrom(20));
}

TEST_F(JournalView, PurgeFreesTheDeletedSubtreeAndThePictureCatchesUpLater) {
    edit(emPlaceChildA, 2, 1);
    edit(emPlaceChildA, 3, 1);
    edit(emPlaceChildA, 4, 2);
    edit(emPlaceChildA, 5, 2);
    edit(emDelete, 2, 0);
    EXPECT_EQ(form->freeText->Caption(), "45") << "deleted elements stay held until the purge";
    edit(emDelete, 1, 0);
    ASSERT_EQ(message(), catalogue::tr(msgNotForRoot));
    const std::vector<TColor> picture = treeScreen();

    clickButton(form->purgeBtn);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(journalTop, 0u);
    EXPECT_EQ(freeCount, 48u);
    EXPECT_EQ(form->freeText->Caption(), "48");
    EXPECT_TRUE(wholeViewIsBackground());
    // The picture is not redrawn: the freed elements are not in the free column yet.
    EXPECT_TRUE(treeScreen() == picture);
    EXPECT_EQ(elements[2].x, 0);

    // "undo" on an empty journal redraws the tree, and the free column with it.
    clickButton(form->undoBtn);
    EXPECT_EQ(elements[2].x, freeColumn);
    EXPECT_EQ(elements[2].y, 1);
    EXPECT_FALSE(treeScreen() == picture);
    EXPECT_EQ(form->freeText->Caption(), "48");
}

// The view draws again only the lines that changed; after every step of a
// long mixed session (edits of every kind past a full journal, links, undo,
// purge, init) the window shows the very pixels of the view drawn whole.
TEST_F(JournalView, AfterEveryStepTheScreenShowsTheWholeViewDrawnAnew) {
    const auto check = [this](const std::string& step) {
        EXPECT_EQ(pixelsChangedBy([this] { form->actionbox->Invalidate(); }), 0u)
            << "device pixels differ after " << step;
    };
    TRepeatableChoices pick{11};
    const TEditMode others[] = {emPlaceA, emPlaceB, emReplace, emDelete};
    for (int step = 0; step < 80; ++step) {
        std::vector<TElementNr> tree;
        TElementNr n;
        for (rules::TTreeWalk walk; walk.next(n);) tree.push_back(n);
        rules::TFreeColumn free;
        TElementNr source = 0;
        free.next(source);
        const TElementNr target = tree[pick(static_cast<uint32_t>(tree.size()))];
        // Mostly a new child, which is always taken, so that the journal fills
        // up and goes past its 25 entries; the other edits below the root.
        const uint32_t what = pick(40);
        std::string name;
        if (what < 26) {
            const TEditMode m = what % 2 == 0 ? emPlaceChildA : emPlaceChildB;
            edit(m, source, target);
            name = "an edit in mode " + std::to_string(m);
        } else if (what < 34) {
            const TEditMode m = others[what % 4];
            const TElementNr below = tree.size() > 1 ? tree[1 + pick(static_cast<uint32_t>(tree.size() - 1))] : 1;
            edit(m, m == emDelete ? below : source, below);
            name = "an edit in mode " + std::to_string(m);
        } else if (what < 36) {
            clickButton(form->startBtn);
            name = "link";
        } else if (what < 38) {
            clickButton(form->undoBtn);
            name = "an undo";
        } else if (what == 38) {
            clickButton(form->purgeBtn);
            name = "a purge";
        } else {
            clickButton(form->initBtn);
            name = "init";
        }
        check(name + " at step " + std::to_string(step) + ", " + std::to_string(journalTop) + " lines");
    }
}

}  // namespace
