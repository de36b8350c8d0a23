// The records window: the table filled from the records, its line, its
// highlights, its place beside the main window and its keys.
#include "window/records_view.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "window/Unit1.h"
#include "window/catalogue.h"
#include "window/control_table.h"
#include "window/sentences.h"

using namespace tree_unit;
using recordTable::fdCount;
using recordTable::TField;

namespace {

// The window's height: 23 rows of the table below the line, which keeps the
// pixels it holds at scale 1 within 2 MiB.
constexpr int recordsHeight = 600;

// What marks a cell besides its value.
constexpr uint8_t cmChanged = 1;   // the last step changed it
constexpr uint8_t cmFollowed = 2;  // the field the last scan step followed
constexpr uint8_t cmMarked = 4;    // a cell of the marked element's row
constexpr uint8_t cmFocused = 8;   // a cell of the keyboard focus's row

// The widest text a column can show: each pair of its values as a change.
std::string widestText(TField f) {
    if (f != recordTable::fdState && f != recordTable::fdLinkStatus)
        return recordTable::cellText(f, maxElement, maxElement - 1);
    std::string widest;
    for (uint32_t a = 0; a < 3; ++a)
        for (uint32_t b = 0; b < 3; ++b) {
            const std::string t = recordTable::cellText(f, a, b);
            if (t.size() > widest.size()) widest = t;
        }
    return widest;
}

}  // namespace

TRecordsView::TRecordsView(TForm1* form) : form_(form), table_(maxElement, fdCount) {
    table_.SetCaption(catalogue::tr(NV_TEXT("records", "Norvant records")));
    table_.SetFont(controlTable::formFont());
    table_.SetCornerHeader(recordTable::elementHeader);
    for (uint8_t f = 0; f < fdCount; ++f) table_.SetColumnHeader(f, recordTable::fieldHeader(static_cast<TField>(f)));
    for (TElementNr n = 1; n <= maxElement; ++n)
        table_.SetRowHeader(static_cast<int>(n) - 1, catalogue::num(n), sentences::element(n));
    recordTable::snapshot(shown_);
    before_ = settled_ = shown_;
    line_ = catalogue::tr(NV_TEXT("records", "The records as they are now; each step will show what it changed."));
    table_.SetLine(line_);
    fill();
    std::vector<std::string> widest;
    for (uint8_t f = 0; f < fdCount; ++f) widest.push_back(widestText(static_cast<TField>(f)));
    table_.FitColumns(widest, recordsHeight);
    table_.DescribeCellsBy([this](int row, int column) { return description(row, column); });
    table_.OnKeyDown = [form](TObject*, uint16_t key, TShiftState shift) { form->recordsKeyDown(key, shift); };
    table_.OnClose = [form](TObject*) { form->closeRecords(); };
}

void TRecordsView::Show(bool activate) {
    const TRect area = AvailableScreenArea(form_);
    const TRect frame = FrameOnScreen(form_);
    const TRect tree = ControlOnScreen(form_->treebox);
    const recordTable::TPoint at = recordTable::placeBeside(
        {area.left, area.top, area.right, area.bottom}, {frame.left, frame.top, frame.right, frame.bottom},
        {tree.left, tree.top, tree.right, tree.bottom}, table_.FrameWidth(), table_.FrameHeight());
    table_.MoveTo(at.x, at.y);
    table_.Show(activate);
}

const std::string& TRecordsView::Step(const recordTable::TStep& step) {
    stepMade_ = true;
    before_ = settled_;
    recordTable::snapshot(shown_);
    settleSoon();
    line_ = recordTable::stepLine(step, recordTable::compare(before_, shown_));
    followedElement_ = 0;
    followedField_ = fdCount;
    if (step.kind == recordTable::skScan && step.taken != smNone) {
        followedElement_ = step.from;
        followedField_ = recordTable::followedField(step.taken);
    }
    table_.SetLine(line_);
    fill();
    return line_;
}

void TRecordsView::Refresh() {
    recordTable::TRecords now;
    recordTable::snapshot(now);
    settleSoon();
    // Most redraws change nothing the table shows.
    if (now == shown_ && form_->markedElement == filledMarked_ && focusedRow() == filledFocused_) return;
    shown_ = now;
    if (!stepMade_) before_ = shown_;
    fill();
}

TElementNr TRecordsView::focusedRow() const { return form_->MarksShown() ? form_->focusedElement() : 0; }

void TRecordsView::settleSoon() {
    if (settling_) return;
    settling_ = true;
    table_.AfterEvents([this] {
        settling_ = false;
        recordTable::snapshot(settled_);
    });
}

std::string TRecordsView::Text() const { return recordTable::tableText(shown_); }

void TRecordsView::fill() {
    const TElementNr marked = filledMarked_ = form_->markedElement;
    const TElementNr focused = filledFocused_ = focusedRow();
    for (TElementNr n = 1; n <= maxElement; ++n) {
        uint8_t rowMarks = 0;
        if (n == marked) rowMarks |= cmMarked;
        if (n == focused) rowMarks |= cmFocused;
        for (uint8_t f = 0; f < fdCount; ++f) {
            TCellKey key{before_[n].field[f], shown_[n].field[f], rowMarks};
            if (key.before != key.after) key.marks |= cmChanged;
            if (n == followedElement_ && f == followedField_) key.marks |= cmFollowed;
            if (key == keys_[n][f]) continue;
            keys_[n][f] = key;
            show(table_.ChangeCell(static_cast<int>(n) - 1, f), static_cast<TField>(f), key);
        }
    }
}

TRecordsView::TCellTexts::TCellTexts()
    : arrow(NV_TEXT("records", "%1 -> %2")),
      changedFrom(NV_TEXT("records", "changed from %1")),
      joined(NV_TEXT("records", "%1; %2")),
      followed(catalogue::tr(NV_TEXT("records", "the link the walk followed"))),
      marked(catalogue::tr(NV_TEXT("records", "the marked element"))),
      focused(catalogue::tr(NV_TEXT("records", "under the keyboard focus"))) {
    for (uint32_t v = 0; v < wordCount; ++v) {
        states[v] = recordTable::valueText(recordTable::fdState, v);
        linkStates[v] = recordTable::valueText(recordTable::fdLinkStatus, v);
    }
}

// The state and the link status in words (a value past the last is told as
// the last, as recordTable::valueText tells it); every other field as a
// number, as catalogue::num writes it.
std::string_view TRecordsView::TCellTexts::value(TField f, uint32_t v, TDigits& digits) const {
    if (f == recordTable::fdState) return states[std::min(v, wordCount - 1)];
    if (f == recordTable::fdLinkStatus) return linkStates[std::min(v, wordCount - 1)];
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), v).ptr;
    return {digits.data(), static_cast<size_t>(end - digits.data())};
}

// A changed cell shows its old value too; the followed field and the two
// rows have colours of their own, and the focus's row is bold. The texts are
// recordTable::cellText's, made from words looked up when the window opened
// and written over the cell's own, since a step changes many cells.
void TRecordsView::show(TTableCell& c, TField f, const TCellKey& key) const {
    TCellTexts::TDigits digitsBefore, digitsAfter;
    const std::string_view after = texts_.value(f, key.after, digitsAfter);
    if (key.before == key.after)
        c.text.assign(after);
    else
        texts_.arrow.fill(c.text, {texts_.value(f, key.before, digitsBefore), after});
    c.color = clWindow;
    if (key.marks & cmChanged) c.color = clRecordsChanged;
    if (key.marks & cmFollowed) c.color = clRecordsFollowed;
    if (c.color == clWindow && (key.marks & cmMarked)) c.color = clRecordsMarked;
    if (c.color == clWindow && (key.marks & cmFocused)) c.color = clRecordsFocus;
    c.bold = (key.marks & cmFocused) != 0;
}

// What a screen reader hears after a cell's text: that it changed and from
// what, and what its colour means.
std::string TRecordsView::description(int row, int column) const {
    const TCellKey& key = keys_[static_cast<size_t>(row) + 1][static_cast<size_t>(column)];
    const TField f = static_cast<TField>(column);
    std::string said;
    const auto say = [&said, this](std::string_view s) {
        said = said.empty() ? std::string(s) : texts_.joined({said, s});
    };
    TCellTexts::TDigits digits;
    if (key.marks & cmChanged) say(texts_.changedFrom({texts_.value(f, key.before, digits)}));
    if (key.marks & cmFollowed) say(texts_.followed);
    if (key.marks & cmMarked) say(texts_.marked);
    if (key.marks & cmFocused) say(texts_.focused);
    return said;
}

// --- the main window's side ----------------------------------------------

void TForm1::toggleRecords() {
    putDown();
    if (recordsView)
        closeRecords();
    else
        openRecords(true);
}

void TForm1::openRecords(bool activate) {
    if (recordsView) return;
    recordsView = std::make_unique<TRecordsView>(this);
    recordsView->Show(activate);
}

// The keys go back to the main window, to the stop they had.
void TForm1::closeRecords() {
    if (!recordsView) return;
    recordsView.reset();
    Activate();
    focusOn(focusStop);
}

// R and Esc close the window, Ctrl+C copies the table; the main window's
// letter and digit keys work here as there.
void TForm1::recordsKeyDown(uint16_t key, TShiftState shift) {
    const bool ctrl = (shift & ssCtrl) != 0;
    if (!ctrl && (key == 'R' || key == vkEscape)) {
        closeRecords();
        return;
    }
    if (ctrl && key == 'C') {
        copyRecordsCommand();
        return;
    }
    const bool letterOrDigit = (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
    if (letterOrDigit) KeyDown(key, shift);
}

void TForm1::tellStep(const recordTable::TStep& step, const std::string& sentence, TElementNr focus) {
    if (recordsView) {
        const std::string& line = recordsView->Step(step);
        tell(focus != 0 ? recordTable::withFocus(line, focus) : line);
    } else {
        tell(focus != 0 ? sentences::focusAfter(sentence, focus) : sentence);
    }
}

void TForm1::saySession(const std::string& sentence) { saySession(sentence, sentence); }

void TForm1::saySession(const std::string& shown, const std::string& told) {
    msglabel->SetCaption(shown);
    recordTable::TStep step;
    step.kind = recordTable::skSession;
    step.sentence = told;
    tellStep(step, told);
}

void TForm1::refreshRecords() {
    if (recordsView) recordsView->Refresh();
}
