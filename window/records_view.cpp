// The records window: the table filled from the records, its line, its
// highlights, its place beside the main window and its keys.
#include "window/records_view.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "window/Unit1.h"
#include "window/rules/catalogue.h"
#include "window/control_table.h"
#include "window/rules/sentences.h"

using namespace tree_unit;
using recordTable::fdCount;
using recordTable::TField;

namespace {

// The window's height: about 20 rows of the table between the line and the
// legend, which keeps the pixels it holds at scale 1 within 2 MiB.
constexpr int recordsHeight = 600;

// What marks a cell besides its value.
constexpr uint8_t cmChanged = 1;   // the last step changed it
constexpr uint8_t cmFollowed = 2;  // the field the last scan step followed
constexpr uint8_t cmMarked = 4;    // a cell of the marked element's row
constexpr uint8_t cmFocused = 8;   // a cell of the keyboard focus's row

// The widest texts a column can show: each pair of its values as a change.
// A column is at most the free column's, a row at most the picture's last; a
// link at most the last element (numbers are as wide as their digits).
std::vector<std::string> widestTexts(const recordTable::TTexts& texts, TField f) {
    std::string t;
    if (f != recordTable::fdState && f != recordTable::fdLinkStatus) {
        const uint32_t most = f == recordTable::fdColumn ? freeColumn : f == recordTable::fdRow ? gridRows : maxElement;
        texts.cell(t, f, most, most - 1);
        return {t};
    }
    std::vector<std::string> all;
    for (uint32_t a = 0; a < 3; ++a)
        for (uint32_t b = 0; b < 3; ++b) {
            texts.cell(t, f, a, b);
            all.push_back(t);
        }
    return all;
}

}  // namespace

TRecordsView::TRecordsView(TForm1* form) : form_(form), table_(maxElement, fdCount, controlTable::formFont()) {
    table_.SetCaption(catalogue::tr(NV_TEXT("records", "Norvant records")));
    table_.SetTableName(catalogue::tr(NV_TEXT("records", "one row per element")));
    table_.SetCornerHeader(recordTable::cornerCaption());
    for (uint8_t f = 0; f < fdCount; ++f) {
        const TField field = static_cast<TField>(f);
        table_.SetColumnHeader(f, recordTable::columnCaption(field), recordTable::fieldHeader(field));
    }
    table_.SetLegend(recordTable::markLegend());
    for (TElementNr n = 1; n <= maxElement; ++n)
        table_.SetRowHeader(static_cast<int>(n) - 1, catalogue::num(n), sentences::element(n));
    readStore();
    before_ = settled_ = shown_;
    table_.SetLine(
        catalogue::tr(NV_TEXT("records", "The records as they are now; each step will show what it changed.")));
    fill();
    std::vector<std::vector<std::string>> widest;
    for (uint8_t f = 0; f < fdCount; ++f) widest.push_back(widestTexts(texts_, static_cast<TField>(f)));
    table_.FitColumns(widest, recordsHeight);
    table_.DescribeCellsBy([this](int row, int column) { return description(row, column); });
    table_.SpeakCellsBy([this](int row, int column) { return spoken(row, column); });
    table_.OnKeyDown = [form](TObject*, uint16_t key, TShiftState shift) { form->keyFromRecords(key, shift); };
    table_.OnClose = [form](TObject*) { form->closeRecords(); };
    table_.KeepPlaceAs("records");
}

// Where the learner put it last, else beside the main window. Its frame is
// not known before it is shown: the window manager's borders and title are
// taken to be as wide as the main window's.
void TRecordsView::Show(bool activate) {
    if (!table_.RestorePlace()) {
        const TRect area = AvailableScreenArea(form_);
        const TRect frame = FrameOnScreen(form_);
        const TRect client = ControlOnScreen(form_);
        const TRect tree = ControlOnScreen(form_->treebox);
        const int extraWidth = (frame.right - frame.left) - (client.right - client.left);
        const int extraHeight = (frame.bottom - frame.top) - (client.bottom - client.top);
        int width = table_.FrameWidth(), height = table_.FrameHeight();
        // Taller than the area, it is as high as the area.
        if (height + extraHeight > area.bottom - area.top) {
            height = std::max(1, area.bottom - area.top - extraHeight);
            table_.Resize(width, height);
        }
        // With the borders' width once more to spare: a window manager may
        // put the frame a pixel or two off the place asked for.
        const recordTable::TPoint at = recordTable::placeBeside(
            {area.left, area.top, area.right, area.bottom}, {frame.left, frame.top, frame.right, frame.bottom},
            {tree.left, tree.top, tree.right, tree.bottom}, width + 2 * extraWidth, height + extraHeight);
        table_.MoveTo(at.x, at.y);
    }
    table_.Show(activate);
    // Read first: where the arrows start (the current cell, else the first)
    // and the line, which a screen reader does not read of itself.
    const int row = std::max(table_.CurrentRow(), 0), column = std::max(table_.CurrentColumn(), 0);
    std::string value;
    const TCellKey& key = keys_[static_cast<size_t>(row) + 1][static_cast<size_t>(column)];
    texts_.spokenCell(value, static_cast<TField>(column), key.before, key.after);
    table_.SayWhenUp(
        descriptions_.firstReading({catalogue::num(static_cast<uint32_t>(row) + 1),
                                    recordTable::fieldHeader(static_cast<TField>(column)), value, table_.Line()}));
}

const std::string& TRecordsView::Step(const recordTable::TStep& step) {
    stepMade_ = true;
    before_ = settled_;
    readStore();
    settleSoon();
    recordTable::compare(before_, shown_, changes_);
    const std::string& line = texts_.line(step, changes_);
    spoken_ = &texts_.spoken(step, changes_);
    followedElement_ = walkTo_ = 0;
    followedField_ = fdCount;
    if (step.kind == recordTable::skScan && step.taken != smNone) {
        followedElement_ = step.from;
        walkTo_ = step.to;
        followedField_ = recordTable::followedField(step.taken);
    }
    form_->showWalkStep();
    table_.SetLine(line);
    fill();
    showChangedRows();
    return line;
}

void TRecordsView::Refresh() {
    settleSoon();
    // Most redraws change nothing the table shows; while the store is as it
    // was when the records were read, neither are they.
    bool changed = false;
    if (std::memcmp(shownStore_.data(), elements, sizeof elements) != 0) {
        const recordTable::TRecords was = shown_;
        readStore();
        changed = !(shown_ == was);
    }
    if (!changed && form_->markedElement == filledMarked_ && focusedRow() == filledFocused_) return;
    if (!stepMade_) before_ = shown_;
    fill();
}

// The rows the step changed, or the rows the walk read and reached, in view.
void TRecordsView::showChangedRows() {
    TElementNr first = maxElement + 1, last = 0;
    const auto take = [&first, &last](TElementNr n) {
        if (n == 0) return;
        first = std::min(first, n);
        last = std::max(last, n);
    };
    // The rows of changed states and links; the layout's columns and rows
    // change in many rows at once, and only where nothing else changed.
    for (const recordTable::TChange& c : changes_)
        if (c.field != recordTable::fdColumn && c.field != recordTable::fdRow) take(c.element);
    if (last == 0)
        for (const recordTable::TChange& c : changes_) take(c.element);
    take(followedElement_);
    take(walkTo_);
    if (last != 0) table_.ShowRows(static_cast<int>(first) - 1, static_cast<int>(last) - 1);
}

void TRecordsView::readStore() {
    std::memcpy(shownStore_.data(), elements, sizeof elements);
    recordTable::snapshot(shown_);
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

TRecordsView::TDescriptions::TDescriptions()
    : joined(NV_TEXT("records", "%1; %2")),
      where(NV_TEXT("records", "element %1, column %2")),
      rowFirst(NV_TEXT("records", "element %1, %2")),
      firstReading(NV_TEXT("records", "the keys are on element %1, column %2: %3; the line above the table says: %4")),
      followed(catalogue::tr(NV_TEXT("records", "the link the walk followed"))),
      marked(catalogue::tr(NV_TEXT("records", "the marked element"))),
      focused(catalogue::tr(NV_TEXT("records", "under the keyboard focus"))) {}

// A changed cell shows its old value too (a state and a link status as marks,
// told in words); the followed field and the two
// rows have colours of their own, and the focus's row is bold. The texts are
// recordTable::cellText's, made from words looked up when the window opened
// and written over the cell's own, since a step changes many cells. What a
// screen reader hears of a cell is made only when it asks (spoken).
void TRecordsView::show(TTableCell& c, TField f, const TCellKey& key) const {
    texts_.cell(c.text, f, key.before, key.after);
    c.color = clWindow;
    if (key.marks & cmChanged) c.color = clRecordsChanged;
    if (key.marks & cmFollowed) c.color = clRecordsFollowed;
    if (c.color == clWindow && (key.marks & cmMarked)) c.color = clRecordsMarked;
    if (c.color == clWindow && (key.marks & cmFocused)) c.color = clRecordsFocus;
    c.bold = (key.marks & cmFocused) != 0;
}

// What a screen reader hears after a cell's text, whichever way the keys
// came to it: the element and the column, and what its colour means (that
// it changed, its spoken text says).
std::string TRecordsView::description(int row, int column) const {
    const TCellKey& key = keys_[static_cast<size_t>(row) + 1][static_cast<size_t>(column)];
    const TField f = static_cast<TField>(column);
    const TDescriptions& d = descriptions_;
    std::string said = d.where({catalogue::num(static_cast<uint32_t>(row) + 1), recordTable::fieldHeader(f)});
    const auto say = [&said, &d](std::string_view s) { said = d.joined({said, s}); };
    if (key.marks & cmFollowed) say(d.followed);
    if (key.marks & cmMarked) say(d.marked);
    if (key.marks & cmFocused) say(d.focused);
    return said;
}

// What a screen reader says for a cell: a change in words, and in a row's
// first cell the element the row is the record of, since a screen reader
// reading a whole row reads no row header.
std::string TRecordsView::spoken(int row, int column) const {
    const TCellKey& key = keys_[static_cast<size_t>(row) + 1][static_cast<size_t>(column)];
    std::string value;
    texts_.spokenCell(value, static_cast<TField>(column), key.before, key.after);
    if (column != 0) return value;
    return descriptions_.rowFirst({catalogue::num(static_cast<uint32_t>(row) + 1), value});
}

// --- the main window's side ----------------------------------------------

void TForm1::toggleRecords() {
    putDown();
    if (recordsView)
        closeRecords();
    else
        openRecords(true);
}

// The tree picture's pixels are let go first: while the keys are in the
// records window the main window is only looked at, and the records window's
// own pixels come in their place.
void TForm1::openRecords(bool activate) {
    if (recordsView) return;
    letGoOfPicture();
    recordsView = std::make_unique<TRecordsView>(this);
    recordsView->Show(activate);
}

// The keys go back to the main window, to the stop they had.
void TForm1::closeRecords() {
    if (!recordsView) return;
    recordsView.reset();
    showWalkStep();
    Activate();
    focusOn(keyFocus_.stop);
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
        recordsView->Step(step);
        const std::string& line = recordsView->Spoken();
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

TRect TForm1::walkArea() const {
    if (!recordsView || recordsView->WalkFrom() == 0 || recordsView->WalkTo() == 0) return TRect{};
    const TRect a = elementRect(recordsView->WalkFrom()), b = elementRect(recordsView->WalkTo());
    // The boxes and the line between them, with room for the line's width.
    return Rect(std::min(a.left, b.left) - 2, std::min(a.top, b.top) - 2, std::max(a.right, b.right) + 2,
                std::max(a.bottom, b.bottom) + 2);
}

// The area over the picture is the walk's while no drag and no overview has
// it. A walk step is drawn over the picture's pixels, which are made for it.
void TForm1::showWalkStep() {
    if (dragging() || overviewShown) return;
    const TRect area = walkArea();
    if (area != TRect{}) makePicture();
    treebox->SetOverArea(area);
}

void TForm1::drawWalkStep(TCanvas* canvas) {
    const TElementNr from = recordsView->WalkFrom(), to = recordsView->WalkTo();
    const TRect a = elementRect(from), b = elementRect(to);
    canvas->Font.Name = fontName;
    canvas->Font.Style = 0;
    drawElementBox(canvas, a.left, a.top, from, clRecordsFollowed);
    // From the side of the box that faces the element reached: right or
    // left where it lies in another column, else below or above.
    int x0 = (a.left + a.right) / 2, y0 = (a.top + a.bottom) / 2, x1 = (b.left + b.right) / 2,
        y1 = (b.top + b.bottom) / 2;
    if (b.left > a.left) {
        x0 = a.right;
        x1 = b.left - 1;
    } else if (b.left < a.left) {
        x0 = a.left - 1;
        x1 = b.right;
    } else if (b.top > a.top) {
        y0 = a.bottom;
        y1 = b.top - 1;
    } else {
        y0 = a.top - 1;
        y1 = b.bottom;
    }
    canvas->Pen.Color = clViewInk;
    canvas->Pen.Width = 3;
    canvas->MoveTo(x0, y0);
    canvas->LineTo(x1, y1);
    canvas->Pen.Width = 1;
}

void TForm1::refreshRecords() {
    if (recordsView) recordsView->Refresh();
}
