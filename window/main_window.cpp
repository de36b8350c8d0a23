// The main window: building it, its creation and destruction, the reset of the
// tree, the status panel, marking, and the "init", "scan" and logo handlers.
#include <string>
#include <string_view>

#include "platform/translation.h"

#include "window/Unit1.h"
#include "window/control_table.h"
#include "window/records_view.h"
#include "window/rules/sentences.h"

using namespace tree_unit;

std::string websiteAddress() { return websiteFor(loadedLanguage(), NORVANT_WEBSITES, NORVANT_WEBSITE); }

std::string websiteFor(const std::string& language, std::string_view pages, std::string_view fallback) {
    // "de=https://...|fr=https://...": the page of the language, else of its
    // first part ("de" for "de_AT"), else the one page.
    const std::string base = language.substr(0, language.find('_'));
    for (const std::string& wanted : {language, base}) {
        if (wanted.empty()) continue;
        for (size_t start = 0; start < pages.size();) {
            size_t end = pages.find('|', start);
            if (end == std::string_view::npos) end = pages.size();
            const std::string_view pair = pages.substr(start, end - start);
            if (pair.size() > wanted.size() && pair.substr(0, wanted.size()) == wanted && pair[wanted.size()] == '=')
                return std::string(pair.substr(wanted.size() + 1));
            start = end + 1;
        }
    }
    return std::string(fallback);
}

TForm1::TForm1() {
    SetCaption(controlTable::caption);
    SetClientWidth(controlTable::clientWidth);
    SetClientHeight(controlTable::clientHeight);
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetColor(clFormFace);
    SetFont(controlTable::formFont());
    buildControls();
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
    OnPaint = [this](TObject* s) { FormPaint(s); };
    OnShow = [this](TObject*) {
        if (recordsAtStart) openRecords(false);
    };
    OnKeyDown = [this](TObject* s, uint16_t key, TShiftState shift) { FormKeyDown(s, key, shift); };
    OnMarksHidden = [this](TObject* s) { FormMarksHidden(s); };
}

TForm1::~TForm1() { DoDestroy(); }

namespace {

// The row's handlers bound to the control's events. Each handler is called
// through its row, which lives as long as the program.
template <class Control>
void bindEvents(TForm1* form, Control* c, const controlTable::Row* row) {
    if (row->OnClick) c->OnClick = [form, row](TObject* s) { (form->*row->OnClick)(s); };
    if (row->OnMouseDown) {
        c->OnMouseDown = [form, row](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
            (form->*row->OnMouseDown)(s, b, sh, x, y);
        };
    }
    if (row->OnMouseMove) {
        c->OnMouseMove = [form, row](TObject* s, TShiftState sh, int x, int y) {
            (form->*row->OnMouseMove)(s, sh, x, y);
        };
    }
    if (row->OnMouseUp) {
        c->OnMouseUp = [form, row](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
            (form->*row->OnMouseUp)(s, b, sh, x, y);
        };
    }
    if (row->OnMouseLeave) c->OnMouseLeave = [form, row](TObject* s) { (form->*row->OnMouseLeave)(s); };
    if (row->OnMouseCancel) c->OnMouseCancel = [form, row](TObject* s) { (form->*row->OnMouseCancel)(s); };
    if constexpr (std::is_same_v<Control, TPaintBox>) {
        if (row->OnPaint) c->OnPaint = [form, row](TObject* s) { (form->*row->OnPaint)(s); };
        if (row->OnPaintOver) {
            c->OnPaintOver = [form, row](TObject* s, TCanvas* canvas) { (form->*row->OnPaintOver)(s, canvas); };
        }
    }
    if constexpr (std::is_same_v<Control, TRixArrayBtn>) {
        if (row->onBtnChange) {
            c->onBtnChange = [form, row](TObject* s, uint8_t n, TBtnStatus st, TMouseButton b) {
                (form->*row->onBtnChange)(s, n, st, b);
            };
        }
        if (row->onBtnPaint) {
            c->onBtnPaint = [form, row](TObject* s, uint8_t n, TBtnStatus st) { (form->*row->onBtnPaint)(s, n, st); };
        }
    }
}

}  // namespace

// Every control from its row: made, laid out, described and bound; then the
// settings that only the logo and the mode menu have.
void TForm1::buildControls() {
    for (std::size_t i = 0; i < controlTable::rowCount; ++i) {
        const controlTable::Row& row = controlTable::rows[i];
        std::visit(
            [&](auto member) {
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                auto* c = new Control(this);
                this->*member = c;
                bindEvents(this, c, &row);
                if constexpr (std::is_same_v<Control, TLabel>) c->SetAutoSize(!row.fixedSize);
                c->SetBounds(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height);
                // The font first: a label that sizes itself to its caption
                // measures it once, in its own font.
                if constexpr (!std::is_same_v<Control, TRixArrayBtn>)
                    c->SetFont(controlTable::toolkitFont(row.font, row.color));
                c->SetCaption(controlTable::captionOf(row));
                if constexpr (std::is_same_v<Control, TRixArrayBtn>)
                    setUpMenu(controlTable::toolkitFont(row.font, row.color));
                if constexpr (std::is_same_v<Control, TSpeedButton>) {
                    if (row.group != 0) {
                        c->SetGroupIndex(row.group);
                        c->SetAllowAllUp(true);
                    }
                }
                describeControl(c, row, i > 0 ? &controlTable::rows[i - 1] : nullptr);
            },
            row.member);
    }

    drawLogo(Image1->Picture());
    Image1->SetAutoSize(true);
    Image1->SetTransparent(true);
    Image1->SetCursor(crHandPoint);
    Image1->PictureChanged();
}

// The mode menu's settings, in the order a stored form applies them.
void TForm1::setUpMenu(const TFont& font) {
    menuBtn->SetBorder(5);
    menuBtn->SetBtnSpacing(2);
    menuBtn->SetBtnShape(bsFlat);
    menuBtn->SetBtnWidth(120);
    menuBtn->SetColumns(1);
    menuBtn->SetFont(font);
    menuBtn->SetRows(modeCount);
}

void TForm1::FormCreate(TObject*) {
    resetTree();
    // Every box has its place from the start: the keys may move over them
    // before the picture is first painted.
    rules::layOutPicture();
    // Until the picture first changes, the treebox draws it from the records.
    treebox->SetRetainsPixels(false);
    // The journal view is drawn from the journal in every paint: it keeps no
    // pixels of its own.
    actionbox->SetRetainsPixels(false);
    menuBtn->Canvas()->Font.Name = fontName;
    menuBtn->Canvas()->Font.Height = 20;
    editMode = emPlaceA;
    showState();
    showStatus();
    scanMove = smChild;
    // The keys start in the tree picture, on element 1, which a screen reader
    // hears as the focused item once the window comes up.
    focusOn(treebox);
    keepKeyFocus();
    setUpFiles();
}

void TForm1::FormDestroy(TObject*) { treeBitmap.reset(); }

// The start state: element 1 alone, in use and marked at column 1, row 1.
void TForm1::resetTree() { rules::resetTree(markedElement, scanMove); }

// The marked element's fields and the free count. With no element marked the
// six element fields show 0: there is no record 0 to read them from.
void TForm1::showStatus() {
    const TElementNr m = markedElement;
    const TElement none{};
    const TElement& e = m != 0 ? elements[m] : none;
    marktext->SetCaption(std::to_string(m));
    xtext->SetCaption(std::to_string(e.x));
    ytext->SetCaption(std::to_string(e.y));
    parenttext->SetCaption(std::to_string(e.parent));
    childtext->SetCaption(std::to_string(e.child));
    previoustext->SetCaption(std::to_string(e.previous));
    nexttext->SetCaption(std::to_string(e.next));
    freeText->SetCaption(std::to_string(freeCount));
    refreshRecords();
}

void TForm1::moveMark(TElementNr n) {
    const TElementNr was = rules::markElement(markedElement, n);
    redrawElements(was, n);
    showStatus();
}

void TForm1::markElement(TElementNr n) {
    moveMark(n);
    recordTable::TStep step;
    step.kind = recordTable::skMark;
    step.to = n;
    tellStep(step, sentences::marked(n));
}

void TForm1::unmarkElement() {
    const TElementNr was = rules::unmarkElement(markedElement);
    if (was == 0) return;
    redrawElements(was, 0);
    recordTable::TStep step;
    step.kind = recordTable::skMark;
    tellStep(step, sentences::unmarked(was));
}

void TForm1::initBtnClick(TObject*) {
    if (restartExercise()) return;
    // The reset turns linking off: "link" comes up with it once the input
    // ends (showState).
    resetTree();
    drawTree();
    drawJournal();
    showStatus();
    recordTable::TStep step;
    step.kind = recordTable::skInit;
    tellStep(step, sentences::init());
}

// One step of the walk per press: the mark moves to the element reached.
void TForm1::downbtnClick(TObject*) {
    if (exerciseRefusesScan()) return;
    recordTable::TStep step;
    step.kind = recordTable::skScan;
    step.from = markedElement;
    step.incoming = scanMove;
    TElementNr reached = 0;
    const rules::TRefusal r = rules::scanStep(markedElement, scanMove, reached);
    // With no mark, the records window's line says why the walk has not
    // moved, and is what is told, as for every step while it is open; the
    // message line shows the refusal as ever.
    if (r == rules::rfNoMark && recordsView) {
        say(catalogue::tr(rules::refusalMessage(r)), recordsView->Step(step));
        return;
    }
    report(r);
    if (r != rules::rfNone) return;
    if (reached != 0) ++scansSinceStart_;
    step.taken = scanMove;
    step.to = reached;
    // While the records window is open, the step's line alone is told: it
    // names the element reached.
    if (reached != 0 && recordsView)
        moveMark(reached);
    else if (reached != 0)
        markElement(reached);
    else
        msglabel->SetCaption(catalogue::tr(msgWalkEnded));
    showStatus();
    tellStep(step, sentences::scan(step.from, step.taken, reached, step.incoming == smNone));
}

// The logo opens the web page; where no browser can be started, the message
// line says so instead of nothing happening.
void TForm1::Image1Click(TObject*) {
    const auto noBrowser = [this] { say(catalogue::tr(msgNoBrowser)); };
    if (OpenURL(this, websiteAddress(), noBrowser))
        tell(sentences::pageOpening());
    else
        noBrowser();
}
