#include "window/sentences.h"

namespace sentences {

std::string element(uint32_t n) { return "element " + std::to_string(n); }

std::string edit(TEditMode m, uint32_t s, uint32_t t) {
    switch (m) {
        case emPlaceA: return element(s) + " placed as the next sibling of " + element(t);
        case emPlaceB: return element(s) + " placed as the previous sibling of " + element(t);
        case emPlaceChildA: return element(s) + " placed as the last child of " + element(t);
        case emPlaceChildB: return element(s) + " placed as the first child of " + element(t);
        case emReplace: return element(s) + " took the place of " + element(t) + ", which is set aside";
        case emDelete: return element(s) + " deleted and set aside with its subtree";
        default: return "";
    }
}

std::string undo(uint32_t entries) {
    if (entries == 0) return "undo: nothing to take back";
    if (entries == 1) return "undo: the last edit taken back";
    return "undo: " + std::to_string(entries) + " linked edits taken back";
}

std::string purge(uint32_t freed) {
    if (freed == 0) return "journal purged";
    return "journal purged: " + std::to_string(freed) + (freed == 1 ? " element" : " elements") + " freed";
}

std::string init() { return "tree reset: element 1 alone, journal empty"; }

std::string scan(uint32_t e) { return e == 0 ? catalogue::tr(msgWalkEnded) : "scan: " + element(e); }

std::string pickedUp(uint32_t n) { return element(n) + " picked up: move to the target and press Space"; }
std::string putDown(uint32_t n) { return element(n) + " put down"; }

std::string quietRefusal(rules::TRefusal r, uint32_t s, uint32_t t) {
    switch (r) {
        case rules::rfTargetFree: return putDown(s) + ": " + element(t) + " is free, nothing changed";
        case rules::rfSourceFree: return element(s) + " is free: nothing to delete";
        case rules::rfNoMode: return "no mode chosen";
        default: return putDown(s) + ", nothing changed";
    }
}

std::string mark(uint32_t n) { return n == 0 ? catalogue::tr(msgNoMark) : element(n) + " marked"; }

}  // namespace sentences
