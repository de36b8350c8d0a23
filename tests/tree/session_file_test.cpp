// A session written as a file and read back: round trips of a table of sessions, and
// a table of broken files, each refused with its message and nothing changed.
#include <array>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/checked_store.h"
#include "tree/session_file.h"
#include "tree/store_check.h"
#include "window/file_texts.h"

namespace tree_test {
namespace {

using namespace store_support;
using namespace session_file;
using tree_unit::elements;

// Builds a session through the window's rules, every step checked.
using Build = std::function<void(CheckedStore&)>;

void step(const std::string& problem) { ASSERT_EQ(problem, ""); }

// The README's bigger tree: 2 and 3 below 1, 4 and 5 below 2, 6 and 7 below 3 (as
// one linked group), 8 below 4; 5 marked.
void biggerTree(CheckedStore& s) {
    step(s.edit(emPlaceChildA, 1, 2));
    step(s.edit(emPlaceChildA, 1, 3));
    step(s.edit(emPlaceChildA, 2, 4));
    step(s.edit(emPlaceChildA, 2, 5));
    step(s.link(true));
    step(s.edit(emPlaceChildA, 3, 6));
    step(s.edit(emPlaceA, 6, 7));
    step(s.link(false));
    step(s.edit(emPlaceChildB, 4, 8));
    step(s.mark(5));
}

// The bigger tree, then 3 deleted (with 6 and 7 below it) and 4 replaced by the free
// 9 (with 8 below it): two subtrees set aside.
void setAside(CheckedStore& s) {
    biggerTree(s);
    step(s.edit(emDelete, 0, 3));
    step(s.edit(emReplace, 4, 9));
}

struct Trip {
    const char* name;
    Build build;
    uint8_t mode;
};

const Trip trips[] = {
    {"empty", [](CheckedStore&) {}, emPlaceA},
    {"bigger tree", biggerTree, emMark},
    {"set aside", setAside, emReplace},
    {"full journal with groups",
     [](CheckedStore& s) {
         // 30 edits, every third one opening a linked group of three: the oldest
         // groups leave the journal, and what the first deletions set aside is freed.
         for (uint32_t e = 2; e <= 31; e++) {
             if (e % 3 == 2) step(s.link(true));
             step(s.edit(e % 2 == 0 ? emPlaceChildA : emPlaceChildB, 1, e));
             if (e % 3 == 1) step(s.link(false));
             if (e == 12) step(s.edit(emDelete, 0, 5));
         }
         ASSERT_EQ(tree_unit::journalTop, tree_unit::maxJournal);
     },
     emPlaceChildA},
    {"link down, a group pending",
     [](CheckedStore& s) {
         step(s.link(true));
         step(s.edit(emPlaceChildA, 1, 2));
         step(s.scan());
     },
     emPlaceB},
    {"the marked element freed by an undo",
     [](CheckedStore& s) {
         step(s.mark(20));
         step(s.edit(emPlaceChildA, 1, 20));
         step(s.undo());
     },
     emDelete},
};

// Everything a file keeps, and the places the picture gives after the layout.
struct Everything {
    LinkTable links;
    std::array<uint8_t, maxElement + 1> marked{};
    std::array<std::pair<uint16_t, uint16_t>, maxElement + 1> places{};
    uint32_t freeCount;
    std::vector<std::array<uint32_t, 5>> journal;
    uint8_t linkMode, linkPending;

    static Everything take() {
        Everything x{};
        x.links = linkTable();
        for (uint32_t e = 1; e <= maxElement; e++) {
            x.marked[e] = elements[e].marked;
            x.places[e] = {elements[e].x, elements[e].y};
        }
        x.freeCount = tree_unit::freeCount;
        for (uint16_t i = 1; i <= tree_unit::journalTop; i++) {
            const tree_unit::TJournalEntry& j = tree_unit::journal[i];
            x.journal.push_back({j.action, j.element, j.ref, j.relation, j.linked});
        }
        x.linkMode = tree_unit::linkMode;
        x.linkPending = tree_unit::linkPending;
        return x;
    }
    bool operator==(const Everything&) const = default;
};

TEST(SessionFile, RoundTripsGiveTheSameSessionAndTheSameUndo) {
    for (const Trip& t : trips) {
        SCOPED_TRACE(t.name);
        CheckedStore s(false);
        step(s.reset());
        t.build(s);
        rules::layOutPicture();
        const std::string text = writeSession(currentSession(s.markedElement, t.mode, uint8_t(s.scanMove)));
        const Everything saved = Everything::take();
        tree_unit::undoLast();
        rules::layOutPicture();
        const Everything undoneBefore = Everything::take();

        // A fresh store, another session in it.
        resetStore();
        TSession read;
        const TReadError e = readSession(text, read);
        ASSERT_EQ(e.fault, rdOk) << file_texts::readError("t.norvant", e);
        EXPECT_EQ(read.marked, s.markedElement);
        EXPECT_EQ(read.mode, t.mode);
        EXPECT_EQ(read.scanMove, s.scanMove);
        loadSession(read);
        rules::layOutPicture();
        EXPECT_TRUE(Everything::take() == saved) << diffLinks(saved.links, linkTable());
        EXPECT_EQ(checkStore(), "");
        EXPECT_EQ(writeSession(read), text) << "saving the opened file again gives the same bytes";

        tree_unit::undoLast();
        rules::layOutPicture();
        EXPECT_TRUE(Everything::take() == undoneBefore) << diffLinks(undoneBefore.links, linkTable());
    }
}

// The file of the set-aside session, and its lines changed one way or another.
std::string setAsideText() {
    CheckedStore s(false);
    s.reset();
    setAside(s);
    return writeSession(currentSession(s.markedElement, emReplace, uint8_t(s.scanMove)));
}

// The text with the first occurrence of `from` replaced by `to`.
std::string edited(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) return "'" + from + "' is not in the file";
    return text.replace(at, from.size(), to);
}

struct BadFile {
    const char* what;
    std::function<std::string(const std::string&)> make;
    const char* message;
};

// Line numbers: 1 the format, 2 mark, 3 mode, 4 link, 5 scan, 6 free, 7 a comment,
// then element N on line 7 + N, the journal's count on 58, a comment, the entries
// from line 60. The set-aside session's journal: insCB 2, 3, 4, 5, insCB 6 and
// insA 7 linked, insCA 8, del 3, repl 4 by 9; the tree is 1(2(9 5)), and 3(6 7) and
// 4(8) are set aside.
const BadFile badFiles[] = {
    {"empty", [](auto&) { return ""; }, "t.norvant: the file is empty"},
    {"not ours", [](auto&) { return "hello\n"; }, "t.norvant: this is not a Norvant tree file"},
    {"a newer format", [](auto& t) { return edited(t, "norvant tree 1", "norvant tree 2"); },
     "t.norvant: made by a newer Norvant: format 2"},
    {"truncated", [](auto& t) { return t.substr(0, t.find("element 13 ")); },
     "t.norvant, line 20: the file ends here, but a line \"element NUMBER used|free PARENT CHILD NEXT PREVIOUS\" "
     "should follow"},
    {"over the size limit", [](auto& t) { return t + "#" + std::string(sizeLimit, 'x') + "\n"; },
     "t.norvant: the file is larger than 65536 bytes, more than any tree needs"},
    {"not UTF-8", [](auto& t) { return edited(t, "# element,", "# \xC3\x28lement,"); },
     "t.norvant, line 7: the file is not UTF-8 text"},
    {"an element number out of range", [](auto& t) { return edited(t, "element 8 used 4", "element 8 used 51"); },
     "t.norvant, line 15: 51 is not an element number (0 to 50)"},
    {"a child that does not point back",
     [](auto& t) {
         return edited(edited(t, "element 2 used 1 9", "element 2 used 1 5"), "element 5 used 2 0 0 9",
                       "element 5 used 2 0 0 0");
     },
     "t.norvant, line 16: element 9 names parent 2, but 2 does not list it"},
    {"a cycle", [](auto& t) { return edited(t, "element 5 used 2 0 0 9", "element 5 used 2 2 0 9"); },
     "t.norvant, line 9: element 2 is reached a second time, from element 5: it has two parents, or the links "
     "form a cycle"},
    {"two parents", [](auto& t) { return edited(t, "element 9 used 2 0 5 0", "element 9 used 2 5 5 0"); },
     "t.norvant, line 12: element 5 hangs below element 9, but names parent 2"},
    {"a free element with links",
     [](auto& t) { return edited(t, "element 20 free 0 0 0 0", "element 20 free 0 0 0 1"); },
     "t.norvant, line 27: element 20 is free, but has links"},
    {"a wrong free count", [](auto& t) { return edited(t, "free 41", "free 40"); },
     "t.norvant, line 6: the free count is 40, but 41 elements are free"},
    {"more entries than the journal holds", [](auto& t) { return edited(t, "journal 9", "journal 26"); },
     "t.norvant, line 58: the journal has 26 entries, but holds at most 25"},
    {"an entry that is no edit",
     [](auto& t) { return edited(t, "entry insCB 2 0 none 0", "entry insCB 2 0 parent 0"); },
     "t.norvant, line 60: journal entry 1 is not an edit that Norvant records"},
    {"an entry that undo could not carry out",
     [](auto& t) { return edited(t, "entry del 3 2 previous 0", "entry del 3 7 previous 0"); },
     "t.norvant, line 67: journal entry 8 cannot be undone: undo would break the tree"},
    {"an element set aside that is in the tree", [](auto& t) { return edited(t, "entry del 3 2", "entry del 5 2"); },
     "t.norvant, line 67: journal entry 8 holds element 5 aside, but element 5 is in the tree"},
    {"a line of another form", [](auto& t) { return edited(t, "mode 4", "mode four"); },
     "t.norvant, line 3: this line cannot be read; its form is \"mode 0-6\""},
    {"a mode out of range", [](auto& t) { return edited(t, "mode 4", "mode 9"); },
     "t.norvant, line 3: 9 is out of range (0 to 6)"},
    {"records out of order", [](auto& t) { return edited(t, "element 30 free", "element 31 free"); },
     "t.norvant, line 37: the record of element 30 belongs here, not that of element 31"},
    {"more after the journal", [](auto& t) { return t + "entry del 3 2 previous 0\n"; },
     "t.norvant, line 69: more follows the last journal entry"},
};

TEST(SessionFile, RefusesABrokenFileWithItsLineAndChangesNothing) {
    const std::string good = setAsideText();
    {
        TSession read;
        ASSERT_EQ(readSession(good, read).fault, rdOk);
    }
    // The session on screen: another one, with places laid out.
    CheckedStore s(false);
    s.reset();
    biggerTree(s);
    const Everything before = Everything::take();
    for (const BadFile& b : badFiles) {
        SCOPED_TRACE(b.what);
        TSession read;
        read.marked = 33;
        const TReadError e = readSession(b.make(good), read);
        EXPECT_EQ(file_texts::readError("t.norvant", e), b.message);
        EXPECT_EQ(read.marked, 33u) << "the session read into is left as it was";
        EXPECT_TRUE(Everything::take() == before) << "the store is left exactly as it was";
    }
}

}  // namespace
}  // namespace tree_test
