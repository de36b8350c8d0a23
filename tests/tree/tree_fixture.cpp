/*
 * Builds test trees by writing links straight into the shared element table and turns a scan of
 * them into text. The builders append to chains already there, so resetTree must run first.
 */
#include "tree_fixture.h"

#include <sstream>

namespace tree_test {

void resetTree() {
    TElementNr marked;
    TScanMove move;
    rules::resetTree(marked, move);
}

// Takes e into use as the last of a chain that begins with first (0: empty chain).
static void chainAfterLast(uint32_t first, uint32_t parent, uint32_t e) {
    uint32_t last = first;
    while (last != 0 && elements[last].next != 0) last = elements[last].next;
    elements[e].parent = parent;
    elements[e].previous = last;
    elements[e].next = 0;
    if (last != 0) elements[last].next = e;
    // An element already in use is not counted again, which keeps freeCount in step with the used
    // flags.
    if (elements[e].used == 0) {
        elements[e].used = 1;
        freeCount -= 1;
    }
}

void hang(uint32_t parent, std::initializer_list<uint32_t> kids) {
    for (uint32_t kid : kids) {
        // Read anew for each kid: with {2, 3, 4}, 2 becomes the child and 3 then finds it as the
        // chain's head.
        const uint32_t first = elements[parent].child;
        chainAfterLast(first, parent, kid);
        if (first == 0) elements[parent].child = kid;
    }
}

void hangTop(std::initializer_list<uint32_t> kids) {
    for (uint32_t kid : kids) chainAfterLast(1, 0, kid);
}

// Seven elements are taken, so freeCount falls from 49 to 42.
void buildSample() {
    hang(1, {2, 3, 4});
    hang(3, {5, 6});
    hang(6, {7});
    hangTop({8});
}

static const char* moveName(TScanMove move) {
    switch (move) {
        case smNone: return "none";
        case smParent: return "parent";
        case smChild: return "child";
        case smNext: return "next";
        case smPrevious: return "previous";
    }
    return "?";
}

std::string walkText(uint32_t start, int limit) {
    std::ostringstream out;
    uint32_t e = start;
    TScanMove move = smChild;
    // The limit ends the walk even if bad links form a loop.
    for (int step = 0; step < limit; step++) {
        move = scanStep(e, move);
        if (step > 0) out << ", ";
        out << e << ' ' << moveName(move);
        if (move == smNone) return out.str();
    }
    out << ", ...";
    return out.str();
}

}  // namespace tree_test
