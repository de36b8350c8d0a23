// Fuzz target over the window's rules and the tree store. The input is read as a
// sequence of steps of the window's controls: "init", a press (and for a drag, a
// drop) in each edit mode at points of the picture, "mark", "scan", "undo", "purge"
// and the link button. The elements pressed and dropped onto are found by the hit
// test on the picture as it is laid out, and every press and drop goes through the
// rules' checks, so that a refused one must change nothing. After every step the
// store's invariants, the mark, the layout the picture would show and the journal
// are checked, and every undo must restore the table exactly; any failure aborts
// with a description of the steps.
//
// Each step begins with one byte; its value modulo 16 selects:
//    0        init
//    1 to 6   a press in place-A, place-B, placeChild-A, placeChild-B, replace or
//             delete at a point, and for the four place modes and replace the drop
//             with the drag box's corner at a second point
//    7 to 9   undo
//    10       purge
//    11, 12   link on, link off
//    13       a press in "mark" at a point
//    14       scan
//    15       an edit the rules accept: a mode byte (modulo 6), then a byte that
//             picks the source among the acceptable ones and, except for delete,
//             one that picks the target
// A point is two bytes a, b. With a below 0xC0 it lies in or on the edge of the box
// of a placed element (a picks it among them by number, b the pixel); with a from
// 0xC0 up it is a point anywhere in or around the picture. A missing byte reads as 0.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/fuzz/byte_reader.h"
#include "tests/support/checked_store.h"

using namespace store_support;

namespace {

std::vector<uint32_t> placedElements() {
    std::vector<uint32_t> placed;
    for (uint32_t e = 1; e <= maxElement; e++) {
        if (rules::hasPlace(e)) placed.push_back(e);
    }
    return placed;
}

// What the hit test finds at the point two bytes give.
uint32_t elementAtPoint(Reader& in) {
    const uint8_t a = in.next(), b = in.next();
    int x, y;
    if (a < 0xC0) {
        const std::vector<uint32_t> placed = placedElements();
        if (placed.empty()) return 0;
        const rules::TBox box = rules::elementBox(placed[a % placed.size()]);
        x = box.left + b % (boxWidth + 1);
        y = box.top + (b / (boxWidth + 1)) * 3;
    } else {
        x = (a - 0xC0) * 10 + b % 10 - 40;
        y = b * 3 - 20;
    }
    return rules::elementAt(x, y);
}

uint32_t pickFrom(const std::vector<uint32_t>& v, uint8_t b) { return v[b % v.size()]; }

std::string play(CheckedStore& store, const uint8_t* data, size_t size) {
    const std::vector<TEditMode> modes = editModes();
    Reader in(data, size);
    std::string problem = store.reset();
    while (problem.empty() && in.more()) {
        const uint8_t op = in.next() % 16;
        if (op == 0) {
            problem = store.reset();
        } else if (op <= 6) {
            const TEditMode mode = modes[op - 1u];
            const uint32_t source = elementAtPoint(in);
            const uint32_t target = rules::modeRow(mode).drags ? elementAtPoint(in) : 0;
            problem = store.edit(mode, target, source);
        } else if (op <= 9) {
            problem = store.undo();
        } else if (op == 10) {
            problem = store.purge();
        } else if (op <= 12) {
            problem = store.link(op == 11);
        } else if (op == 13) {
            problem = store.mark(elementAtPoint(in));
        } else if (op == 14) {
            problem = store.scan();
        } else {
            const TEditMode mode = modes[in.next() % modes.size()];
            const std::vector<uint32_t> sources = legalSources(mode);
            const bool drags = rules::modeRow(mode).drags;
            const uint8_t sourceByte = in.next();
            const uint8_t targetByte = drags ? in.next() : 0;
            if (sources.empty()) continue;
            const uint32_t source = pickFrom(sources, sourceByte);
            if (!drags) {
                problem = store.edit(mode, 0, source);
                continue;
            }
            const std::vector<uint32_t> targets = legalTargets(mode, source);
            if (targets.empty()) continue;
            problem = store.edit(mode, pickFrom(targets, targetByte), source);
        }
    }
    return problem;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckedStore store(false, false);
    if (play(store, data, size).empty()) return 0;
    // Play it again with the steps logged, to say how the store got there.
    CheckedStore logged(true, false);
    const std::string problem = play(logged, data, size);
    std::fprintf(stderr, "window rules fault: %s\nsteps: %s\n", problem.c_str(), logged.log().c_str());
    __builtin_trap();
}
