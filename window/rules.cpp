// The window's rules: the modes' presses and drops, the start state, marking,
// the scan step, the grid, the hit test and the layout of the tree picture.
#include "window/rules.h"

using namespace tree_unit;

namespace rules {

namespace {

constexpr TModeRow noModeRow{emNone, "", eaNone, "", false, false, {"", ""}};

}  // namespace

const TModeRow& modeRow(TEditMode m) { return m < modeCount ? modeTable[m] : noModeRow; }

const char* actionText(uint8_t action) {
    for (const TModeRow& row : modeTable) {
        if (row.action == action && row.action != eaNone) return row.actionText;
    }
    return "";
}

const char* refusalMessage(TRefusal r) {
    switch (r) {
        case rfRootSource:
        case rfRootTarget: return msgNotForRoot;
        case rfSourceInUse: return msgNotFree;
        case rfOwnSubtree: return msgOwnSubtree;
        case rfNoMark: return msgNoMark;
        default: return "";
    }
}

TRefusal checkSource(TEditMode m, TElementNr s) {
    const TModeRow& row = modeRow(m);
    if (m == emMark) return rfNone;
    if (m == emDelete) {
        if (s == 0) return rfNoElement;
        if (elements[s].used != 1) return rfSourceFree;
        if (s == 1) return rfRootSource;
        return rfNone;
    }
    if (!row.drags) return rfNoMode;
    if (s == 0) return rfNoElement;
    if (s == 1) return rfRootSource;
    if (m == emReplace && elements[s].used != 0) return rfSourceInUse;
    return rfNone;
}

TRefusal checkDrop(TEditMode m, TElementNr s, TElementNr t) {
    const TModeRow& row = modeRow(m);
    if (!row.drags) return rfNoMode;
    if (t == 0) return rfNoTarget;
    if (elements[t].used != 1) return rfTargetFree;
    if (t == s) return rfSameElement;
    // Hanging an element below or beside one of its own descendants would cut
    // its subtree out of the tree in a cycle.
    if (row.places && inSubtree(t, s)) return rfOwnSubtree;
    if ((m == emPlaceB || m == emReplace) && t == 1) return rfRootTarget;
    return rfNone;
}

TRefusal drop(TEditMode m, TElementNr s, TElementNr t) {
    const TRefusal r = checkDrop(m, s, t);
    if (r != rfNone) return r;
    elements[s].used = 1;
    switch (m) {
        case emPlaceA: placeA(t, s); break;
        case emPlaceB: placeB(t, s); break;
        case emPlaceChildA: placeChildA(t, s); break;
        case emPlaceChildB: placeChildB(t, s); break;
        case emReplace:
            replaceElement(t, s);
            clearPlaces(t);
            break;
        default: break;
    }
    return rfNone;
}

bool metTarget(TRefusal dropOutcome) {
    return dropOutcome == rfNone || dropOutcome == rfOwnSubtree || dropOutcome == rfRootTarget;
}

TRefusal deleteSource(TElementNr s) {
    const TRefusal r = checkSource(emDelete, s);
    if (r != rfNone) return r;
    deleteElement(s);
    clearPlaces(s);
    return rfNone;
}

void clearPlaces(TElementNr root) {
    for (TElementNr n = 1; n <= maxElement; ++n) {
        if (inSubtree(n, root)) {
            elements[n].x = 0;
            elements[n].y = 0;
        }
    }
}

void resetTree(TElementNr& marked, TScanMove& scanMove) {
    initTree();
    elements[1].used = 1;
    elements[1].marked = 1;
    elements[1].x = 1;
    elements[1].y = 1;
    freeCount = freeCount - 1;
    marked = 1;
    scanMove = smNone;
}

TElementNr markElement(TElementNr& marked, TElementNr n) {
    const TElementNr was = unmarkElement(marked);
    marked = n;
    elements[n].marked = 1;
    return was;
}

TElementNr unmarkElement(TElementNr& marked) {
    const TElementNr was = marked;
    if (was != 0) elements[was].marked = 0;
    marked = 0;
    return was;
}

TMarkPress markPress(TElementNr s) {
    if (s != 0 && elements[s].marked != 0) return {0, false};
    return {s, true};
}

TRefusal scanStep(TElementNr marked, TScanMove& scanMove, TElementNr& reached) {
    reached = 0;
    if (marked == 0) return rfNoMark;
    TElementNr e = marked;
    scanMove = tree_unit::scanStep(e, scanMove);
    if (scanMove != smNone) reached = e;
    return rfNone;
}

TBox elementBox(TElementNr n) {
    const int32_t left = columnPitch * (static_cast<int32_t>(elements[n].x) - 1) + gridMargin;
    const int32_t top = rowPitch * (static_cast<int32_t>(elements[n].y) - 1) + gridMargin;
    return TBox{left, top, left + boxWidth, top + boxHeight};
}

bool hasPlace(TElementNr n) { return elements[n].x != 0 && elements[n].y != 0; }

TElementNr elementAt(int x, int y) {
    if (x < 0 || y < 0 || x >= pictureWidth || y >= pictureHeight) return 0;
    for (TElementNr n = 1; n <= maxElement; ++n) {
        if (!hasPlace(n)) continue;
        const TBox b = elementBox(n);
        if (b.left < x && x < b.right && b.top < y && y < b.bottom) return n;
    }
    return 0;
}

bool TTreeWalk::next(TElementNr& n) {
    if (!started_) {
        started_ = true;
        n = 1;
        return true;
    }
    for (;;) {
        move_ = tree_unit::scanStep(cur_, move_);
        if (move_ == smNone) return false;
        if (move_ == smParent)
            --column_;
        else if (move_ == smChild)
            ++column_;
        else if (move_ == smNext)
            ++row_;
        if (move_ == smChild || move_ == smNext) {
            elements[cur_].x = column_;
            elements[cur_].y = row_;
            n = cur_;
            return true;
        }
    }
}

bool TFreeColumn::next(TElementNr& n) {
    while (n_ < maxElement) {
        ++n_;
        if (elements[n_].used != 0) continue;
        if (row_ <= freeRows) {
            elements[n_].x = freeColumn;
            elements[n_].y = row_;
            ++row_;
            n = n_;
            return true;
        }
        elements[n_].x = 0;
        elements[n_].y = 0;
    }
    return false;
}

void layOutPicture() {
    TElementNr n;
    for (TTreeWalk walk; walk.next(n);) {}
    for (TFreeColumn free; free.next(n);) {}
}

}  // namespace rules
