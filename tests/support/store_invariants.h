// The tree store's invariants and the rules by which the window's gestures choose
// the operands of an edit, shared by the random sessions, the fuzz target and the
// soak test of the window. Standard library and the tree store only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tree/tree_unit.h"

namespace store_support {

using tree_unit::maxElement;

// ---------------------------------------------------------------------------------
// Invariants

// The elements the walk from element 1 enters (steps to a first child or a next
// sibling), element 1 first. If the walk does not end within a bound or enters an
// element twice, `problem` says so and the list stops there.
std::vector<uint32_t> walkTree(std::string& problem);

// Every invariant of the store, "" when all hold, else what is broken:
//   - the walk from element 1 ends, and every element it enters is in use with
//     link status 1;
//   - free records carry no links; freeCount is the number of free records;
//   - journalTop is at most 25;
//   - every element in use is in the tree or below an element that an entry of the
//     journal holds aside (a replacement's or a deletion's);
//   - no element keeps a place (x and y nonzero) unless it is in the tree or free:
//     what a delete or a replace sets aside, with its subtree, leaves the picture.
// `tree` gets the walk's elements.
std::string checkStore(std::vector<uint32_t>& tree);
std::string checkStore();

// ---------------------------------------------------------------------------------
// Places, as the tree picture gives them

// The window's reset: the store's reset, then element 1 in use and marked at
// column 1, row 1, with 49 free elements left.
void startState();

// The window's start state: startState, and the picture laid out.
void resetStore();

// Lays the picture out as the window's drawTree does: the walk from element 1 gives
// each element it enters its column and row, the first 23 free elements by number
// fill column 8, and every other free element loses its place. Elements the walk does
// not reach keep whatever place they have.
void layOut();

// Whether e is an element with a place, that is, one the hit test can find.
bool hasPlace(uint32_t e);

// Takes root and every element below it off the picture: what the delete and
// replace gestures do to the element they set aside.
void clearPlaces(uint32_t root);

// ---------------------------------------------------------------------------------
// Edits as the gestures make them

enum Edit : uint8_t { edPlaceA, edPlaceB, edPlaceChildA, edPlaceChildB, edReplace, edDelete };
constexpr int editKinds = 6;

// Why the gestures would not make an edit; rfNone: they would.
enum Refusal : uint8_t {
  rfNone,
  rfSourceUnplaced,  // nothing the hit test finds where the press was
  rfRootSource,      // element 1 pressed (in "delete": element 1 to delete)
  rfSourceInUse,     // "replace" takes only a free element
  rfSourceFree,      // "delete" of a free element does nothing
  rfTargetUnplaced,  // no element under the drag box's corner
  rfTargetFree,      // the drop target must be in use
  rfSameElement,     // dropped onto itself
  rfOwnSubtree,      // a place mode onto the source's own subtree
  rfRootTarget,      // "place-B" and "replace" not onto element 1
};

const char* editName(Edit kind);
const char* refusalName(Refusal r);

// The journal action an edit records.
uint8_t editAction(Edit kind);

// Whether the gestures accept element s as the one pressed to start the edit: the
// source of a drag, or the element to delete.
Refusal checkSource(Edit kind, uint32_t s);

// Whether the gestures make the edit: the press on source, then (except for
// "delete", which acts on source alone) the drop onto target.
Refusal checkEdit(Edit kind, uint32_t target, uint32_t source);

// The edit as the gesture makes it, for one that checkEdit accepts: the source put
// into use before a placing edit or a replacement, the edit, and the set-aside
// element of a replacement (the target) or a deletion (the source) with everything
// below it taken off the picture. The picture is not laid out again here.
void applyEdit(Edit kind, uint32_t target, uint32_t source);

// The elements checkSource accepts, and the targets checkEdit accepts for a source,
// by number.
std::vector<uint32_t> legalSources(Edit kind);
std::vector<uint32_t> legalTargets(Edit kind, uint32_t source);

// ---------------------------------------------------------------------------------
// Snapshots

// The links and used flag of one record.
struct Links {
  uint8_t used;
  uint32_t parent, child, next, previous;
  bool operator==(const Links&) const = default;
};

// All records' links and used flags; index 0 is unused.
using LinkTable = std::array<Links, maxElement + 1>;
LinkTable linkTable();

// One line per record in which the two tables differ ("" when they agree), records
// in `ignore` (indexed by element number) left out.
std::string diffLinks(const LinkTable& before, const LinkTable& after,
                      const std::array<bool, maxElement + 1>* ignore = nullptr);

// Everything the store holds, places aside: links, used and marked flags, the free
// count, the journal and the link flags. A refused gesture must leave all of it as
// it was.
struct StoreImage {
  LinkTable links;
  std::array<uint8_t, maxElement + 1> marked;
  uint32_t freeCount;
  std::array<tree_unit::TJournalEntry, tree_unit::maxJournal + 1> journal;
  uint16_t journalTop;
  uint8_t linkMode, linkPending;

  static StoreImage take();
};

// What differs between two images, "" when nothing does.
std::string diffImages(const StoreImage& before, const StoreImage& after);

}  // namespace store_support
