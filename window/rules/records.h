// The records window's rules, apart from any drawing: the 50 records as the
// table shows them, what a step changed in them (found by comparing the
// records before and after it, whatever the step was), the line that says the
// step in words, the walk's moves explained, the table as tab-separated text,
// and where the window goes beside the main window.
//
// Standard library, the tree store, the window's rules and the catalogue only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tree/tree_unit.h"
#include "window/rules/catalogue.h"
#include "window/rules/rules.h"

namespace recordTable {

// The table's columns after the element's number, in their order.
enum TField : uint8_t { fdState, fdLinkStatus, fdParent, fdChild, fdNext, fdPrevious, fdColumn, fdRow, fdCount };

// Where an element stands: free, in the tree (reached from element 1), or set
// aside by the journal (in use, reached from nowhere).
enum TState : uint8_t { rsFree, rsInTree, rsSetAside };

// One record as the table shows it: the state, the link status (0 not linked,
// 1 linked, 2 not linked back), the four links, the column and the row.
struct TRecord {
    std::array<uint32_t, fdCount> field{};
    bool operator==(const TRecord&) const = default;
};

// Records 1 to maxElement; slot 0 is never used.
using TRecords = std::array<TRecord, tree_unit::maxElement + 1>;

// The records as the store has them now. Reads the store only.
void snapshot(TRecords& out);

// One field that a step changed.
struct TChange {
    TElementNr element;
    TField field;
    uint32_t before, after;
    bool operator==(const TChange&) const = default;
};

// Every field that differs between before and after, by element, then in the
// order of the columns; the second into `out`, which keeps its room.
std::vector<TChange> compare(const TRecords& before, const TRecords& after);
void compare(const TRecords& before, const TRecords& after, std::vector<TChange>& out);

// The column headers: "state", "link status", "parent", ... "row".
std::string fieldHeader(TField f);
// The captions over the window's narrow columns: fieldHeader's words,
// shortened where they are longer than the column's values ("prev", "col").
std::string columnCaption(TField f);
// The header of the rows, the element each is the record of: a plain word,
// in the reader's language.
inline std::string elementHeader() { return catalogue::tr(NV_TEXT("records", "element")); }
// The caption over the narrow row headers, the element's number ("no.").
std::string cornerCaption();
// A value of field f as the table shows it: a state or a link status in words,
// a number as a number.
std::string valueText(TField f, uint32_t value);
// A value as the window's narrow cells show it: a state or a link status as
// a mark (markLegend says what each means), a number as a number.
std::string valueMark(TField f, uint32_t value);
// A cell's text: its value as marked, or "old→new" when the step changed it;
// and the same in words, as a screen reader says it ("from old to new").
std::string cellText(TField f, uint32_t before, uint32_t after);
std::string cellWords(TField f, uint32_t before, uint32_t after);
// What the marks of the state and link status columns and the shortened
// captions mean, in one sentence for under the table.
std::string markLegend();

// What a step was, as the window tells it before the comparison.
enum TStepKind : uint8_t { skEdit, skUndo, skPurge, skInit, skScan, skMark, skSession };

struct TStep {
    TStepKind kind = skInit;
    // An edit: its journal line as the journal view lists it, the mode, the
    // source and the target (a deletion: the source alone).
    std::string journalLine;
    TEditMode mode = emNone;
    TElementNr source = 0, target = 0;
    // An undo: the journal entries it took back.
    uint32_t entries = 0;
    // A scan: the element the step left from (0: none marked), the move that
    // had reached it and the move taken (smNone: the walk has ended). A mark:
    // `to` is the element marked, 0 when the mark was taken away.
    TElementNr from = 0, to = 0;
    tree_unit::TScanMove incoming = tree_unit::smNone, taken = tree_unit::smNone;
    // A session put in place whole (a file opened, a tree restored): what the
    // window says of it, one sentence without its full stop.
    std::string sentence;
};

// The scan step explained: where it went, by which link and why that link.
std::string walkSentence(TElementNr from, tree_unit::TScanMove incoming, tree_unit::TScanMove taken, TElementNr to);

// The field of `from` that a move follows (fdCount for smNone).
TField followedField(tree_unit::TScanMove taken);

// The line above the table: the step in words, then every change of the
// state and the four links (the column and the row change with the picture's
// layout and are shown in the table only).
std::string stepLine(const TStep& step, const std::vector<TChange>& changes);
// The same line as a screen reader says it: each change in words ("parent
// from 0 to 2") where the line shows an arrow, an edit by what it did
// without its journal line, and when more than spokenElements elements
// changed, how many, then the first and the last of them.
std::string spokenLine(const TStep& step, const std::vector<TChange>& changes);
inline constexpr size_t spokenElements = 3;

// The records' words and sentences looked up once, in the language of the
// moment they are made, for a window that fills many cells and says many
// steps: value, cell and line give what valueText, cellText and stepLine give
// (which are made with them), into texts that keep their room, so that once
// they have held texts as long nothing is looked up or allocated.
class TTexts {
public:
    TTexts();
    TTexts(const TTexts&) = delete;
    TTexts& operator=(const TTexts&) = delete;

    using TDigits = std::array<char, 10>;
    // The text of a value; a number is written in `digits`.
    std::string_view value(TField f, uint32_t v, TDigits& digits) const;
    // A value's mark; a number is written in `digits`.
    std::string_view mark(TField f, uint32_t v, TDigits& digits) const;
    void cell(std::string& out, TField f, uint32_t before, uint32_t after) const;
    // The cell as a screen reader says it: a change in words, "from 0 to 2".
    void spokenCell(std::string& out, TField f, uint32_t before, uint32_t after) const;
    // The step's line; it stands until the next line is made.
    const std::string& line(const TStep& step, const std::vector<TChange>& changes);
    // The step's line as spokenLine says it; it stands until the next is made.
    const std::string& spoken(const TStep& step, const std::vector<TChange>& changes);

private:
    using TValueText = std::string_view (TTexts::*)(TField, uint32_t, TDigits&) const;
    // A cell's value by `text`, or its old and new values joined by `arrow`
    // (`text` fixed at compile time: a step makes many cells).
    template <TValueText text>
    void changedCell(std::string& out, const catalogue::TPattern& arrow, TField f, uint32_t before,
                     uint32_t after) const;
    void sentence(std::string& out, const TStep& step);
    void walk(std::string& out, TElementNr from, tree_unit::TScanMove incoming, tree_unit::TScanMove taken,
              TElementNr to) const;
    // `to` is `item` when empty, else `join` of the two.
    void join(std::string& to, const catalogue::TPattern& join, const std::string& item);
    size_t elementChanges(const std::vector<TChange>& changes, size_t i, const catalogue::TPattern& change);
    void complete(std::string& out, const TStep& step, const std::string& said, const std::string& list);

    static constexpr uint32_t wordCount = 3;
    std::array<std::string, wordCount> states_, linkStates_;
    std::array<std::string, fdCount> headers_;
    catalogue::TPattern markArrow_, spokenArrow_, fieldChange_, spokenChange_, spokenMany_, fieldJoin_,
        elementItem_, elementJoin_, nothingChanged_, changed_;
    catalogue::TPattern edit_, session_, undoMany_, markOne_, walkEndedAt_;
    std::string undoEmpty_, undoOne_, purge_, init_, markNone_, walkNoMark_, walkEnded_;
    // By TEditMode; by the walk's rule table's rows.
    std::vector<catalogue::TPattern> edits_, walks_;
    std::string line_, spoken_, said_, done_, list_, fields_, item_, first_, last_, scratch_;
};

// The line of a step made with the keys, and where their focus went then.
std::string withFocus(const std::string& line, TElementNr focus);

// Rows of cells as tab-separated text, one line per row, each ending in a
// newline. Tabs and line breaks inside a cell become spaces.
std::string tabSeparated(const std::vector<std::vector<std::string>>& rows);

// The whole table as rows of cells, a header row first, values as the table
// shows them without the old ones; and as tab-separated text.
std::vector<std::vector<std::string>> tableRows(const TRecords& now);
std::string tableText(const TRecords& now);

// Where the records window's frame goes: beside the main window's frame where
// the screen's area has room (right, then left, then below, then above; a gap
// between them where there is room for it); else off the tree picture, where
// it covers the least of the main window (over the mode menu and the journal,
// at the area's edge); else where it covers the least of the tree picture,
// inside the area where it fits.
// Boxes on the screen; right and bottom exclusive. Returns the frame's corner.
struct TPoint {
    int32_t x, y;
    bool operator==(const TPoint&) const = default;
};
TPoint placeBeside(const rules::TBox& area, const rules::TBox& mainFrame, const rules::TBox& treePicture, int32_t width,
                   int32_t height);

}  // namespace recordTable
