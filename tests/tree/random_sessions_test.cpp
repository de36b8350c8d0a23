// Seeded random sessions: edits that the window's gestures allow, some that they
// refuse, undos, purges, link toggles and journal overflows, with the store's
// invariants checked after every step and every undo compared with the table as it
// was before the edit it takes back.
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
      if (roll < 66) problem = legalEdit();
      else if (roll < 82) problem = store.undo();
      else if (roll < 84) problem = store.purge();
      else if (roll < 92) problem = store.link(tree_unit::linkMode == 0);
      else problem = anyEdit();
    }
    if (!problem.empty()) problem += "\nsteps: " + store.log();
    return problem;
  }

  CheckedStore store;

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  uint32_t pickFrom(const std::vector<uint32_t>& v) { return v[size_t(pick(int(v.size())))]; }

  // One edit with operands that the gestures accept; nothing if there are none.
  std::string legalEdit() {
    const Edit kind = static_cast<Edit>(pick(editKinds));
    const std::vector<uint32_t> sources = legalSources(kind);
    if (sources.empty()) return "";
    const uint32_t source = pickFrom(sources);
    if (kind == edDelete) return store.edit(kind, 0, source);
    const std::vector<uint32_t> targets = legalTargets(kind, source);
    if (targets.empty()) return "";
    return store.edit(kind, pickFrom(targets), source);
  }

  // An edit between any two numbers (0: nothing under the mouse), as a careless
  // hand would try it: the gestures' checks decide, and a refusal changes nothing.
  // The source is one with a place half the time, so that the drops get tested.
  std::string anyEdit() {
    const Edit kind = static_cast<Edit>(pick(editKinds));
    const std::vector<uint32_t> tree = store.tree();
    const uint32_t source = pick(2) == 0 ? uint32_t(pick(maxElement + 1)) : pickFrom(tree);
    const uint32_t target = pick(2) == 0 ? uint32_t(pick(maxElement + 1)) : pickFrom(tree);
    return store.edit(kind, target, source);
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
    ownSubtree += session.store.refusedAs[rfOwnSubtree];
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
  applyEdit(edPlaceChildA, 1, 2);
  applyEdit(edPlaceChildA, 2, 3);
  applyEdit(edPlaceChildA, 1, 4);
  layOut();
  ASSERT_EQ(store_support::checkStore(), "");
}

const Damage damages[] = {
    {"freeCount one too high", [] { tree_unit::freeCount++; }, "freeCount 47 but 46 free"},
    {"a free record with a link", [] { tree_unit::elements[9].next = 4; }, "free element 9 has links"},
    {"an element of the tree left free", [] { tree_unit::elements[3].used = 0; tree_unit::freeCount++; },
     "element 3 is in the tree but free"},
    {"a parent that does not point back", [] { tree_unit::elements[3].parent = 4; },
     "element 3 in the tree has link status 2"},
    {"a journal count beyond its slots", [] { tree_unit::journalTop = tree_unit::maxJournal + 1; },
     "journalTop 26"},
    {"a child link back up the tree", [] { tree_unit::elements[3].child = 2; }, "enters element 2 twice"},
    {"a parent link onto itself", [] { tree_unit::elements[3].parent = 3; }, "does not end"},
    // What the placing edit does to a drop into the source's own subtree: 2 and 3 are
    // cut out of the tree into a cycle and held by nothing.
    {"a subtree lost in a cycle", [] { tree_unit::placeChildA(3, 2); }, "element 2 is in use but held by nothing"},
    // A deletion whose gesture leaves the places below the deleted element.
    {"a hidden element that keeps its place",
     [] {
       tree_unit::deleteElement(2);
       tree_unit::elements[2].x = tree_unit::elements[2].y = 0;
     },
     "element 3 is out of the tree but keeps its place"},
};

TEST(StoreChecks, SeeEveryKindOfDamage) {
  for (const Damage& d : damages) {
    buildSmallTree();
    d.breakIt();
    const std::string problem = store_support::checkStore();
    EXPECT_NE(problem.find(d.expected), std::string::npos) << d.what << ": " << problem;
  }
}

// A drop into the source's own subtree is refused and changes nothing; the same drop
// onto a neighbour outside it is taken.
TEST(StoreChecks, RefuseADropIntoTheSourcesOwnSubtree) {
  buildSmallTree();
  for (Edit kind : {edPlaceA, edPlaceB, edPlaceChildA, edPlaceChildB}) {
    EXPECT_EQ(checkEdit(kind, 3, 2), rfOwnSubtree) << editName(kind);
    EXPECT_EQ(checkEdit(kind, 4, 2), rfNone) << editName(kind);
  }
  CheckedStore store;
  ASSERT_EQ(store.reset(), "");
  ASSERT_EQ(store.edit(edPlaceChildA, 1, 2), "");
  ASSERT_EQ(store.edit(edPlaceChildA, 2, 3), "");
  const StoreImage before = StoreImage::take();
  EXPECT_EQ(store.edit(edPlaceChildB, 3, 2), "");
  EXPECT_EQ(diffImages(before, StoreImage::take()), "");
  EXPECT_EQ(store.refusedAs[rfOwnSubtree], 1);
}

}  // namespace
}  // namespace tree_test
