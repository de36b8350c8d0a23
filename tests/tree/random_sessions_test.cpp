// Seeded random sessions through the window's rules: edits that the gestures allow,
// some that they refuse, marks, scans, undos, purges, link toggles and journal
// overflows, with the store's invariants and the picture's layout checked after
// every step and every undo compared with the table as it was before the edit it
// takes back.
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/checked_store.h"

namespace tree_test {
namespace {

using namespace store_support;

constexpr unsigned seed = 20240611;
constexpr int sessionCount = 300;

class Session {
public:
    explicit Session(std::mt19937& rng) : rng_(rng) {}

    // Plays `steps` random steps from the window's start state; "" if all went well.
    std::string play(int steps) {
        std::string problem = store.reset();
        for (int step = 0; step < steps && problem.empty(); step++) {
            const int roll = pick(100);
            if (roll < 62)
                problem = legalEdit();
            else if (roll < 78)
                problem = store.undo();
            else if (roll < 80)
                problem = store.purge();
            else if (roll < 88)
                problem = store.link(tree_unit::linkMode == 0);
            else if (roll < 90)
                problem = store.mark(underCentre(uint32_t(pick(maxElement + 1))));
            else if (roll < 92)
                problem = store.scan();
            else
                problem = anyEdit();
        }
        if (!problem.empty()) problem += "\nsteps: " + store.log();
        return problem;
    }

    CheckedStore store;

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    uint32_t pickFrom(const std::vector<uint32_t>& v) { return v[size_t(pick(int(v.size())))]; }

    // One edit with operands that the gestures accept; nothing if there are none.
    TEditMode anyEditMode() { return pickMode(editModes()); }
    TEditMode pickMode(const std::vector<TEditMode>& v) { return v[size_t(pick(int(v.size())))]; }

    std::string legalEdit() {
        const TEditMode mode = anyEditMode();
        const std::vector<uint32_t> sources = legalSources(mode);
        if (sources.empty()) return "";
        const uint32_t source = pickFrom(sources);
        if (!rules::modeRow(mode).drags) return store.edit(mode, 0, source);
        const std::vector<uint32_t> targets = legalTargets(mode, source);
        if (targets.empty()) return "";
        return store.edit(mode, pickFrom(targets), source);
    }

    // An edit between the boxes of any two numbers (0: nothing under the mouse), as
    // a careless hand would try it: the hit test finds what stands there, the rules'
    // checks decide, and a refusal changes nothing. The source is an element of the
    // tree half the time, so that the drops get tested.
    std::string anyEdit() {
        const TEditMode mode = anyEditMode();
        const std::vector<uint32_t> tree = store.tree();
        const uint32_t source = pick(2) == 0 ? uint32_t(pick(maxElement + 1)) : pickFrom(tree);
        const uint32_t target = pick(2) == 0 ? uint32_t(pick(maxElement + 1)) : pickFrom(tree);
        return store.edit(mode, underCentre(target), underCentre(source));
    }

    std::mt19937& rng_;
};

TEST(RandomSessions, GestureLegalEditsKeepTheStoreSoundAndUndoExactly) {
    std::mt19937 rng(seed);
    int overflows = 0, groupUndos = 0, undosAfterOverflow = 0, purges = 0, ownSubtree = 0;
    for (int s = 0; s < sessionCount; s++) {
        Session session(rng);
        const int steps = std::uniform_int_distribution<int>(20, 160)(rng);
        const std::string problem = session.play(steps);
        ASSERT_EQ(problem, "") << "session " << s;
        overflows += session.store.overflows;
        groupUndos += session.store.groupUndos;
        undosAfterOverflow += session.store.undosAfterOverflow;
        purges += session.store.purges;
        ownSubtree += session.store.refusedAs[rules::rfOwnSubtree];
    }
    // The sessions must have reached the paths they are meant to exercise.
    EXPECT_GT(overflows, 0);
    EXPECT_GT(groupUndos, 0);
    EXPECT_GT(undosAfterOverflow, 0);
    EXPECT_GT(purges, 0);
    EXPECT_GT(ownSubtree, 0);
}

// The checks must see each kind of damage that a faulty edit or gesture could do.
// Each case starts from 1(2(3) 4), with 3 as the child of 2, and breaks one thing.
struct Damage {
    const char* what;
    void (*breakIt)();
    const char* expected;  // a piece of the description checkStore gives
};

void buildSmallTree() {
    resetStore();
    ASSERT_EQ(store_support::checkStore(), "");
    ASSERT_EQ(rules::drop(emPlaceChildA, 2, 1), rules::rfNone);
    ASSERT_EQ(rules::drop(emPlaceChildA, 3, 2), rules::rfNone);
    ASSERT_EQ(rules::drop(emPlaceChildA, 4, 1), rules::rfNone);
    rules::layOutPicture();
    ASSERT_EQ(store_support::checkStore(), "");
}

const Damage damages[] = {
    {"freeCount one too high", [] { tree_unit::freeCount++; }, "the free count is 47, but 46 elements are free"},
    {"a free record with a link", [] { tree_unit::elements[9].next = 4; }, "element 9 is free, but has links"},
    {"an element of the tree left free",
     [] {
         tree_unit::elements[3].used = 0;
         tree_unit::freeCount++;
     },
     "element 3 is in the tree, but marked free"},
    {"a parent that does not point back", [] { tree_unit::elements[3].parent = 4; },
     "element 3 hangs below element 2, but names parent 4"},
    {"a journal count beyond its slots", [] { tree_unit::journalTop = tree_unit::maxJournal + 1; },
     "the journal has 26 entries"},
    {"a child link back up the tree", [] { tree_unit::elements[3].child = 2; },
     "element 2 is reached a second time, from element 3"},
    {"a parent link onto itself", [] { tree_unit::elements[3].parent = 3; },
     "element 3 hangs below element 2, but names parent 3"},
    // What the placing edit does to a drop into the source's own subtree: 2 and 3 are
    // cut out of the tree into a cycle and held by nothing.
    {"a subtree lost in a cycle", [] { tree_unit::placeChildA(3, 2); },
     "element 2 is in use, but neither in the tree nor held aside"},
    // A deletion whose gesture leaves the places below the deleted element.
    {"a hidden element that keeps its place",
     [] {
         tree_unit::deleteElement(2);
         tree_unit::elements[2].x = tree_unit::elements[2].y = 0;
     },
     "element 3 is out of the tree, but keeps a place"},
};

TEST(StoreChecks, SeeEveryKindOfDamage) {
    for (const Damage& d : damages) {
        buildSmallTree();
        d.breakIt();
        const std::string problem = store_support::checkStore();
        EXPECT_NE(problem.find(d.expected), std::string::npos) << d.what << ": " << problem;
    }
}

// The layout check must see a picture that does not show what it should. Each case
// starts from the laid-out 1(2(3) 4) and moves one box.
struct LayoutDamage {
    const char* what;
    void (*breakIt)();
    const char* expected;
};

// The free elements by number: 5 to 50, of which 5 to 27 fill the column.
const LayoutDamage layoutDamages[] = {
    {"the free column a row short", [] { tree_unit::elements[27].x = tree_unit::elements[27].y = 0; },
     "free element 27 has no place, but row 23 of the free column fits"},
    {"the free column a row long",
     [] {
         tree_unit::elements[28].x = freeColumn;
         tree_unit::elements[28].y = freeRows + 1;
     },
     "free element 28 stands outside the picture"},
    {"a free box out of its column", [] { tree_unit::elements[6].x = freeColumn - 1; },
     "free element 6 stands in column 7"},
    {"a first child not beside its parent", [] { tree_unit::elements[3].y = 2; },
     "element 3 at 3,2 is not right of its parent"},
    {"a sibling not below the previous one", [] { tree_unit::elements[4].y = 1; },
     "element 4 at 2,1 is not below its previous sibling"},
    {"an element of the tree without a place", [] { tree_unit::elements[4].x = 0; },
     "element 4 of the tree has no place"},
};

TEST(StoreChecks, SeeAPictureThatIsNotLaidOutAsItMustBe) {
    buildSmallTree();
    std::vector<uint32_t> tree;
    ASSERT_EQ(checkStore(tree), "");
    ASSERT_EQ(checkLayout(tree), "");
    for (const LayoutDamage& d : layoutDamages) {
        buildSmallTree();
        d.breakIt();
        const std::string problem = checkLayout(tree);
        EXPECT_NE(problem.find(d.expected), std::string::npos) << d.what << ": " << problem;
    }
}

// A drop into the source's own subtree is refused and changes nothing; the same drop
// onto a neighbour outside it is taken.
TEST(StoreChecks, RefuseADropIntoTheSourcesOwnSubtree) {
    buildSmallTree();
    for (TEditMode mode : {emPlaceA, emPlaceB, emPlaceChildA, emPlaceChildB}) {
        EXPECT_EQ(rules::checkDrop(mode, 2, 3), rules::rfOwnSubtree) << modeTable[mode].caption;
        EXPECT_EQ(rules::checkDrop(mode, 2, 4), rules::rfNone) << modeTable[mode].caption;
    }
    CheckedStore store;
    ASSERT_EQ(store.reset(), "");
    ASSERT_EQ(store.edit(emPlaceChildA, 1, 2), "");
    ASSERT_EQ(store.edit(emPlaceChildA, 2, 3), "");
    const StoreImage before = StoreImage::take();
    EXPECT_EQ(store.edit(emPlaceChildB, 3, 2), "");
    EXPECT_EQ(diffImages(before, StoreImage::take()), "");
    EXPECT_EQ(store.refusedAs[rules::rfOwnSubtree], 1);
}

}  // namespace
}  // namespace tree_test
