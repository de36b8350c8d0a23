// Unit1: the main window. It holds the tree picture, the journal view, the mode
// menu, the command buttons and the status panel, made and bound from the
// control table, and owns the window-level state of the gestures and the keys.
//
// The window is spread over one file per concern:
//   control_table.h   every control: its place, caption, font, handlers
//   main_window.cpp   creation, reset, status panel, marking, init, scan, logo
//   tree_picture.cpp  drawing of the tree, the drag box, the views' frames
//   journal_view.cpp  the journal list and the link, undo and purge buttons
//   gestures.cpp      the mode menu and the mouse gestures on the tree picture
//   overview.cpp      the element overview behind the "elements" button
//   logo.cpp          the logo's picture
//   commands.h/.cpp   the command keys: one row each, dispatched, in the context
//                     menu and named in the tooltips
//   keyboard.cpp      the keys: the command table's dispatch, the focus and its marks
//   key_focus.h       where the keys work the window
//   screen_reader.cpp what each control tells a screen reader, and the sentences said
//   records_view.cpp  the records window beside the main window
//   file_commands.cpp the file commands, the context menu, the title, the
//                     question before changes are lost, the recovery file
//   file_session.h    the file the session belongs to and its recovery file
//   exercise_window.cpp  an exercise's task, check and limits for the learner
//   exercise_teacher.cpp Set as Start and Save as Exercise... for the teacher
// What the gestures, the scan and the reset may do, and where the picture puts
// each box, is the rules unit's (rules/rules.h); the handlers here find the
// elements under the mouse, call it and draw the result. Beside it in rules/,
// with no toolkit either and including nothing of this folder: focus.h (the
// focus's moves in the picture), sentences.h (what is said), records.h (the
// records window's contents), link_status.h, session_io.h (files on disk),
// file_texts.h (what is said about files), exercise_rules.h and
// exercise_texts.h (an exercise's rules and texts), and catalogue.h (every
// text). The colours are roles of the theme (platform/theme.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/rixArrayBtn.h"
#include "platform/dialogs.h"
#include "platform/exercise_dialog.h"
#include "platform/forms.h"
#include "platform/theme.h"
#include "tree/session_file.h"
#include "tree/tree_unit.h"
#include "window/rules/exercise_rules.h"
#include "window/file_session.h"
#include "window/key_focus.h"
#include "window/rules/records.h"
#include "window/rules/rules.h"
#include "window/rules/session_io.h"

class TRecordsView;
namespace controlTable {
struct Row;
}
namespace commands {
struct TCommand;
}

// The font of every text the window draws.
inline constexpr const char* fontName = "arial";
// Its height in the views: the boxes' numbers and the journal's lines.
inline constexpr int viewFontHeight = 18;

// Where a drag stands: idle, pressed on a box (nothing drawn yet), or the
// box's copy following the mouse.
enum TDragState : uint8_t { dsIdle, dsPressed, dsDragging };

class TForm1 : public TForm {
public:
    TForm1();
    ~TForm1() override;

    // Controls, made from the control table (control_table.h), which says
    // what each is.
    TImage* Image1 = nullptr;
    TLabel* Label2 = nullptr;
    TRixArrayBtn* menuBtn = nullptr;
    TSpeedButton* initBtn = nullptr;
    TSpeedButton* startBtn = nullptr;
    TSpeedButton* downbtn = nullptr;
    TSpeedButton* undoBtn = nullptr;
    TSpeedButton* purgeBtn = nullptr;
    TLabel* Label10 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TLabel* Label3 = nullptr;
    TStaticText* marktext = nullptr;
    TLabel* Label1 = nullptr;
    TStaticText* freeText = nullptr;
    TLabel* Label4 = nullptr;
    TStaticText* xtext = nullptr;
    TLabel* Label5 = nullptr;
    TStaticText* ytext = nullptr;
    TLabel* Label6 = nullptr;
    TStaticText* parenttext = nullptr;
    TLabel* Label7 = nullptr;
    TStaticText* childtext = nullptr;
    TLabel* Label8 = nullptr;
    TStaticText* nexttext = nullptr;
    TLabel* Label9 = nullptr;
    TStaticText* previoustext = nullptr;
    TLabel* msglabel = nullptr;
    TPaintBox* actionbox = nullptr;
    TPaintBox* treebox = nullptr;

    // Window-level state. It lives as long as the window.
    TElementNr markedElement = 0;
    tree_unit::TScanMove scanMove = tree_unit::smNone;
    // The tree picture's pixels, made when the picture changes or is needed
    // as pixels, let go while the records window has the keys
    // (tree_picture.cpp); none before.
    std::unique_ptr<TBitmap> treeBitmap;
    // What treeBitmap shows of each element as it was last drawn there: its
    // box and the rectangle of its connector, or nothing. drawTree draws
    // anew only where this changes; drawnKept says whether it holds.
    struct TDrawnElement {
        bool shown = false;
        uint8_t marked = 0;
        TRect box{};
        TRect connector{};
        bool operator==(const TDrawnElement&) const = default;
    };
    TDrawnElement drawnElements[tree_unit::maxElement + 1]{};
    bool drawnKept = false;
    // The four texts of each line the journal view shows, as it was last
    // asked to show them, the first line first; drawJournal has only the
    // lines whose texts changed drawn again.
    std::vector<std::array<std::string, 4>> journalDrawn;
    // The edit mode, kept here alone: the mode menu shows it (showState).
    TEditMode editMode = emNone;
    bool overviewShown = false;  // the element overview covers the tree picture

    // Whether the copy of a dragged box follows the mouse.
    bool dragging() const { return dragState == dsDragging; }
    // Whether a press has armed a drag, its copy drawn yet or not.
    bool dragArmed() const { return dragState != dsIdle; }

    // Window operations.
    void resetTree();
    void showStatus();
    void markElement(TElementNr n);
    void unmarkElement();

    // The tree picture.
    TRect elementRect(TElementNr n) const;
    // In `face` where given, else in the marked or the plain face.
    void drawElementBox(TCanvas* canvas, int left, int top, TElementNr n, std::optional<TColor> face = std::nullopt);
    void drawElement(TElementNr n);
    void drawElementOn(TCanvas* canvas, TElementNr n);
    TDrawnElement elementDrawing(TElementNr n) const;
    std::vector<TElementNr> pictureOrder() const;
    void drawTree();
    bool makePicture();
    bool letGoOfPicture();
    void drawPicture();
    void paintTreeBand(TCanvas* canvas);
    void showElement(TElementNr n);
    void redrawElements(TElementNr a, TElementNr b);
    void drawDragBox(int x, int y);
    void hideDragBox();
    TElementNr elementAt(int x, int y) const;
    void clearTreeBitmap();
    void clearView(TCanvas* canvas, int width, int height);
    void frameControl(TControl* control);

    // The journal view.
    void drawJournal();
    // Line i's four texts as drawn: action, element, reference, link mark.
    std::array<std::string, 4> journalTexts(uint16_t i) const;
    std::string journalLine(uint16_t i) const;
    // Where line i of the journal view lies on it.
    TRect journalLineRect(uint16_t i) const;

    // The element overview: cell n's frame.
    TRect overviewCellRect(TElementNr n) const;
    void drawOverview(TCanvas* canvas);
    void showOverviewItems(bool shown);

    // What a screen reader hears: a control's role, name and description
    // (also its tooltip) from its row, the row before it naming a field; the
    // items of the menu, the journal view and the tree picture; the tree
    // picture's name, which the overview changes.
    void describeControl(TControl* control, const controlTable::Row& row, const controlTable::Row* before);
    size_t menuItemCount() const;
    TAccessibleItem menuItem(size_t i);
    size_t journalItemCount() const;
    TAccessibleItem journalItem(size_t i);
    size_t treeItemCount() const;
    TAccessibleItem treeItem(size_t i);
    void nameTreePicture();
    // What the last action did, said to a screen reader: the one channel of
    // every spoken outcome. The last sentence of a key or a click is heard.
    void tell(const std::string& sentence);
    // A message on the message line, and said unless it is empty.
    void say(const std::string& message);
    // One that the line shows shortened (`shown`) and a screen reader hears whole.
    void say(const std::string& shown, const std::string& told);
    // A file that could not be read or written: the message line shows why,
    // and a box tells it until it is closed. The box is what a screen reader
    // reads, so the message is heard once.
    void sayProblem(const std::string& message);
    void sayProblem(const std::string& shown, const std::string& told);
    // A refusal's message on the message line (none for rfNone), and said.
    void report(rules::TRefusal r);

    // The records window (records_view.cpp): open only while `recordsView`
    // is, opened and closed by R, and at start with --records.
    std::unique_ptr<TRecordsView> recordsView;
    bool recordsAtStart = false;
    void toggleRecords();
    void openRecords(bool activate);
    void closeRecords();
    // A key pressed in the records window: what it does there
    // (recordsKeyDown), then the end of every input, as for the main window's
    // own keys and clicks.
    void keyFromRecords(uint16_t key, TShiftState shift);
    void recordsKeyDown(uint16_t key, TShiftState shift);
    // While the records window is open, the last scan step is drawn over the
    // tree picture: the box whose record it read, in the followed link's
    // colour, and a thick line along the link to the element reached.
    // Nothing while no step of the walk is shown (the area is empty).
    TRect walkArea() const;
    void showWalkStep();
    void drawWalkStep(TCanvas* canvas);

    // What a press or a drop on the tree picture does, for the mouse and the
    // keyboard alike: the rules unit's verdict, the message, the sentence
    // and the views that change.
    // A press in "mark" or "delete" on s (0: no element there); what refused it.
    rules::TRefusal pressAt(TElementNr s);
    rules::TRefusal dropOnto(TElementNr s, TElementNr t);

    // Event handlers.
    void FormCreate(TObject* sender);
    void FormDestroy(TObject* sender);
    void FormPaint(TObject* sender);
    void treeboxPaint(TObject* sender);
    void treeboxPaintOver(TObject* sender, TCanvas* canvas);
    void actionboxPaint(TObject* sender);
    void initBtnClick(TObject* sender);
    void startBtnClick(TObject* sender);
    void downbtnClick(TObject* sender);
    void undoBtnClick(TObject* sender);
    void purgeBtnClick(TObject* sender);
    void Image1Click(TObject* sender);
    void menuBtnBtnChange(TObject* sender, uint8_t BtnNr, TBtnStatus status, TMouseButton button);
    void menuBtnBtnPaint(TObject* sender, uint8_t BtnNr, TBtnStatus status);
    void treeboxMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
    void treeboxMouseMove(TObject* sender, TShiftState shift, int X, int Y);
    void treeboxMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
    void treeboxMouseLeave(TObject* sender);
    void treeboxMouseCancel(TObject* sender);
    void SpeedButton1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
    void SpeedButton1MouseUp(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
    void SpeedButton1MouseCancel(TObject* sender);
    void FormKeyDown(TObject* sender, uint16_t key, TShiftState shift);
    void FormMarksHidden(TObject* sender);
    void FormCloseQuery(TObject* sender, bool& canClose);
    void FormInputDone(TObject* sender);

    // The keys' own commands (keyboard.cpp), run from the command table
    // (window/commands.h): E shows the overview or takes it away again, I
    // tells the marked element's record in words.
    void elementsKey();
    void sayRecord();

    // Files (file_commands.cpp): the commands of the context menu and their keys,
    // the window's title, the question about unsaved changes, the recovery file.
    void openCommand();
    void saveCommand();
    void saveAsCommand();
    void exportPictureCommand();
    void copyRecordsCommand();
    // Shows the context menu for the Menu key and Shift+F10; false for any other key.
    bool menuKey(uint16_t key, TShiftState shift);
    // The session a file given on the command line holds, shown at start.
    void startWith(const std::string& path, const session_file::TSession& session);
    // Whether the tree differs from the one last opened or saved (or the start).
    bool modified() const;
    // The path of the file the session belongs to; "" before it was saved.
    const std::string& filePath() const { return files_.path; }

    // Exercises (exercise_window.cpp): the task beside the status panel while
    // one is open, the check, the limits, solved; and the teacher's commands.
    void checkCommand();
    void taskCommand();
    void setStartCommand();
    void saveExerciseCommand();
    // What Save as Exercise... asks first (from the exercise open, if any), and
    // the exercise it makes of the answers: the start set, the tree or the mark
    // shown as the goal. False with the problem when it cannot be one.
    TExerciseForm exerciseForm() const;
    bool makeExercise(const TExerciseForm& form, exercise::TExercise& x, std::string& problem) const;
    // A tree file given on the command line, shown at start: a session, or an
    // exercise with its task.
    void startWith(const std::string& path, const exercise_rules::TTreeFile& file);
    // The exercise open, or none; the edits made in it so far.
    const exercise::TExercise* openExercise() const { return exercise_.get(); }
    uint32_t exerciseEdits() const { return exerciseEdits_; }
    bool exerciseSolved() const { return exerciseSolved_; }
    // The panel that shows the task; none before an exercise was opened.
    TPaintBox* taskPanel() const { return taskPanel_; }

    // The keyboard's state, for the views and the tests.
    const TControl* focusedStop() const { return keyFocus_.stop; }
    TElementNr focusedElement() const { return keyFocus_.element; }
    TElementNr pickedSource() const { return keyFocus_.source; }
    uint16_t focusedJournalLine() const { return keyFocus_.journalLine; }
    TElementNr focusedCell() const { return keyFocus_.overviewCell; }

private:
    // A step's sentence told; while the records window is open, its line
    // instead, which says the step with what it changed.
    // `focus`: the keys' focus moved to that element, which the sentence ends with.
    void tellStep(const recordTable::TStep& step, const std::string& sentence, TElementNr focus = 0);
    // The edit just made in mode m, with the journal line it added.
    recordTable::TStep editStep(TEditMode m, TElementNr s, TElementNr t) const;
    // A session put in place whole (a file opened, a tree restored): the
    // message shown, and said as a step of the records window.
    void saySession(const std::string& sentence);
    void saySession(const std::string& shown, const std::string& told);
    // The records window follows a change that is no step of its own.
    void refreshRecords();
    // The mark moves to n, drawn and shown in the status panel, untold.
    void moveMark(TElementNr n);
    // Files (file_commands.cpp).
    void setUpFiles();
    void offerRecovery();
    bool saveTo(const std::string& path);
    bool saveAs();
    // A message about the file at `path` (the pattern's %1 is its name): whole
    // in `told`; in `shown` with the name shortened in its middle where the
    // whole would not fit the message line.
    struct TFileMessage {
        std::string shown, told;
    };
    TFileMessage fileMessage(catalogue::TText pattern, const std::string& path);
    // The same of any message whose %1 is a name or a path that may be
    // shortened, with %2 and %3 as given; where even the shortest name leaves
    // the line too long, its end is cut.
    TFileMessage fittedMessage(catalogue::TText pattern, const std::string& name, const std::string& second = "",
                               const std::string& third = "");
    // One whose line shows a shorter sentence (`line`) than a screen reader hears.
    TFileMessage fittedMessage(catalogue::TText line, catalogue::TText whole, const std::string& name,
                               const std::string& second = "", const std::string& third = "");
    bool keepChanges(bool closing);
    void showSession(const session_file::TSession& session);
    std::string sessionText() const;
    std::string treeText() const;
    void noteChanges();
    void showTitle();
    // The file the session belongs to and its recovery file (file_session.h).
    TFileSession files_;
    std::unique_ptr<TPopupMenu> contextMenu_;

    // Exercises (exercise_window.cpp).
    void showExercise(const exercise_rules::TTreeFile& file);
    std::string exerciseText() const;
    std::string exerciseSentence() const;
    bool exerciseRefusesMode(TEditMode m);
    bool exerciseRefusesEdit();
    bool exerciseRefusesScan();
    bool restartExercise();
    void exerciseEdited();
    void followExercise();
    void layOutTaskPanel();
    void taskPanelPaint(TObject* sender);
    TPopupMenu::Item exercisesMenu();
    void openExerciseFile(const std::string& path);
    std::unique_ptr<exercise::TExercise> exercise_;
    uint32_t exerciseEdits_ = 0;
    bool exerciseSolved_ = false;
    std::string exerciseCheck_;  // the last check's sentence, shown on the panel
    TPaintBox* taskPanel_ = nullptr;
    // The start that "Set as Start" took, for the next "Save as Exercise...".
    std::unique_ptr<session_file::TSession> teacherStart_;
    uint32_t scansSinceStart_ = 0;

    void buildControls();
    void setUpMenu(const TFont& font);
    // No element under the mouse any more: hoverElement 0 and the arrow.
    void forgetHover();

    // The keyboard (keyboard.cpp).
    // The focus stop i places after the focused one in Tab order (before it
    // when i is negative).
    TControl* stopAfter(int i) const;
    void focusOn(TControl* stop);
    void chooseMode(TEditMode m);
    // Mode m chosen, unless the exercise refuses it (gestures.cpp).
    void setMode(TEditMode m);
    // The mode menu shows editMode and the link button the store's linkMode:
    // the one place either is shown, at the end of every input and when a
    // session is shown (gestures.cpp).
    void showState();
    void runCommand(TSpeedButton* button);
    // Runs a row of the command table (window/commands.h).
    void runCommand(const commands::TCommand& command);
    void toggleOverview();
    void pressFocused();
    void moveTreeFocus(uint16_t key);
    void moveJournalFocus(uint16_t key);
    void moveOverviewFocus(uint16_t key);
    // The tree picture's focus to element n, if the keys work there and n
    // has a place; whether it went.
    bool keyFocusTo(TElementNr n);
    void keepJournalFocus();
    void pressBox(TElementNr f);
    void putDown();
    void cancelDrag();
    void keepKeyFocus();
    void showKeyMarks();
    // Where the keys work the window (key_focus.h).
    TKeyFocus keyFocus_;

    // The state of the mouse gestures on the tree picture.
    TDragState dragState = dsIdle;
    TElementNr hoverElement = 0;  // element under the mouse while idle
    TElementNr dragSource = 0;
    TRect dragRect{};
    int dragOffsetX = 0;  // the press's offset from the source box's top-left corner
    int dragOffsetY = 0;
    TElementNr dropTarget = 0;
};

// The closed path (left, top) -> (left, bottom) -> (right, bottom) -> (right,
// top) -> (left, top) in the canvas's pen: a one-pixel ring through those
// corners, every corner drawn.
void drawRing(TCanvas* canvas, int left, int top, int right, int bottom);

// The logo: Norvant's own 125 x 30 mark, drawn into the picture.
void drawLogo(TBitmap* picture);

// The web page the logo opens, in the reader's language where the build has
// one for it (NORVANT_WEBSITES), else NORVANT_WEBSITE; fixed when the program
// is built.
std::string websiteAddress();
// The page for a language ("de_AT") among pages given as
// "de=https://...|fr=https://...", trying "de_AT" and then "de"; else fallback.
std::string websiteFor(const std::string& language, std::string_view pages, std::string_view fallback);
