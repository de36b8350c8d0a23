#include "tests/support/checked_store.h"

namespace store_support {

using namespace tree_unit;

std::string CheckedStore::reset() {
  if (keepLog_) log_ << "init; ";
  resetStore();
  expected_.clear();
  modelMode_ = 0;
  modelPending_ = 0;
  return check();
}

std::string CheckedStore::edit(Edit kind, uint32_t target, uint32_t source) {
  if (keepLog_) {
    log_ << editName(kind) << '(';
    if (kind != edDelete) log_ << target << ", ";
    log_ << source << ')';
  }
  const Refusal refusal = checkEdit(kind, target, source);
  if (refusal != rfNone) {
    if (keepLog_) log_ << " refused: " << refusalName(refusal) << "; ";
    refusals++;
    refusedAs[refusal]++;
    const StoreImage before = StoreImage::take();
    layOut();  // the release redraws the picture all the same
    const std::string changed = diffImages(before, StoreImage::take());
    if (!changed.empty()) return "a refused edit changed the store:\n" + changed;
    return check();
  }
  if (keepLog_) log_ << "; ";
  edits++;

  Expected x{};
  x.before = linkTable();
  applyEdit(kind, target, source);
  layOut();

  x.action = editAction(kind);
  x.element = kind == edReplace ? target : source;
  x.linked = modelPending_;
  modelPending_ = modelMode_;

  // A full journal drops its oldest group first.
  if (expected_.size() == maxJournal) {
    overflows++;
    expected_.erase(expected_.begin());
    while (!expected_.empty() && expected_.front().linked == 1) expected_.erase(expected_.begin());
  }
  // The edits free nothing themselves (the source goes into use and nothing else
  // changes its used flag): whatever went free was freed by the drop.
  ElementSet freed;
  const LinkTable now = linkTable();
  for (uint32_t e = 1; e <= maxElement; e++) freed[e] = x.before[e].used == 1 && now[e].used == 0;
  if (freed.any()) {
    for (Expected& older : expected_) older.freedSince |= freed;
    x.freedSince |= freed;
    if (keepLog_) log_ << "(dropped, freed " << freed.count() << ") ";
  }
  expected_.push_back(x);
  return check();
}

std::string CheckedStore::undo() {
  if (journalTop == 0) {
    if (keepLog_) log_ << "undo on an empty journal; ";
    if (!expected_.empty()) return "the journal is empty but should hold " + std::to_string(expected_.size());
    layOut();
    return check();
  }
  if (expected_.empty()) return "the journal holds " + std::to_string(journalTop) + " entries but should be empty";
  size_t taken = 0;
  Expected oldest;
  do {
    oldest = expected_.back();
    expected_.pop_back();
    taken++;
  } while (oldest.linked == 1 && !expected_.empty());
  undos++;
  if (taken > 1) groupUndos++;
  if (oldest.freedSince.any()) undosAfterOverflow++;
  if (keepLog_) log_ << "undo " << taken << "; ";

  undoLast();

  const std::string problem = checkUndone(oldest);
  if (!problem.empty()) return "undo did not restore the table:\n" + problem;
  layOut();
  return check();
}

std::string CheckedStore::purge() {
  if (keepLog_) log_ << "purge; ";
  purges++;
  purgeJournal();
  expected_.clear();
  // The purge button does not redraw the tree: freed elements stay off the picture
  // until the next redraw.
  return check();
}

std::string CheckedStore::link(bool on) {
  if (keepLog_) log_ << (on ? "linkOn; " : "linkOff; ");
  if (on) linkOn();
  else linkOff();
  modelMode_ = on ? 1 : 0;
  modelPending_ = 0;
  return check();
}

std::string CheckedStore::check() {
  std::string problem = checkStore(tree_);
  if (problem.empty()) problem = checkJournal();
  return problem;
}

// The journal against the model, entry by entry.
std::string CheckedStore::checkJournal() const {
  std::ostringstream out;
  if (journalTop != expected_.size()) {
    out << "journalTop " << journalTop << ", expected " << expected_.size();
    return out.str();
  }
  if (linkMode != modelMode_ || linkPending != modelPending_) {
    out << "link flags " << int(linkMode) << '/' << int(linkPending) << ", expected " << int(modelMode_) << '/'
        << int(modelPending_);
    return out.str();
  }
  for (uint16_t i = 1; i <= journalTop; i++) {
    const Expected& x = expected_[i - 1];
    const TJournalEntry& j = journal[i];
    if (j.action != x.action || j.element != x.element || j.linked != x.linked) {
      out << "slot " << i << " holds " << int(j.action) << '/' << j.element << '/' << int(j.linked) << ", expected "
          << int(x.action) << '/' << x.element << '/' << int(x.linked) << "; ";
    }
  }
  return out.str();
}

// The table after an undo against the one from before the edit; records freed by an
// overflow since then may be free and cleared instead.
std::string CheckedStore::checkUndone(const Expected& x) {
  const LinkTable now = linkTable();
  std::array<bool, maxElement + 1> freedAndCleared{};
  for (uint32_t e = 1; e <= maxElement; e++) {
    freedAndCleared[e] = x.freedSince[e] && now[e] == Links{};
  }
  return diffLinks(x.before, now, &freedAndCleared);
}

}  // namespace store_support
