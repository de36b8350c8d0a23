#include "tests/support/store_invariants.h"

#include <bitset>
#include <sstream>

namespace store_support {

using namespace tree_unit;

namespace {

using ElementSet = std::bitset<maxElement + 1>;

constexpr uint16_t freeColumn = 8;
constexpr uint32_t freeRows = 23;

bool isElement(uint32_t e) { return e >= 1 && e <= maxElement; }

bool isCleared(uint32_t e) {
  const TElement& el = elements[e];
  return el.used == 0 && el.parent == 0 && el.child == 0 && el.next == 0 && el.previous == 0;
}

// Marks e and everything below it, following child and next links; each element is
// entered once, so broken links cannot make it loop.
void markSubtree(uint32_t e, ElementSet& set) {
  if (!isElement(e) || set[e]) return;
  set[e] = true;
  for (uint32_t c = elements[e].child; isElement(c) && !set[c]; c = elements[c].next) markSubtree(c, set);
}

}  // namespace

std::vector<uint32_t> walkTree(std::string& problem) {
  std::vector<uint32_t> tree{1};
  ElementSet seen;
  seen[1] = true;
  uint32_t e = 1;
  TScanMove move = smChild;
  // A walk over a sound tree takes at most two steps per element (into it, out of
  // it) and one more at the end.
  for (uint32_t steps = 0;; steps++) {
    if (steps > 4 * maxElement) {
      problem = "the walk from element 1 does not end";
      return tree;
    }
    move = scanStep(e, move);
    if (move == smNone) return tree;
    if (!isElement(e)) {
      problem = "the walk reaches element number " + std::to_string(e);
      return tree;
    }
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

std::string checkStore(std::vector<uint32_t>& tree) {
  std::string problem;
  tree = walkTree(problem);
  if (!problem.empty()) return problem;
  std::ostringstream out;
  ElementSet inTree, owned;
  for (uint32_t e : tree) {
    inTree[e] = true;
    if (elements[e].used != 1) out << "element " << e << " is in the tree but free; ";
    const uint8_t status = linkStatus(e);
    if (status != 1) out << "element " << e << " in the tree has link status " << int(status) << "; ";
  }
  uint32_t free = 0;
  for (uint32_t e = 1; e <= maxElement; e++) {
    if (elements[e].used != 0) continue;
    free++;
    if (!isCleared(e)) out << "free element " << e << " has links; ";
  }
  if (freeCount != free) out << "freeCount " << freeCount << " but " << free << " free; ";
  if (journalTop > maxJournal) {
    out << "journalTop " << journalTop << "; ";
    return out.str();
  }
  owned = inTree;
  for (uint16_t i = 1; i <= journalTop; i++) {
    if (journal[i].action == eaRepl || journal[i].action == eaDel) markSubtree(journal[i].element, owned);
  }
  for (uint32_t e = 1; e <= maxElement; e++) {
    const TElement& el = elements[e];
    if (el.used == 1 && !owned[e]) out << "element " << e << " is in use but held by nothing; ";
    if (el.used != 0 && el.used != 1) out << "element " << e << " has used " << int(el.used) << "; ";
    if (el.used == 1 && !inTree[e] && el.x != 0 && el.y != 0)
      out << "element " << e << " is out of the tree but keeps its place " << el.x << ',' << el.y << "; ";
  }
  return out.str();
}

std::string checkStore() {
  std::vector<uint32_t> tree;
  return checkStore(tree);
}

void startState() {
  initTree();
  elements[1].used = 1;
  elements[1].marked = 1;
  elements[1].x = 1;
  elements[1].y = 1;
  freeCount -= 1;
}

void resetStore() {
  startState();
  layOut();
}

void layOut() {
  uint32_t e = 1;
  uint16_t column = 1, row = 1;
  TScanMove move = smChild;
  for (uint32_t steps = 0; steps <= 4 * maxElement; steps++) {
    move = scanStep(e, move);
    if (move == smNone || !isElement(e)) break;
    if (move == smParent) --column;
    else if (move == smChild) ++column;
    else if (move == smNext) ++row;
    if (move == smChild || move == smNext) {
      elements[e].x = column;
      elements[e].y = row;
    }
  }
  uint32_t freeRow = 1;
  for (uint32_t n = 1; n <= maxElement; n++) {
    if (elements[n].used != 0) continue;
    const bool shown = freeRow <= freeRows;
    elements[n].x = shown ? freeColumn : 0;
    elements[n].y = shown ? static_cast<uint16_t>(freeRow) : 0;
    if (shown) freeRow++;
  }
}

bool hasPlace(uint32_t e) { return isElement(e) && elements[e].x != 0 && elements[e].y != 0; }

void clearPlaces(uint32_t root) {
  for (uint32_t n = 1; n <= maxElement; n++) {
    if (inSubtree(n, root)) {
      elements[n].x = 0;
      elements[n].y = 0;
    }
  }
}

const char* editName(Edit kind) {
  static const char* const names[editKinds] = {"placeA", "placeB", "placeChildA", "placeChildB",
                                               "replace", "delete"};
  return kind < editKinds ? names[int(kind)] : "?";
}

const char* refusalName(Refusal r) {
  switch (r) {
    case rfNone: return "taken";
    case rfSourceUnplaced: return "no element pressed";
    case rfRootSource: return "element 1 pressed";
    case rfSourceInUse: return "source not free";
    case rfSourceFree: return "free element pressed";
    case rfTargetUnplaced: return "no drop target";
    case rfTargetFree: return "drop onto a free element";
    case rfSameElement: return "drop onto itself";
    case rfOwnSubtree: return "drop into own subtree";
    case rfRootTarget: return "drop onto element 1";
  }
  return "?";
}

uint8_t editAction(Edit kind) {
  // The child placements record each other's codes, as the store defines them.
  static const uint8_t actions[editKinds] = {eaInsA, eaInsB, eaInsCB, eaInsCA, eaRepl, eaDel};
  return kind < editKinds ? actions[int(kind)] : uint8_t(eaNone);
}

Refusal checkSource(Edit kind, uint32_t s) {
  if (!hasPlace(s)) return rfSourceUnplaced;
  if (kind == edDelete) {
    if (elements[s].used != 1) return rfSourceFree;
    if (s == 1) return rfRootSource;
    return rfNone;
  }
  if (s == 1) return rfRootSource;
  if (kind == edReplace && elements[s].used != 0) return rfSourceInUse;
  return rfNone;
}

Refusal checkEdit(Edit kind, uint32_t target, uint32_t source) {
  const Refusal r = checkSource(kind, source);
  if (r != rfNone || kind == edDelete) return r;
  if (!hasPlace(target)) return rfTargetUnplaced;
  if (elements[target].used != 1) return rfTargetFree;
  if (target == source) return rfSameElement;
  if (kind != edReplace && inSubtree(target, source)) return rfOwnSubtree;
  if ((kind == edPlaceB || kind == edReplace) && target == 1) return rfRootTarget;
  return rfNone;
}

void applyEdit(Edit kind, uint32_t target, uint32_t source) {
  if (kind != edDelete) elements[source].used = 1;
  switch (kind) {
    case edPlaceA: placeA(target, source); break;
    case edPlaceB: placeB(target, source); break;
    case edPlaceChildA: placeChildA(target, source); break;
    case edPlaceChildB: placeChildB(target, source); break;
    case edReplace:
      replaceElement(target, source);
      clearPlaces(target);
      break;
    case edDelete:
      deleteElement(source);
      clearPlaces(source);
      break;
  }
}

std::vector<uint32_t> legalSources(Edit kind) {
  std::vector<uint32_t> out;
  for (uint32_t e = 1; e <= maxElement; e++) {
    if (checkSource(kind, e) == rfNone) out.push_back(e);
  }
  return out;
}

std::vector<uint32_t> legalTargets(Edit kind, uint32_t source) {
  std::vector<uint32_t> out;
  if (kind == edDelete) return out;
  for (uint32_t e = 1; e <= maxElement; e++) {
    if (checkEdit(kind, e, source) == rfNone) out.push_back(e);
  }
  return out;
}

LinkTable linkTable() {
  LinkTable t{};
  for (uint32_t e = 1; e <= maxElement; e++) {
    const TElement& el = elements[e];
    t[e] = Links{el.used, el.parent, el.child, el.next, el.previous};
  }
  return t;
}

std::string diffLinks(const LinkTable& before, const LinkTable& after, const std::array<bool, maxElement + 1>* ignore) {
  std::ostringstream out;
  for (uint32_t e = 1; e <= maxElement; e++) {
    const Links& a = before[e];
    const Links& b = after[e];
    if (a == b || (ignore != nullptr && (*ignore)[e])) continue;
    out << "element " << e << ": used/parent/child/next/previous " << int(a.used) << '/' << a.parent << '/'
        << a.child << '/' << a.next << '/' << a.previous << " -> " << int(b.used) << '/' << b.parent << '/'
        << b.child << '/' << b.next << '/' << b.previous << '\n';
  }
  return out.str();
}

StoreImage StoreImage::take() {
  StoreImage s{};
  s.links = linkTable();
  for (uint32_t e = 1; e <= maxElement; e++) s.marked[e] = elements[e].marked;
  s.freeCount = tree_unit::freeCount;
  for (uint16_t i = 1; i <= maxJournal; i++) s.journal[i] = tree_unit::journal[i];
  s.journalTop = tree_unit::journalTop;
  s.linkMode = tree_unit::linkMode;
  s.linkPending = tree_unit::linkPending;
  return s;
}

std::string diffImages(const StoreImage& before, const StoreImage& after) {
  std::ostringstream out;
  out << diffLinks(before.links, after.links);
  for (uint32_t e = 1; e <= maxElement; e++) {
    if (before.marked[e] != after.marked[e])
      out << "element " << e << ": marked " << int(before.marked[e]) << " -> " << int(after.marked[e]) << '\n';
  }
  if (before.freeCount != after.freeCount) out << "freeCount " << before.freeCount << " -> " << after.freeCount << '\n';
  if (before.journalTop != after.journalTop)
    out << "journalTop " << before.journalTop << " -> " << after.journalTop << '\n';
  for (uint16_t i = 1; i <= maxJournal; i++) {
    const TJournalEntry& a = before.journal[i];
    const TJournalEntry& b = after.journal[i];
    if (a.action != b.action || a.element != b.element || a.ref != b.ref || a.relation != b.relation ||
        a.linked != b.linked)
      out << "journal slot " << i << " changed\n";
  }
  if (before.linkMode != after.linkMode || before.linkPending != after.linkPending)
    out << "link flags " << int(before.linkMode) << '/' << int(before.linkPending) << " -> "
        << int(after.linkMode) << '/' << int(after.linkPending) << '\n';
  return out.str();
}

}  // namespace store_support
