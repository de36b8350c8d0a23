// The edit journal: groups, overflow, purge, release of what entries hold aside, and
// the link flags.
#include <functional>
#include <vector>

#include "tree_fixture.h"

namespace tree_test {
namespace {

// A free element taken into use, as the gesture does, and placed as target's last child.
void placeFreeUnder(uint32_t target, uint32_t source) {
    elements[source].used = 1;
    placeChildA(target, source);
}

TEST_F(TreeTest, WithLinkingOffTheTwentySixthEditDropsOnlyTheOldest) {
    for (uint32_t e = 2; e <= 27; e++) placeFreeUnder(1, e);

    ASSERT_EQ(journalTop, 25);
    for (uint16_t i = 1; i <= 25; i++) {
        EXPECT_EQ(journal[i].element, i + 2u) << "slot " << i;
        EXPECT_EQ(journal[i].linked, 0) << "slot " << i;
    }
    // A placing entry holds nothing aside: dropping it frees nothing.
    EXPECT_EQ(freeCount, 49u - 26u);
    EXPECT_EQ(elements[2].used, 1);
    EXPECT_EQ(elements[1].child, 2u);
}

TEST_F(TreeTest, ALinkedGroupIsUndoneTogetherNewestFirst) {
    placeFreeUnder(1, 2);
    const Table before = links();
    const uint32_t freeBefore = freeCount;

    linkOn();
    // Each edit depends on the one before it, so only newest-first gets back to `before`.
    placeFreeUnder(1, 3);
    placeFreeUnder(3, 4);
    placeA(2, 4);
    ASSERT_EQ(journalTop, 4);
    EXPECT_EQ(journal[2].linked, 0);
    EXPECT_EQ(journal[3].linked, 1);
    EXPECT_EQ(journal[4].linked, 1);

    undoLast();

    EXPECT_EQ(journalTop, 1);
    EXPECT_EQ(diff(before, links()), "");
    EXPECT_EQ(freeCount, freeBefore);

    linkOff();
    placeFreeUnder(1, 5);
    EXPECT_EQ(journal[2].linked, 0);
}

TEST_F(TreeTest, AGroupFillingTheJournalIsDroppedWholeByTheNextEdit) {
    linkOn();
    for (uint32_t e = 2; e <= 26; e++) placeFreeUnder(1, e);
    const Table before = links();
    const uint32_t freeBefore = freeCount;

    placeFreeUnder(1, 27);

    ASSERT_EQ(journalTop, 1);
    EXPECT_EQ(journal[1].element, 27u);
    EXPECT_EQ(journal[1].linked, 1) << "it took linkPending, though it now begins the journal";
    for (uint16_t i = 2; i <= maxJournal; i++) {
        EXPECT_EQ(journal[i].action, eaNone) << "slot " << i;
        EXPECT_EQ(journal[i].element, 0u) << "slot " << i;
        EXPECT_EQ(journal[i].linked, 0) << "slot " << i;
    }

    undoLast();

    EXPECT_EQ(journalTop, 0);
    EXPECT_EQ(diff(before, links()), "") << "only element 27 goes back to the free ones";
    EXPECT_EQ(freeCount, freeBefore);
}

TEST_F(TreeTest, AfterUndoingAGroupTheNextEditJoinsTheGroupBelow) {
    const Table start = links();
    placeFreeUnder(1, 2);
    linkOn();
    placeFreeUnder(1, 3);
    placeFreeUnder(1, 4);

    undoLast();  // takes back 4 and 3
    ASSERT_EQ(journalTop, 1);
    EXPECT_EQ(linkMode, 1);
    EXPECT_EQ(linkPending, 1);

    placeFreeUnder(2, 5);
    EXPECT_EQ(journal[2].linked, 1);

    undoLast();  // takes back 5 and 2 together
    EXPECT_EQ(journalTop, 0);
    EXPECT_EQ(diff(start, links()), "");
    EXPECT_EQ(freeCount, 49u);
}

// How an entry leaves the journal in the tests below.
enum class Leave { purge, overflow };

TEST_F(TreeTest, AnEntryLeavingTheJournalFreesWhatItHoldsAside) {
    struct Case {
        const char* name;
        std::function<void()> edit;
        Leave leave;
        std::vector<uint32_t> freed;
    };
    const Case cases[] = {
        {"deletion purged", [] { deleteElement(3); }, Leave::purge, {3, 5, 6, 7}},
        {"deletion dropped", [] { deleteElement(3); }, Leave::overflow, {3, 5, 6, 7}},
        {"replacement purged",
         [] {
             elements[9].used = 1;
             replaceElement(3, 9);
         },
         Leave::purge,
         {3, 5, 6, 7}},
        {"replacement dropped",
         [] {
             elements[9].used = 1;
             replaceElement(6, 9);
         },
         Leave::overflow,
         {6, 7}},
        {"placement purged", [] { placeFreeUnder(2, 9); }, Leave::purge, {}},
        {"move dropped", [] { placeA(8, 3); }, Leave::overflow, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetTree();
        buildSample();  // 1(2 3(5 6(7)) 4) 8
        c.edit();
        const std::string kept = shape();
        uint32_t expectedFree = freeCount + static_cast<uint32_t>(c.freed.size());

        if (c.leave == Leave::purge) {
            purgeJournal();
            EXPECT_EQ(journalTop, 0);
        } else {
            // 24 edits fill the journal, the 25th pushes the first entry out.
            for (uint32_t e = 20; e < 45; e++) placeFreeUnder(4, e);
            expectedFree -= 25;
            EXPECT_EQ(journalTop, 25);
            EXPECT_EQ(journal[1].element, 20u);
        }

        EXPECT_EQ(freeCount, expectedFree);
        for (uint32_t e : c.freed) {
            EXPECT_TRUE(isCleared(e)) << "element " << e;
            EXPECT_EQ(elements[e].x | elements[e].y | elements[e].marked, 0) << "element " << e;
        }
        if (c.leave == Leave::purge) {
            EXPECT_EQ(shape(), kept);
        }
    }
}

TEST_F(TreeTest, ReleaseEntryFreesOnlyForReplacementAndDeletion) {
    const uint8_t actions[] = {eaInsA, eaInsB, eaInsCA, eaInsCB, eaRepl, eaDel};
    for (uint8_t action : actions) {
        SCOPED_TRACE(int(action));
        resetTree();
        buildSample();
        uint8_t relation;
        uint32_t ref;
        detachElement(3, relation, ref);  // 3 set aside with 5, 6, 7
        pushEntry(TJournalEntry{action, 3, ref, relation, 0});
        const Table before = links();
        const uint32_t freeBefore = freeCount;
        const TJournalEntry entry = journal[1];

        releaseEntry(1);

        const bool holdsAside = action == eaRepl || action == eaDel;
        EXPECT_EQ(freeCount, freeBefore + (holdsAside ? 4 : 0));
        if (!holdsAside) {
            EXPECT_EQ(diff(before, links()), "");
        }
        for (uint32_t e : {3u, 5u, 6u, 7u}) EXPECT_EQ(isCleared(e), holdsAside) << e;
        EXPECT_EQ(shape(), "1(2 4) 8");
        EXPECT_EQ(journalTop, 1);
        EXPECT_EQ(journal[1].action, entry.action);
        EXPECT_EQ(journal[1].element, entry.element);
    }
}

TEST_F(TreeTest, PurgeOfAnEmptyJournalOnlyEmptiesTheSlots) {
    buildSample();
    for (uint16_t i = 1; i <= maxJournal; i++) journal[i] = TJournalEntry{eaDel, 3, 4, 3, 1};
    linkOn();
    pushEntry(TJournalEntry{eaInsA, 0, 0, 0, 0});  // linkPending becomes 1
    journalTop = 0;
    const Table before = links();
    const uint32_t freeBefore = freeCount;

    purgeJournal();

    EXPECT_EQ(journalTop, 0);
    for (uint16_t i = 1; i <= maxJournal; i++) {
        EXPECT_EQ(journal[i].action, eaNone) << "slot " << i;
        EXPECT_EQ(journal[i].element, 0u) << "slot " << i;
        EXPECT_EQ(journal[i].linked, 0) << "slot " << i;
    }
    EXPECT_EQ(diff(before, links()), "");
    EXPECT_EQ(freeCount, freeBefore);
    EXPECT_EQ(linkMode, 1);
    EXPECT_EQ(linkPending, 1);
}

TEST_F(TreeTest, DropAndUndoOnAnEmptyJournalChangeNothing) {
    buildSample();
    const Table before = links();
    dropOldest();
    undoLast();
    EXPECT_EQ(journalTop, 0);
    EXPECT_EQ(diff(before, links()), "");
}

TEST_F(TreeTest, LinkFlagsDecideEachPushedEntrysGroup) {
    // The caller's linked field is ignored: each entry takes linkPending.
    const TJournalEntry entry{eaInsA, 0, 0, 0, 1};
    pushEntry(entry);
    EXPECT_EQ(journal[1].linked, 0);

    linkOn();
    EXPECT_EQ(linkMode, 1);
    EXPECT_EQ(linkPending, 0);
    pushEntry(entry);
    EXPECT_EQ(journal[2].linked, 0) << "the first entry after linkOn begins a group";
    EXPECT_EQ(linkPending, 1);
    pushEntry(entry);
    EXPECT_EQ(journal[3].linked, 1);

    linkOff();
    EXPECT_EQ(linkMode, 0);
    EXPECT_EQ(linkPending, 0);
    pushEntry(entry);
    EXPECT_EQ(journal[4].linked, 0);
    EXPECT_EQ(linkPending, 0);
}

}  // namespace
}  // namespace tree_test
