// The records window's rules: the records, their comparison, the step's line,
// the walk explained, the table as text and the window's place.
#include "window/rules/records.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "window/rules/catalogue.h"
#include "window/rules/link_status.h"

using namespace tree_unit;
using catalogue::format;
using catalogue::num;
using catalogue::tr;

namespace recordTable {

namespace {

// At most this many steps walk the tree: every element is entered once and
// left at most twice more, so links that never end the walk stop here.
constexpr int walkBound = 4 * maxElement;

// Marks in `reached` element 1 and every element the walk from it enters.
void markTree(std::array<bool, maxElement + 1>& reached) {
    reached.fill(false);
    if (elements[1].used == 0) return;
    reached[1] = true;
    TElementNr e = 1;
    TScanMove move = smChild;
    for (int i = 0; i < walkBound; ++i) {
        move = tree_unit::scanStep(e, move);
        if (move == smNone) return;
        if (move == smChild || move == smNext) reached[e] = true;
    }
}

}  // namespace

void snapshot(TRecords& out) {
    std::array<bool, maxElement + 1> inTree;
    markTree(inTree);
    for (TElementNr n = 1; n <= maxElement; ++n) {
        const TElement& e = elements[n];
        auto& f = out[n].field;
        f[fdState] = e.used == 0 ? rsFree : inTree[n] ? rsInTree : rsSetAside;
        f[fdLinkStatus] = linkStatus(n);
        f[fdParent] = e.parent;
        f[fdChild] = e.child;
        f[fdNext] = e.next;
        f[fdPrevious] = e.previous;
        f[fdColumn] = e.x;
        f[fdRow] = e.y;
    }
}

void compare(const TRecords& before, const TRecords& after, std::vector<TChange>& out) {
    out.clear();
    for (TElementNr n = 1; n <= maxElement; ++n) {
        const auto& b = before[n].field;
        const auto& a = after[n].field;
        // The fields that differ, as bits, found for the whole record at once.
        unsigned differ = 0;
        for (size_t f = 0; f < fdCount; ++f) differ |= static_cast<unsigned>(b[f] != a[f]) << f;
        for (; differ != 0; differ &= differ - 1) {
            const auto f = static_cast<uint8_t>(std::countr_zero(differ));
            out.push_back({n, static_cast<TField>(f), b[f], a[f]});
        }
    }
}

std::vector<TChange> compare(const TRecords& before, const TRecords& after) {
    std::vector<TChange> changes;
    compare(before, after, changes);
    return changes;
}

// The link labels are the record's own field names, which are not translated.
std::string fieldHeader(TField f) {
    switch (f) {
        case fdState: return tr(NV_TEXT("records", "state"));
        case fdLinkStatus: return tr(NV_TEXT("records", "link status"));
        case fdParent: return "parent";
        case fdChild: return "child";
        case fdNext: return "next";
        case fdPrevious: return "previous";
        case fdColumn: return tr(NV_TEXT("records", "column"));
        default: return tr(NV_TEXT("records", "row"));
    }
}

// Shortened where the column's values are narrower than the header's word;
// parent, child and next are as short as the values.
std::string columnCaption(TField f) {
    switch (f) {
        case fdState: return tr(NV_TEXT("records column", "state"));
        case fdLinkStatus: return tr(NV_TEXT("records column", "link"));
        case fdPrevious: return "prev";
        case fdColumn: return tr(NV_TEXT("records column", "col"));
        case fdRow: return tr(NV_TEXT("records column", "row"));
        default: return fieldHeader(f);
    }
}

std::string cornerCaption() { return tr(NV_TEXT("records column", "no.")); }

namespace {

// The marks of the states and the link statuses, by value: filled, in the
// tree; empty, free; half, set aside (in use, reached from nowhere). A tick,
// linked; a dash, linked nowhere; an exclamation mark, not linked back.
constexpr const char* stateMarks[] = {"\u25CB", "\u25CF", "\u25D0"};
constexpr const char* linkMarks[] = {"\u2013", "\u2713", "!"};

}  // namespace

std::string valueMark(TField f, uint32_t value) {
    TTexts::TDigits digits;
    return std::string(TTexts().mark(f, value, digits));
}

std::string markLegend() {
    const catalogue::TPattern item(NV_TEXT("records", "%1 %2"));
    const catalogue::TPattern join(NV_TEXT("records", "%1, %2"));
    // Each mark with its words, in the order given.
    const auto list = [&](TField f, std::initializer_list<uint32_t> values) {
        std::string said;
        for (uint32_t v : values) {
            const std::string one = item({valueMark(f, v), valueText(f, v)});
            said = said.empty() ? one : join({said, one});
        }
        return said;
    };
    return format(NV_TEXT("records", "%1: %2; %3: %4; %5: element, prev: previous, %6: %7."),
                  {columnCaption(fdState), list(fdState, {rsInTree, rsFree, rsSetAside}), columnCaption(fdLinkStatus),
                   list(fdLinkStatus, {lsLinked, lsNotLinked, lsUnanswered}), cornerCaption(), columnCaption(fdColumn),
                   fieldHeader(fdColumn)});
}

// The link status in the element overview's words.
std::string valueText(TField f, uint32_t value) {
    if (f == fdState) {
        switch (value) {
            case rsFree: return tr(NV_TEXT("records", "free"));
            case rsInTree: return tr(NV_TEXT("records", "in the tree"));
            default: return tr(NV_TEXT("records", "set aside"));
        }
    }
    if (f == fdLinkStatus) return tr(linkStatusRow(value).words);
    return num(value);
}

std::string cellText(TField f, uint32_t before, uint32_t after) {
    std::string text;
    TTexts().cell(text, f, before, after);
    return text;
}

std::string cellWords(TField f, uint32_t before, uint32_t after) {
    std::string text;
    TTexts().spokenCell(text, f, before, after);
    return text;
}

TField followedField(TScanMove taken) {
    switch (taken) {
        case smParent: return fdParent;
        case smChild: return fdChild;
        case smNext: return fdNext;
        case smPrevious: return fdPrevious;
        default: return fdCount;
    }
}

namespace {

// The walk's rule table, one row for each move a step can take after each
// kind of arrival, in the learner's words: %1 the element left, %2 the one
// reached.
struct TWalkRow {
    bool firstEntry;  // arrived by smChild or smNext; else by the move below
    TScanMove incoming;
    TScanMove taken;
    catalogue::TText sentence;
};

const TWalkRow walkRows[] = {
    {true, smNone, smChild,
     NV_TEXT("records",
             "scan: from %1 down its child link to %2: %1 was entered for the first time, so the walk "
             "tries the child first.")},
    {true, smNone, smNext,
     NV_TEXT("records",
             "scan: from %1 on its next link to %2: %1 was entered for the first time and has no child, "
             "so the walk goes on to the next sibling.")},
    {true, smNone, smPrevious,
     NV_TEXT("records",
             "scan: from %1, no child and no next: back by its previous link to %2, along the siblings "
             "to the first one.")},
    {true, smNone, smParent,
     NV_TEXT("records", "scan: from %1, no child, no next and no previous: up by its parent link to %2.")},
    {false, smPrevious, smPrevious,
     NV_TEXT("records",
             "scan: from %1 back by its previous link to %2: the walk is going back along the siblings "
             "to the first one.")},
    {false, smPrevious, smParent,
     NV_TEXT("records",
             "scan: from %1 up by its parent link to %2: %1 is the first of its siblings, so the walk "
             "goes up.")},
    {false, smParent, smNext,
     NV_TEXT("records",
             "scan: from %1 on its next link to %2: the walk came up from the children of %1, so it goes "
             "on to the next sibling.")},
    {false, smParent, smPrevious,
     NV_TEXT("records", "scan: from %1, back from its children and no next: back by its previous link to %2.")},
    {false, smParent, smParent,
     NV_TEXT("records",
             "scan: from %1, back from its children, no next and no previous: up by its parent link to "
             "%2.")},
};

// The row of the walk's rule table for a move taken after an arrival; none
// for smNone.
const TWalkRow* walkRow(TScanMove incoming, TScanMove taken) {
    const bool firstEntry = incoming == smChild || incoming == smNext;
    for (const TWalkRow& row : walkRows) {
        if (row.taken != taken) continue;
        if (row.firstEntry ? firstEntry : row.incoming == incoming) return &row;
    }
    return nullptr;
}

// What an edit did, %1 the source, %2 the target.
catalogue::TText editText(TEditMode m) {
    switch (m) {
        case emPlaceA: return NV_TEXT("records", "element %1 became the next sibling of element %2.");
        case emPlaceB: return NV_TEXT("records", "element %1 became the previous sibling of element %2.");
        case emPlaceChildA: return NV_TEXT("records", "element %1 became the last child of element %2.");
        case emPlaceChildB: return NV_TEXT("records", "element %1 became the first child of element %2.");
        case emReplace:
            return NV_TEXT("records",
                           "element %1 took the place of element %2, which is set aside with its "
                           "subtree.");
        case emDelete: return NV_TEXT("records", "element %1 left the tree and is set aside with its subtree.");
        default: return {"records", ""};  // no edit: no sentence
    }
}

// Whether the line lists a field's changes: the state and the four links
// (the link status follows from the links; the column and the row change with
// the picture's layout, in many records at once).
bool listed(TField f) { return f == fdState || (f >= fdParent && f <= fdPrevious); }

// A number as catalogue::num writes it, in `digits`; the records' numbers
// are mostly one or two digits.
std::string_view number(uint32_t v, TTexts::TDigits& digits) {
    if (v < 10) {
        digits[0] = static_cast<char>('0' + v);
        return {digits.data(), 1};
    }
    if (v < 100) {
        digits[0] = static_cast<char>('0' + v / 10);
        digits[1] = static_cast<char>('0' + v % 10);
        return {digits.data(), 2};
    }
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), v).ptr;
    return {digits.data(), static_cast<size_t>(end - digits.data())};
}

}  // namespace

TTexts::TTexts()
    : markArrow_(NV_TEXT("records", "%1→%2")),
      spokenArrow_(NV_TEXT("records", "from %1 to %2")),
      fieldChange_(NV_TEXT("records", "%1 %2 -> %3")),
      spokenChange_(NV_TEXT("records", "%1 from %2 to %3")),
      spokenMany_(NV_TEXT("records", "%1 elements, the first %2; the last %3")),
      fieldJoin_(NV_TEXT("records", "%1, %2")),
      elementItem_(NV_TEXT("records", "element %1 %2")),
      elementJoin_(NV_TEXT("records", "%1; %2")),
      nothingChanged_(NV_TEXT("records", "%1 Nothing changed.")),
      changed_(NV_TEXT("records", "%1 Changed: %2.")),
      edit_(NV_TEXT("records", "%1: %2")),
      session_(NV_TEXT("records", "%1.")),
      undoMany_(NV_TEXT("records", "undo: %1 linked edits taken back.")),
      markOne_(NV_TEXT("records", "mark: element %1 marked; a new walk starts there.")),
      walkEndedAt_(NV_TEXT("records", "scan: the walk has ended at %1: it has no link left to follow.")),
      undoEmpty_(tr(NV_TEXT("records", "undo: the journal is empty, nothing to take back."))),
      undoOne_(tr(NV_TEXT("records", "undo: the last edit taken back."))),
      purge_(tr(NV_TEXT("records", "purge: the journal is empty; what it held aside is free."))),
      init_(tr(NV_TEXT("records", "init: element 1 alone, 49 free elements, the journal empty."))),
      markNone_(tr(NV_TEXT("records", "mark: no element marked."))),
      walkNoMark_(tr(NV_TEXT("records", "scan: no element marked, so the walk has nowhere to start."))),
      walkEnded_(tr(NV_TEXT("records", "scan: the walk has ended; mark an element to start a new walk there."))) {
    for (uint32_t v = 0; v < wordCount; ++v) {
        states_[v] = valueText(fdState, v);
        linkStates_[v] = valueText(fdLinkStatus, v);
    }
    for (uint8_t f = 0; f < fdCount; ++f) headers_[f] = fieldHeader(static_cast<TField>(f));
    for (uint8_t m = 0; m <= emNone; ++m) edits_.emplace_back(editText(static_cast<TEditMode>(m)));
    for (const TWalkRow& row : walkRows) walks_.emplace_back(row.sentence);
}

// The state and the link status in words (a value past the last is told as
// the last, as valueText tells it); every other field as a number.
std::string_view TTexts::value(TField f, uint32_t v, TDigits& digits) const {
    if (f == fdState) return states_[std::min(v, wordCount - 1)];
    if (f == fdLinkStatus) return linkStates_[std::min(v, wordCount - 1)];
    return number(v, digits);
}

std::string_view TTexts::mark(TField f, uint32_t v, TDigits& digits) const {
    if (f == fdState) return stateMarks[std::min(v, wordCount - 1)];
    if (f == fdLinkStatus) return linkMarks[std::min(v, wordCount - 1)];
    return number(v, digits);
}

template <TTexts::TValueText text>
void TTexts::changedCell(std::string& out, const catalogue::TPattern& arrow, TField f, uint32_t before,
                         uint32_t after) const {
    TDigits digitsBefore, digitsAfter;
    const std::string_view now = (this->*text)(f, after, digitsAfter);
    if (before == after)
        out.assign(now);
    else
        arrow.fill(out, {(this->*text)(f, before, digitsBefore), now});
}

void TTexts::cell(std::string& out, TField f, uint32_t before, uint32_t after) const {
    changedCell<&TTexts::mark>(out, markArrow_, f, before, after);
}

void TTexts::spokenCell(std::string& out, TField f, uint32_t before, uint32_t after) const {
    changedCell<&TTexts::value>(out, spokenArrow_, f, before, after);
}

void TTexts::walk(std::string& out, TElementNr from, TScanMove incoming, TScanMove taken, TElementNr to) const {
    TDigits digitsFrom, digitsTo;
    if (from == 0)
        out = walkNoMark_;
    else if (taken == smNone && incoming == smNone)
        out = walkEnded_;
    else if (taken == smNone)
        walkEndedAt_.fill(out, {number(from, digitsFrom)});
    else if (const TWalkRow* row = walkRow(incoming, taken))
        walks_[static_cast<size_t>(row - walkRows)].fill(out, {number(from, digitsFrom), number(to, digitsTo)});
    else
        out.clear();
}

// The step itself, before the list of changes.
void TTexts::sentence(std::string& out, const TStep& step) {
    TDigits digits, digitsTarget;
    switch (step.kind) {
        case skEdit:
            edits_[std::min<size_t>(step.mode, emNone)].fill(
                done_, {number(step.source, digits), number(step.target, digitsTarget)});
            edit_.fill(out, {step.journalLine, done_});
            return;
        case skUndo:
            if (step.entries == 0)
                out = undoEmpty_;
            else if (step.entries == 1)
                out = undoOne_;
            else
                undoMany_.fill(out, {number(step.entries, digits)});
            return;
        case skPurge: out = purge_; return;
        case skInit: out = init_; return;
        case skScan: walk(out, step.from, step.incoming, step.taken, step.to); return;
        case skSession: session_.fill(out, {step.sentence}); return;
        default:
            if (step.to == 0)
                out = markNone_;
            else
                markOne_.fill(out, {number(step.to, digits)});
            return;
    }
}

void TTexts::join(std::string& to, const catalogue::TPattern& join, const std::string& item) {
    if (to.empty()) {
        to = item;
        return;
    }
    join.fillOnto(to, item, scratch_);
}

// The changes of the element whose changes start at changes[i], as the line
// lists them with `change`, into item_; returns where the next element's
// start, and leaves item_ empty when none of its changes is listed. The lines
// start an element here only at a change they list: most steps move many
// elements in the picture, which changes their column and row alone.
size_t TTexts::elementChanges(const std::vector<TChange>& changes, size_t i, const catalogue::TPattern& change) {
    // The line lists the four links, then the state they put the element in.
    // The changes of one element stand together, in the order of the columns
    // (as compare finds them), where the links follow one another and the
    // state comes first: it is kept for last.
    const auto add = [this, &change](const TChange& c) {
        TDigits digitsBefore, digitsAfter;
        change.fill(item_,
                    {headers_[c.field], value(c.field, c.before, digitsBefore), value(c.field, c.after, digitsAfter)});
        join(fields_, fieldJoin_, item_);
    };
    static_assert(fdState < fdParent && fdParent + 1 == fdChild && fdChild + 1 == fdNext && fdNext + 1 == fdPrevious);
    const TElementNr element = changes[i].element;
    const TChange* state = nullptr;
    fields_.clear();
    size_t end = i;
    for (; end < changes.size() && changes[end].element == element; ++end) {
        const TChange& c = changes[end];
        if (c.field == fdState)
            state = &c;
        else if (listed(c.field))
            add(c);
    }
    if (state != nullptr) add(*state);
    item_.clear();
    if (!fields_.empty()) {
        TDigits digits;
        elementItem_.fill(item_, {number(changes[i].element, digits), fields_});
    }
    return end;
}

// The line said or shown: the sentence, then the list of changes, when there
// are any, in the pattern that joins them.
void TTexts::complete(std::string& out, const TStep& step, const std::string& said, const std::string& list) {
    if (!list.empty())
        changed_.fill(out, {said, list});
    else if (step.kind == skScan || step.kind == skMark)  // a scan or a mark changes no record
        out = said;
    else
        nothingChanged_.fill(out, {said});
}

const std::string& TTexts::line(const TStep& step, const std::vector<TChange>& changes) {
    list_.clear();
    for (size_t i = 0; i < changes.size();) {
        if (!listed(changes[i].field)) {
            ++i;
            continue;
        }
        i = elementChanges(changes, i, fieldChange_);
        if (!item_.empty()) join(list_, elementJoin_, item_);
    }
    sentence(said_, step);
    complete(line_, step, said_, list_);
    return line_;
}

// As the line, with the changes in words ("parent from 0 to 2") where the
// line has arrows, an edit told by what it did without its journal line, and
// of many elements changed the count, the first and the last.
const std::string& TTexts::spoken(const TStep& step, const std::vector<TChange>& changes) {
    list_.clear();
    size_t elementsListed = 0;
    for (size_t i = 0; i < changes.size();) {
        if (!listed(changes[i].field)) {
            ++i;
            continue;
        }
        i = elementChanges(changes, i, spokenChange_);
        if (item_.empty()) continue;
        ++elementsListed;
        if (elementsListed == 1) first_ = item_;
        last_ = item_;
        join(list_, elementJoin_, item_);
    }
    if (elementsListed > spokenElements) {
        TDigits digits;
        spokenMany_.fill(list_, {number(static_cast<uint32_t>(elementsListed), digits), first_, last_});
    }
    sentence(said_, step);
    if (step.kind == skEdit) said_ = done_;
    complete(spoken_, step, said_, list_);
    return spoken_;
}

std::string walkSentence(TElementNr from, TScanMove incoming, TScanMove taken, TElementNr to) {
    TStep step;
    step.kind = skScan;
    step.from = from;
    step.incoming = incoming;
    step.taken = taken;
    step.to = to;
    return TTexts().line(step, {});
}

std::string stepLine(const TStep& step, const std::vector<TChange>& changes) { return TTexts().line(step, changes); }

std::string spokenLine(const TStep& step, const std::vector<TChange>& changes) {
    return TTexts().spoken(step, changes);
}

std::string withFocus(const std::string& line, TElementNr focus) {
    return format(NV_TEXT("records", "%1 The focus is on element %2."), {line, num(focus)});
}

std::string tabSeparated(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += '\t';
            for (char ch : row[i]) text += (ch == '\t' || ch == '\n' || ch == '\r') ? ' ' : ch;
        }
        text += '\n';
    }
    return text;
}

std::vector<std::vector<std::string>> tableRows(const TRecords& now) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(maxElement + 1);
    std::vector<std::string> header{elementHeader()};
    for (uint8_t f = 0; f < fdCount; ++f) header.push_back(fieldHeader(static_cast<TField>(f)));
    rows.push_back(std::move(header));
    for (TElementNr n = 1; n <= maxElement; ++n) {
        std::vector<std::string> row{num(n)};
        for (uint8_t f = 0; f < fdCount; ++f) row.push_back(valueText(static_cast<TField>(f), now[n].field[f]));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string tableText(const TRecords& now) { return tabSeparated(tableRows(now)); }

namespace {

// The gap between the two windows' frames.
constexpr int32_t besideGap = 8;

int64_t overlap(const rules::TBox& a, const rules::TBox& b) {
    const int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

bool inside(const rules::TBox& box, const rules::TBox& area) {
    return box.left >= area.left && box.top >= area.top && box.right <= area.right && box.bottom <= area.bottom;
}

// A corner moved so that a box of that size lies in the area where it fits,
// against the area's left or top edge where it does not.
int32_t clampInto(int32_t at, int32_t size, int32_t low, int32_t high) {
    return std::max(low, std::min(at, high - size));
}

}  // namespace

TPoint placeBeside(const rules::TBox& area, const rules::TBox& mainFrame, const rules::TBox& treePicture, int32_t width,
                   int32_t height) {
    const int32_t top = clampInto(mainFrame.top, height, area.top, area.bottom);
    const int32_t left = clampInto(mainFrame.left, width, area.left, area.right);
    // Beside the main window, up to the gap away from it where there is
    // room for the gap, else against it.
    const auto gap = [](int32_t room) { return std::clamp(room, int32_t{0}, besideGap); };
    const TPoint sides[] = {
        {mainFrame.right + gap(area.right - mainFrame.right - width), top},
        {mainFrame.left - gap(mainFrame.left - area.left - width) - width, top},
        {left, mainFrame.bottom + gap(area.bottom - mainFrame.bottom - height)},
        {left, mainFrame.top - gap(mainFrame.top - area.top - height) - height},
    };
    for (const TPoint& p : sides) {
        if (inside({p.x, p.y, p.x + width, p.y + height}, area)) return p;
    }
    // No side has room: off the tree picture, over as little of the main
    // window as can be: left of the picture (over the mode menu and the
    // journal), right of it, above or below it, each as far from the main
    // window as the area lets it be.
    const TPoint clear[] = {
        {area.left, top},
        {area.right - width, top},
        {left, area.top},
        {left, area.bottom - height},
    };
    const TPoint* best = nullptr;
    int64_t leastMain = 0;
    for (const TPoint& p : clear) {
        const rules::TBox box{p.x, p.y, p.x + width, p.y + height};
        if (!inside(box, area) || overlap(box, treePicture) > 0) continue;
        const int64_t covered = overlap(box, mainFrame);
        if (best == nullptr || covered < leastMain) {
            best = &p;
            leastMain = covered;
        }
    }
    if (best != nullptr) return *best;
    // Nowhere off the picture: each side pushed into the area, the one
    // covering the least of the tree picture, the first of them on a tie.
    TPoint least{};
    int64_t leastTree = -1;
    for (const TPoint& s : sides) {
        const TPoint p{clampInto(s.x, width, area.left, area.right), clampInto(s.y, height, area.top, area.bottom)};
        const int64_t covered = overlap({p.x, p.y, p.x + width, p.y + height}, treePicture);
        if (leastTree < 0 || covered < leastTree) {
            leastTree = covered;
            least = p;
        }
    }
    return least;
}

}  // namespace recordTable
