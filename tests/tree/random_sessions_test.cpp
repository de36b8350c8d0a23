// Seeded random sessions: edits that the window's gestures allow, undos, purges,
// link toggles and journal overflows, with the store's invariants checked after every
// step and every undo compared with the table as it was before the edit it takes back.
#include <bitset>
#include <random>
#include <sstream>
#include <vector>

#include "tree_fixture.h"

namespace tree_test {
namespace {

constexpr unsigned seed = 20240611;
constexpr int sessionCount = 300;
constexpr uint32_t freeRows = 23;  // the free column shows the first 23 free elements

using ElementSet = std::bitset<maxElement + 1>;

// One journal entry as the test expects it, with the table from before its edit.
struct Expected {
  uint8_t action;
  uint32_t element;
  uint8_t linked;
  Table before;
  ElementSet freedSince;  // set-aside elements freed by overflows since `before`
};

// The elements the walk from element 1 enters, element 1 first; fills `problem`
// instead if the walk does not end or enters an element twice.
std::vector<uint32_t> walkTree(std::string& problem) {
  std::vector<uint32_t> tree{1};
  ElementSet seen;
  seen[1] = true;
  uint32_t e = 1;
  TScanMove move = smChild;
  for (uint32_t steps = 0;; steps++) {
    if (steps > 4 * maxElement) {
      problem = "the walk from element 1 does not end";
      return tree;
    }
    move = scanStep(e, move);
    if (move == smNone) return tree;
    if (move == smChild || move == smNext) {
      if (seen[e]) {
        problem = "the walk enters element " + std::to_string(e) + " twice";
        return tree;
      }
      seen[e] = true;
      tree.push_back(e);
    }
  }
}

// Marks e and everything below it, following child and next links.
void markSubtree(uint32_t e, ElementSet& set) {
  set[e] = true;
  for (uint32_t c = elements[e].child, guard = 0; c != 0 && guard <= maxElement;
       c = elements[c].next, guard++) {
    if (!set[c]) markSubtree(c, set);
  }
}

// The store's invariants; "" when they hold. `tree` gets the walk's elements.
std::string checkStore(std::vector<uint32_t>& tree) {
  std::string problem;
  tree = walkTree(problem);
  if (!problem.empty()) return problem;
  std::ostringstream out;
  ElementSet owned;
  for (uint32_t e : tree) {
    owned[e] = true;
    if (elements[e].used != 1) out << "element " << e << " is in the tree but free; ";
    if (linkStatus(e) != 1) out << "element " << e << " in the tree has link status " << int(linkStatus(e)) << "; ";
  }
  uint32_t free = 0;
  for (uint32_t e = 1; e <= maxElement; e++) {
    if (elements[e].used != 0) continue;
    free++;
    if (!isCleared(e)) out << "free element " << e << " has links; ";
  }
  if (freeCount != free) out << "freeCount " << freeCount << " but " << free << " free; ";
  if (journalTop > maxJournal) out << "journalTop " << journalTop << "; ";
  // Every element in use is in the tree or held aside by a journal entry.
  for (uint16_t i = 1; i <= journalTop && i <= maxJournal; i++) {
    if (journal[i].action == eaRepl || journal[i].action == eaDel) markSubtree(journal[i].element, owned);
  }
  for (uint32_t e = 1; e <= maxElement; e++) {
    if (elements[e].used == 1 && !owned[e]) out << "element " << e << " is in use but held by nothing; ";
  }
  return out.str();
}

// The journal against what the test expects, entry by entry; "" when they agree.
std::string checkJournal(const std::vector<Expected>& expected) {
  std::ostringstream out;
  if (journalTop != expected.size()) {
    out << "journalTop " << journalTop << ", expected " << expected.size();
    return out.str();
  }
  for (uint16_t i = 1; i <= journalTop; i++) {
    const Expected& x = expected[i - 1];
    const TJournalEntry& j = journal[i];
    if (j.action != x.action || j.element != x.element || j.linked != x.linked) {
      out << "slot " << i << " holds " << int(j.action) << '/' << j.element << '/' << int(j.linked)
          << ", expected " << int(x.action) << '/' << x.element << '/' << int(x.linked) << "; ";
    }
  }
  return out.str();
}

// The table after an undo against the one from before the edit; records freed by an
// overflow since then may be free and cleared instead. "" when they agree.
std::string checkUndone(const Expected& x) {
  std::ostringstream out;
  const Table now = links();
  for (uint32_t e = 1; e <= maxElement; e++) {
    if (now[e] == x.before[e]) continue;
    if (x.freedSince[e] && isCleared(e)) continue;
    Table one{};
    one[e] = x.before[e];
    Table other{};
    other[e] = now[e];
    out << diff(one, other);
  }
  return out.str();
}

class Session {
 public:
  explicit Session(std::mt19937& rng) : rng_(rng) {}

  // Plays `steps` random steps from the window's start state; "" if all went well.
  std::string play(int steps) {
    resetTree();
    std::string problem = checkStore(tree_);
    for (int step = 0; step < steps && problem.empty(); step++) {
      const int roll = pick(100);
      if (roll < 66) {
        edit();
      } else if (roll < 82) {
        problem = undo();
      } else if (roll < 84) {
        purgeJournal();
        expected_.clear();
        log_ << "purge; ";
        purges++;
      } else {
        toggleLink();
      }
      if (problem.empty()) problem = checkStore(tree_);
      if (problem.empty()) problem = checkJournal(expected_);
    }
    if (!problem.empty()) problem += "\nsteps: " + log_.str();
    return problem;
  }

  int overflows = 0, groupUndos = 0, undosAfterOverflow = 0, purges = 0;

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  uint32_t pickFrom(const std::vector<uint32_t>& v) { return v[size_t(pick(int(v.size())))]; }

  // The free elements the picture shows.
  std::vector<uint32_t> shownFree() const {
    std::vector<uint32_t> free;
    for (uint32_t e = 1; e <= maxElement && free.size() < freeRows; e++) {
      if (elements[e].used == 0) free.push_back(e);
    }
    return free;
  }

  void toggleLink() {
    if (linkMode == 0) {
      linkOn();
      modelMode_ = 1;
      log_ << "linkOn; ";
    } else {
      linkOff();
      modelMode_ = 0;
      log_ << "linkOff; ";
    }
    modelPending_ = 0;
  }

  // One edit with operands that the gestures would accept; nothing if none are found.
  void edit() {
    const int kind = pick(6);
    const std::vector<uint32_t> free = shownFree();
    std::vector<uint32_t> tree = tree_;  // in use and on the picture
    std::vector<uint32_t> belowOne(tree.begin() + 1, tree.end());
    uint32_t target = 0, source = 0;

    if (kind < 4) {  // placeA, placeB, placeChildA, placeChildB
      std::vector<uint32_t> places = tree;
      places.insert(places.end(), free.begin(), free.end());
      for (int attempt = 0; attempt < 20 && target == 0; attempt++) {
        const uint32_t s = pickFrom(places), t = pickFrom(tree);
        if (s == 1 || t == s || (kind == 1 && t == 1) || inSubtree(t, s)) continue;
        target = t;
        source = s;
      }
      if (target == 0) return;
    } else if (kind == 4) {  // replace: a free element onto an element other than 1
      if (free.empty() || belowOne.empty()) return;
      source = pickFrom(free);
      target = pickFrom(belowOne);
    } else {  // delete
      if (belowOne.empty()) return;
      target = pickFrom(belowOne);
    }

    Expected x{};
    x.before = links();
    if (source != 0) elements[source].used = 1;  // as the gesture does
    const Table beforeCall = links();

    static const char* const names[] = {"placeA", "placeB", "placeChildA", "placeChildB",
                                        "replace", "delete"};
    log_ << names[kind] << '(' << target << (source ? ", " + std::to_string(source) : "") << "); ";
    switch (kind) {
      case 0: placeA(target, source); break;
      case 1: placeB(target, source); break;
      case 2: placeChildA(target, source); break;
      case 3: placeChildB(target, source); break;
      case 4: replaceElement(target, source); break;
      default: deleteElement(target); break;
    }
    if (kind >= 4) {  // the gesture takes the set-aside element off the picture
      elements[target].x = 0;
      elements[target].y = 0;
    }

    static const uint8_t actions[] = {eaInsA, eaInsB, eaInsCB, eaInsCA, eaRepl, eaDel};
    x.action = actions[kind];
    x.element = kind < 4 ? source : target;
    x.linked = modelPending_;
    modelPending_ = modelMode_;

    // A full journal drops its oldest group first.
    if (expected_.size() == maxJournal) {
      overflows++;
      expected_.erase(expected_.begin());
      while (!expected_.empty() && expected_.front().linked == 1) expected_.erase(expected_.begin());
    }
    // The edits free nothing themselves: whatever went free was freed by the drop.
    ElementSet freed;
    const Table now = links();
    for (uint32_t e = 1; e <= maxElement; e++) freed[e] = beforeCall[e].used == 1 && now[e].used == 0;
    if (freed.any()) {
      for (Expected& older : expected_) older.freedSince |= freed;
      x.freedSince |= freed;
      log_ << "(dropped, freed " << freed.count() << ") ";
    }
    expected_.push_back(x);
  }

  // undoLast when the journal has entries, as the undo button calls it.
  std::string undo() {
    if (journalTop == 0) return "";
    size_t taken = 0;
    Expected oldest;
    do {
      oldest = expected_.back();
      expected_.pop_back();
      taken++;
    } while (oldest.linked == 1 && !expected_.empty());
    if (taken > 1) groupUndos++;
    if (oldest.freedSince.any()) undosAfterOverflow++;
    log_ << "undo " << taken << "; ";

    undoLast();

    const std::string problem = checkUndone(oldest);
    return problem.empty() ? "" : "undo did not restore the table:\n" + problem;
  }

  std::mt19937& rng_;
  std::vector<uint32_t> tree_;
  std::vector<Expected> expected_;
  uint8_t modelMode_ = 0, modelPending_ = 0;
  std::ostringstream log_;
};

TEST(RandomSessions, GestureLegalEditsKeepTheStoreSoundAndUndoExactly) {
  std::mt19937 rng(seed);
  int overflows = 0, groupUndos = 0, undosAfterOverflow = 0, purges = 0;
  for (int s = 0; s < sessionCount; s++) {
    Session session(rng);
    const int steps = std::uniform_int_distribution<int>(20, 160)(rng);
    const std::string problem = session.play(steps);
    ASSERT_EQ(problem, "") << "session " << s;
    overflows += session.overflows;
    groupUndos += session.groupUndos;
    undosAfterOverflow += session.undosAfterOverflow;
    purges += session.purges;
  }
  // The sessions must have reached the paths they are meant to exercise.
  EXPECT_GT(overflows, 0);
  EXPECT_GT(groupUndos, 0);
  EXPECT_GT(undosAfterOverflow, 0);
  EXPECT_GT(purges, 0);
}

}  // namespace
}  // namespace tree_test
