// Fuzz target over the tree store. The input is read as a sequence of steps of the
// window's controls: "init", the six edits, "undo", "purge" and the link button. The
// edits go through the gestures' own rules, so that an element without a place, a
// drop onto a free element or onto element 1 where that is refused, and a drop into
// the dragged element's own subtree are all refused and must change nothing. After
// every step the store's invariants and the journal are checked, and every undo must
// restore the table exactly; any failure aborts with a description of the steps.
//
// Each step begins with one byte; its value modulo 16 selects:
//    0        init
//    1 to 6   an edit (placeA, placeB, placeChildA, placeChildB, replace, delete),
//             followed by a source byte and, except for delete, a target byte
//    7 to 9   undo
//    10       purge
//    11, 12   link on, link off
//    13 to 15 an edit the gestures accept: a kind byte (modulo 6), then a byte that
//             picks the source among the acceptable ones and, except for delete, one
//             that picks the target
// A source or target byte below 0xC0 picks among the elements with a place (what the
// hit test can find), by number; 0xC0 and above name element (byte - 0xC0) directly,
// numbers above 50 meaning no element. A missing byte reads as 0.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/checked_store.h"

using namespace store_support;

namespace {

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool more() const { return at_ < size_; }
  uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

std::vector<uint32_t> placedElements() {
  std::vector<uint32_t> placed;
  for (uint32_t e = 1; e <= maxElement; e++) {
    if (hasPlace(e)) placed.push_back(e);
  }
  return placed;
}

uint32_t elementFrom(uint8_t b) {
  if (b >= 0xC0) {
    const uint32_t n = b - 0xC0u;
    return n <= maxElement ? n : 0;
  }
  const std::vector<uint32_t> placed = placedElements();
  return placed.empty() ? 0 : placed[b % placed.size()];
}

uint32_t pickFrom(const std::vector<uint32_t>& v, uint8_t b) { return v[b % v.size()]; }

std::string play(CheckedStore& store, const uint8_t* data, size_t size) {
  Reader in(data, size);
  std::string problem = store.reset();
  while (problem.empty() && in.more()) {
    const uint8_t op = in.next() % 16;
    if (op == 0) {
      problem = store.reset();
    } else if (op <= 6) {
      const Edit kind = static_cast<Edit>(op - 1);
      const uint32_t source = elementFrom(in.next());
      const uint32_t target = kind == edDelete ? 0 : elementFrom(in.next());
      problem = store.edit(kind, target, source);
    } else if (op <= 9) {
      problem = store.undo();
    } else if (op == 10) {
      problem = store.purge();
    } else if (op <= 12) {
      problem = store.link(op == 11);
    } else {
      const Edit kind = static_cast<Edit>(in.next() % editKinds);
      const std::vector<uint32_t> sources = legalSources(kind);
      const uint8_t sourceByte = in.next();
      const uint8_t targetByte = kind == edDelete ? 0 : in.next();
      if (sources.empty()) continue;
      const uint32_t source = pickFrom(sources, sourceByte);
      if (kind == edDelete) {
        problem = store.edit(kind, 0, source);
        continue;
      }
      const std::vector<uint32_t> targets = legalTargets(kind, source);
      if (targets.empty()) continue;
      problem = store.edit(kind, pickFrom(targets, targetByte), source);
    }
  }
  return problem;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckedStore store(false);
  if (play(store, data, size).empty()) return 0;
  // Play it again with the steps logged, to say how the store got there.
  CheckedStore logged(true);
  const std::string problem = play(logged, data, size);
  std::fprintf(stderr, "tree store fault: %s\nsteps: %s\n", problem.c_str(), logged.log().c_str());
  __builtin_trap();
}
