// The six tree edits, each with the entry it records and its undo.
#include <array>
#include <ostream>
#include <string>

#include "tree_fixture.h"

namespace tree_test {
namespace {

struct EditCase {
    const char* name;
    void (*edit)(uint32_t target, uint32_t source);
    uint32_t target;
    uint32_t source;    // 0 for a deletion
    const char* shape;  // the tree after the edit; the sample is "1(2 3(5 6(7)) 4) 8"
    uint8_t action;
    uint32_t element;
    uint32_t ref;
    uint8_t relation;
    int freeChange;
};

void deleteTarget(uint32_t target, uint32_t) { deleteElement(target); }

// Shown by GoogleTest in place of the case's bytes.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

const char* const unchanged = "1(2 3(5 6(7)) 4) 8";

const EditCase editCases[] = {
    // placeA: after the target.
    {"placeA_freeAfterChild", placeA, 2, 9, "1(2 9 3(5 6(7)) 4) 8", eaInsA, 9, 0, 0, -1},
    {"placeA_freeAfterLastChild", placeA, 4, 9, "1(2 3(5 6(7)) 4 9) 8", eaInsA, 9, 0, 0, -1},
    {"placeA_freeAfterElementOne", placeA, 1, 9, "1(2 3(5 6(7)) 4) 9 8", eaInsA, 9, 0, 0, -1},
    {"placeA_movesFirstChild", placeA, 4, 5, "1(2 3(6(7)) 4 5) 8", eaInsA, 5, 6, smNext, 0},
    {"placeA_movesSubtree", placeA, 4, 3, "1(2 4 3(5 6(7))) 8", eaInsA, 3, 4, smNext, 0},
    {"placeA_movesOnlyChild", placeA, 8, 7, "1(2 3(5 6) 4) 8 7", eaInsA, 7, 6, smParent, 0},
    {"placeA_ofOwnNextSibling", placeA, 2, 3, unchanged, eaInsA, 3, 4, smNext, 0},
    {"placeA_ofOwnPreviousSibling", placeA, 3, 2, "1(3(5 6(7)) 2 4) 8", eaInsA, 2, 3, smNext, 0},
    // placeB: before the target.
    {"placeB_freeBeforeFirstChild", placeB, 2, 9, "1(9 2 3(5 6(7)) 4) 8", eaInsB, 9, 0, 0, -1},
    {"placeB_freeBeforeMiddleChild", placeB, 3, 9, "1(2 9 3(5 6(7)) 4) 8", eaInsB, 9, 0, 0, -1},
    {"placeB_movesLastChild", placeB, 3, 4, "1(2 4 3(5 6(7))) 8", eaInsB, 4, 3, smPrevious, 0},
    {"placeB_ofOwnPreviousSibling", placeB, 3, 2, unchanged, eaInsB, 2, 3, smNext, 0},
    {"placeB_beforeTopLevel", placeB, 8, 6, "1(2 3(5) 4) 6(7) 8", eaInsB, 6, 5, smPrevious, 0},
    // placeChildA: last child, recorded as eaInsCB.
    {"placeChildA_freeOntoLeaf", placeChildA, 2, 9, "1(2(9) 3(5 6(7)) 4) 8", eaInsCB, 9, 0, 0, -1},
    {"placeChildA_freeAfterChildren", placeChildA, 3, 9, "1(2 3(5 6(7) 9) 4) 8", eaInsCB, 9, 0, 0, -1},
    {"placeChildA_freeOntoElementOne", placeChildA, 1, 9, "1(2 3(5 6(7)) 4 9) 8", eaInsCB, 9, 0, 0, -1},
    {"placeChildA_movesOnlyChild", placeChildA, 2, 7, "1(2(7) 3(5 6) 4) 8", eaInsCB, 7, 6, smParent, 0},
    {"placeChildA_movesLastChild", placeChildA, 2, 6, "1(2(6(7)) 3(5) 4) 8", eaInsCB, 6, 5, smPrevious, 0},
    {"placeChildA_lastOntoOwnParent", placeChildA, 1, 4, unchanged, eaInsCB, 4, 3, smPrevious, 0},
    // placeChildB: first child, recorded as eaInsCA.
    {"placeChildB_freeBeforeChildren", placeChildB, 3, 9, "1(2 3(9 5 6(7)) 4) 8", eaInsCA, 9, 0, 0, -1},
    {"placeChildB_freeOntoLeaf", placeChildB, 4, 9, "1(2 3(5 6(7)) 4(9)) 8", eaInsCA, 9, 0, 0, -1},
    {"placeChildB_movesTopLevel", placeChildB, 1, 8, "1(8 2 3(5 6(7)) 4)", eaInsCA, 8, 1, smPrevious, 0},
    {"placeChildB_movesSecondChildFirst", placeChildB, 3, 6, "1(2 3(6(7) 5) 4) 8", eaInsCA, 6, 5, smPrevious, 0},
    // replaceElement: a free element takes the target's place.
    {"replace_withChildren", replaceElement, 3, 9, "1(2 9 4) 8", eaRepl, 3, 9, 0, -1},
    {"replace_firstChild", replaceElement, 2, 9, "1(9 3(5 6(7)) 4) 8", eaRepl, 2, 9, 0, -1},
    {"replace_onlyChild", replaceElement, 7, 9, "1(2 3(5 6(9)) 4) 8", eaRepl, 7, 9, 0, -1},
    {"replace_topLevel", replaceElement, 8, 9, "1(2 3(5 6(7)) 4) 9", eaRepl, 8, 9, 0, -1},
    // deleteElement: the element and its subtree are set aside.
    {"delete_withSubtree", deleteTarget, 3, 0, "1(2 4) 8", eaDel, 3, 4, smNext, 0},
    {"delete_firstOfTwo", deleteTarget, 5, 0, "1(2 3(6(7)) 4) 8", eaDel, 5, 6, smNext, 0},
    {"delete_lastChild", deleteTarget, 4, 0, "1(2 3(5 6(7))) 8", eaDel, 4, 3, smPrevious, 0},
    {"delete_onlyChild", deleteTarget, 7, 0, "1(2 3(5 6) 4) 8", eaDel, 7, 6, smParent, 0},
    {"delete_topLevel", deleteTarget, 8, 0, "1(2 3(5 6(7)) 4)", eaDel, 8, 1, smPrevious, 0},
};

class EditTest : public TreeTest, public testing::WithParamInterface<EditCase> {};

// The fields the edits must leave alone.
std::array<uint32_t, maxElement + 1> flagsAndPlaces() {
    std::array<uint32_t, maxElement + 1> all{};
    for (uint32_t e = 1; e <= maxElement; e++) {
        const TElement& el = elements[e];
        all[e] = uint32_t(el.used) << 24 | uint32_t(el.marked) << 16 | uint32_t(el.x) << 8 | el.y;
    }
    return all;
}

TEST_P(EditTest, ChangesTheLinksRecordsItselfAndUndoesExactly) {
    const EditCase& c = GetParam();
    buildSample();
    for (uint32_t e = 1; e <= maxElement; e++) {
        elements[e].x = uint16_t(e % 7 + 1);
        elements[e].y = uint16_t(e % 5 + 1);
    }
    const Table before = links();
    const uint32_t freeBefore = freeCount;
    const bool sourceWasFree = c.source != 0 && elements[c.source].used == 0;
    if (c.source != 0) elements[c.source].used = 1;  // as the gesture does
    const auto fieldsBefore = flagsAndPlaces();

    c.edit(c.target, c.source);

    EXPECT_EQ(shape(), c.shape);
    EXPECT_EQ(int64_t(freeCount), int64_t(freeBefore) + c.freeChange);
    EXPECT_EQ(flagsAndPlaces(), fieldsBefore) << "an edit wrote used, marked, x or y";
    ASSERT_EQ(journalTop, 1);
    EXPECT_EQ(journal[1].action, c.action);
    EXPECT_EQ(journal[1].element, c.element);
    EXPECT_EQ(journal[1].ref, c.ref);
    EXPECT_EQ(journal[1].relation, c.relation);
    if (c.action == eaRepl || c.action == eaDel) {
        // The set-aside element keeps its links and so takes its subtree along.
        EXPECT_EQ(links()[c.element], before[c.element]);
        EXPECT_EQ(linkStatus(c.element), 2);
        if (elements[c.element].child != 0) {
            EXPECT_EQ(linkStatus(elements[c.element].child), 1);
        }
    }
    if (c.action == eaRepl) {
        EXPECT_EQ(elements[c.source].child, 0u) << "the new element has no children";
    }

    undoLast();

    EXPECT_EQ(journalTop, 0);
    EXPECT_EQ(diff(before, links()), "");
    EXPECT_EQ(freeCount, freeBefore);
    const uint32_t freed = (c.action == eaRepl || sourceWasFree) ? c.source : 0;
    if (freed != 0) {
        EXPECT_EQ(elements[freed].x, 0) << "a freed element loses its place";
        EXPECT_EQ(elements[freed].y, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, EditTest, testing::ValuesIn(editCases),
                         [](const testing::TestParamInfo<EditCase>& test) { return std::string(test.param.name); });

TEST_F(TreeTest, ADeletedSubtreeIsFreedWhenItsEntryIsPurged) {
    buildSample();
    const uint32_t freeBefore = freeCount;
    deleteElement(3);  // 3 with 5, 6 and 7 below it
    EXPECT_EQ(freeCount, freeBefore);
    for (uint32_t e : {3u, 5u, 6u, 7u}) EXPECT_EQ(elements[e].used, 1) << e;

    purgeJournal();

    EXPECT_EQ(freeCount, freeBefore + 4);
    for (uint32_t e : {3u, 5u, 6u, 7u}) EXPECT_TRUE(isCleared(e)) << e;
    EXPECT_EQ(shape(), "1(2 4) 8");
}

TEST_F(TreeTest, APlacedTopLevelElementIsWalkedAfterElementOnesSubtree) {
    hang(1, {2});
    elements[3].used = 1;
    placeA(1, 3);
    EXPECT_EQ(elements[3].parent, 0u);
    EXPECT_EQ(elements[3].previous, 1u);
    EXPECT_EQ(walkText(1), "2 child, 1 parent, 3 next, 1 previous, 1 none");
}

}  // namespace
}  // namespace tree_test
