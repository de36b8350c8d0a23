// The window's file commands: open, save, save as, the tree picture as a PNG
// file and the records on the clipboard; the context menu, built from the
// command table (window/commands.h); the title that names the file; the
// question before unsaved changes are lost; and the recovery file, rewritten after every change so that a crash
// loses at most the last gesture.
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tree/store_check.h"
#include "window/Unit1.h"
#include "window/rules/catalogue.h"
#include "window/commands.h"
#include "window/rules/file_texts.h"
#include "window/control_table.h"
#include "window/rules/sentences.h"
#include "window/rules/session_io.h"

using namespace tree_unit;
using catalogue::format;
using catalogue::tr;

namespace {

const TFileKind treeFiles() { return {tr(NV_TEXT("files", "Norvant trees")), "norvant"}; }
const TFileKind pictureFiles() { return {tr(NV_TEXT("files", "PNG pictures")), "png"}; }

// The name a save dialog suggests for a tree that no file holds yet, without
// its suffix: "tree" in the reader's language.
std::string suggestedName() { return tr(NV_TEXT("file names", "tree")); }

// Where a dialog starts when there is no file yet: the folder the program was
// started in.
std::string startFolder() {
    std::vector<char> buffer(4096);
    return ::getcwd(buffer.data(), buffer.size()) != nullptr ? std::string(buffer.data()) : std::string();
}

std::string withSuffix(const std::string& path, const std::string& from, const std::string& to) {
    if (path.size() > from.size() && path.compare(path.size() - from.size(), from.size(), from) == 0)
        return path.substr(0, path.size() - from.size()) + to;
    return path + to;
}

}  // namespace

// The context menu on the journal view, the status panel and the window's
// background, and the recovery folder's first look; called while the form is made.
void TForm1::setUpFiles() {
    contextMenu_ = std::make_unique<TPopupMenu>();
    for (const commands::TCommand& c : commands::table)
        if (c.caption.source != nullptr)
            contextMenu_->Items.push_back({tr(c.caption), commands::keys(c), [this, &c] { runCommand(c); }, {}});
    // The exercises that come with Norvant are read the first time the menu
    // opens, not as the window is made.
    contextMenu_->BeforePopup = [this, listed = false]() mutable {
        if (listed) return;
        listed = true;
        if (TPopupMenu::Item exercises = exercisesMenu(); !exercises.items.empty())
            contextMenu_->Items.push_back(std::move(exercises));
    };
    PopupMenu = contextMenu_.get();
    actionbox->PopupMenu = contextMenu_.get();
    for (TControl* c : Controls()) {
        if (dynamic_cast<TLabel*>(c) != nullptr || dynamic_cast<TStaticText*>(c) != nullptr)
            c->PopupMenu = contextMenu_.get();
    }
    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
    OnInputDone = [this](TObject* s) { FormInputDone(s); };
    EndOnTerminationSignals();

    files_.savedTree = treeText();
    files_.recovery = std::make_unique<session_io::TRecovery>(session_io::TRecovery::folder());
    // At start only a look at the folder: the offer waits until the window is up.
    if (files_.recovery->anyFiles()) CallSoon(this, [this] { offerRecovery(); });
}

bool TForm1::menuKey(uint16_t key, TShiftState shift) {
    if (key == vkApps || (key == vkF10 && (shift & (ssCtrl | ssAlt | ssShift)) == ssShift)) {
        contextMenu_->Popup(actionbox, gridMargin, gridMargin, true);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------
// The session as text, the title and the recovery file

std::string TForm1::sessionText() const {
    if (exercise_) return exerciseText();
    const uint8_t mode = editMode < modeCount ? uint8_t(editMode) : uint8_t(emPlaceA);
    return session_file::writeSession(session_file::currentSession(markedElement, mode, uint8_t(scanMove)));
}

// The session without the mark, the mode and the scan, which change no tree.
std::string TForm1::treeText() const { return session_file::writeSession(session_file::currentSession(0, 0, 0)); }

bool TForm1::modified() const { return treeText() != files_.savedTree; }

// A session that no file holds yet keeps the program's own name, as at start;
// an exercise that no file holds yet is named by its title. Solved, the title
// says so.
void TForm1::showTitle() {
    std::string name;
    if (!files_.path.empty()) {
        name = session_io::shownName(files_.path);
    } else if (exercise_) {
        name =
            exercise::textFor(*exercise_, catalogue::readerLanguages(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                                                     std::getenv("LANG"), std::getenv("LANGUAGE")))
                .title;
    } else {
        SetCaption(controlTable::caption);
        return;
    }
    if (exercise_ && exerciseSolved_)
        SetCaption(modified() ? format(NV_TEXT("title", "%1 (solved) [modified] – Norvant"), {name})
                              : format(NV_TEXT("title", "%1 (solved) – Norvant"), {name}));
    else
        SetCaption(modified() ? format(NV_TEXT("title", "%1 [modified] – Norvant"), {name})
                              : format(NV_TEXT("title", "%1 – Norvant"), {name}));
}

// After every gesture: the recovery file holds the session while it has changes
// that no file holds, and there is none while it has not. A recovery file that
// cannot be written is said once, until one is written again; every change
// tries again.
void TForm1::noteChanges() {
    if (modified()) {
        const std::string text = sessionText();
        std::string reason;
        if (text == files_.recoveryText) {
            // The recovery file holds it already.
        } else if (files_.recovery->write(text, files_.path, reason)) {
            files_.recoveryText = text;
            files_.recoveryFailureTold = false;
        } else if (!files_.recoveryFailureTold) {
            files_.recoveryFailureTold = true;
            const TFileMessage m = fittedMessage(
                NV_TEXT("messages", "no recovery file can be written"),
                NV_TEXT("files", "no recovery file can be kept in %1 (%2): after a crash this tree cannot be restored"),
                session_io::TRecovery::folder(), reason);
            say(m.shown, m.told);
        }
    } else if (!files_.recoveryText.empty()) {
        files_.recovery->remove();
        files_.recoveryText.clear();
    }
    showTitle();
}

void TForm1::FormInputDone(TObject*) {
    showState();
    followExercise();
    noteChanges();
}

void TForm1::offerRecovery() {
    std::string path = files_.recovery->orphan();
    exercise_rules::TTreeFile tree;
    const session_file::TSession& session = tree.session;
    std::string message;
    // A recovery file that cannot be read back (made by a newer Norvant, or
    // damaged) is kept where the next start does not look, and said once; the
    // next one is offered then.
    while (!path.empty() && !exercise_rules::openTreeFile(path, tree, message)) {
        std::string reason;
        const std::string kept = session_io::TRecovery::keepAside(path, reason);
        const TFileMessage m =
            kept.empty()
                ? fittedMessage(
                      NV_TEXT("messages", "unreadable recovery file left in place"),
                      NV_TEXT("files",
                              "a recovery file could not be read, so it was not offered (%2); it stays as %1 (%3)"),
                      path, message, reason)
                : fittedMessage(
                      NV_TEXT("messages", "unreadable recovery file kept aside"),
                      NV_TEXT("files",
                              "a recovery file could not be read, so it was not offered (%2); it is kept as %1"),
                      kept, message);
        sayProblem(m.shown, m.told);
        path = kept.empty() ? "" : files_.recovery->orphan();
    }
    if (path.empty()) return;
    if (!AskChoice(this,
                   tr(NV_TEXT("files", "Norvant was not closed properly last time: restore the tree it was showing?")),
                   tr(NV_TEXT("files", "Restore")), tr(NV_TEXT("files", "Discard")))) {
        session_io::TRecovery::discard(path);
        tell(sentences::recoveryDiscarded());
        return;
    }
    const std::string file = session_io::TRecovery::fileOf(path);
    showExercise(tree);
    showSession(session);
    // The restored tree is the file it belongs to, with changes that the file
    // does not hold (unless it holds them after all).
    files_.path = file;
    files_.savedTree.clear();
    session_file::TSession onDisk;
    std::string unread;
    if (!tree.isExercise && !file.empty() && session_io::openSessionFile(file, onDisk, unread)) {
        onDisk.marked = 0;
        onDisk.mode = 0;
        onDisk.scanMove = 0;
        files_.savedTree = session_file::writeSession(onDisk);
    }
    session_io::TRecovery::discard(path);
    noteChanges();
    saySession(tr(NV_TEXT("messages", "the tree of the last session restored")));
}

// ---------------------------------------------------------------------------------
// Showing a session

void TForm1::startWith(const std::string& path, const session_file::TSession& session) {
    showSession(session);
    files_.path = path;
    files_.savedTree = treeText();
    // The title changes once the window is up, which the desktop first knows by
    // the program's own name.
    CallSoon(this, [this] { showTitle(); });
}

void TForm1::showSession(const session_file::TSession& session) {
    if (keyFocus_.overviewByKey) toggleOverview();
    putDown();
    session_file::loadSession(session);
    markedElement = session.marked;
    scanMove = static_cast<TScanMove>(session.scanMove);
    chooseMode(static_cast<TEditMode>(session.mode));
    showState();
    keyFocus_.element = 1;
    msglabel->SetCaption("");
    drawTree();
    drawJournal();
    showStatus();
}

// ---------------------------------------------------------------------------------
// The commands

// Before the session gives way to another, or the window closes: unsaved changes
// are saved, discarded or kept by the user's answer. True when it may go on.
bool TForm1::keepChanges(bool closing) {
    if (!modified()) return true;
    // A tree that no file holds has a sentence of its own, not a made-up name.
    std::string question;
    if (files_.path.empty())
        question = closing
                       ? tr(NV_TEXT("files", "Save the tree, which no file holds yet, before closing?"))
                       : tr(NV_TEXT("files", "Save the tree, which no file holds yet, before opening another file?"));
    else if (closing)
        question =
            format(NV_TEXT("files", "Save the changes to %1 before closing?"), {session_io::shownName(files_.path)});
    else
        question = format(NV_TEXT("files", "Save the changes to %1 before opening another file?"),
                          {session_io::shownName(files_.path)});
    switch (AskToSave(this, question)) {
        case saSave: return files_.path.empty() ? saveAs() : saveTo(files_.path);
        case saDiscard: return true;
        default: return false;
    }
}

void TForm1::FormCloseQuery(TObject*, bool& canClose) {
    canClose = keepChanges(true);
    if (canClose) files_.recovery->remove();
}

TForm1::TFileMessage TForm1::fittedMessage(catalogue::TText pattern, const std::string& name, const std::string& second,
                                           const std::string& third) {
    return fittedMessage(pattern, pattern, name, second, third);
}

TForm1::TFileMessage TForm1::fittedMessage(catalogue::TText line, catalogue::TText whole, const std::string& name,
                                           const std::string& second, const std::string& third) {
    const auto fill = [&](const std::string& first) { return format(line, {first, second, third}); };
    TFileMessage m;
    m.told = format(whole, {name, second, third});
    m.shown = fill(name);
    TBitmap measure;
    TCanvas* canvas = measure.Canvas();
    canvas->Font = msglabel->Font();
    const auto fits = [&](const std::string& text) { return canvas->TextWidth(text) <= msglabel->Width(); };
    if (fits(m.shown)) return m;
    // Where a character starts: a text is cut between characters only.
    const auto starts = [](const std::string& text) {
        std::vector<size_t> at;
        for (size_t i = 0; i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) at.push_back(i);
        return at;
    };
    const std::string ellipsis = "\u2026";
    // The most characters of the name that fit, half from its start and half
    // from its end; then the end of the line cut, where the rest is too long.
    const std::vector<size_t> inName = starts(name);
    size_t low = 0, high = inName.size();  // kept characters: low fits (0 being the bare ellipsis), high does not
    const auto shortened = [&](size_t kept) {
        if (kept == 0) return fill(ellipsis);
        const size_t head = inName[(kept + 1) / 2];
        const size_t tail = kept / 2 == 0 ? name.size() : inName[inName.size() - kept / 2];
        return fill(name.substr(0, head) + ellipsis + name.substr(tail));
    };
    if (fits(shortened(0))) {
        while (high - low > 1) {
            const size_t mid = (low + high) / 2;
            (fits(shortened(mid)) ? low : high) = mid;
        }
        m.shown = shortened(low);
        return m;
    }
    const std::string bare = shortened(0);
    const std::vector<size_t> inBare = starts(bare);
    size_t kept = inBare.size();
    while (kept > 0 && !fits(bare.substr(0, inBare[kept - 1]) + ellipsis)) --kept;
    m.shown = kept > 0 ? bare.substr(0, inBare[kept - 1]) + ellipsis : ellipsis;
    return m;
}

TForm1::TFileMessage TForm1::fileMessage(catalogue::TText pattern, const std::string& path) {
    return fittedMessage(pattern, session_io::shownName(path));
}

void TForm1::openCommand() {
    if (!keepChanges(false)) return;
    const std::string folder = files_.path.empty() ? startFolder() : files_.path.substr(0, files_.path.rfind('/') + 1);
    const std::string path = PromptForOpen(this, tr(NV_TEXT("files", "Open a tree")), treeFiles(), folder);
    if (path.empty()) return;
    exercise_rules::TTreeFile file;
    std::string message;
    if (!exercise_rules::openTreeFile(path, file, message)) {
        sayProblem(message);
        return;
    }
    showExercise(file);
    showSession(file.session);
    files_.path = path;
    files_.savedTree = treeText();
    noteChanges();
    const TFileMessage m = fileMessage(NV_TEXT("messages", "%1 opened"), path);
    saySession(m.shown, m.told);
}

void TForm1::sayProblem(const std::string& message) { sayProblem(message, message); }

// The message line shows the short text; the box reads the whole sentence, and
// a screen reader hears it there once, not also as a notice.
void TForm1::sayProblem(const std::string& shown, const std::string& told) {
    msglabel->SetCaption(shown);
    msglabel->Accessible.text = told;
    msglabel->AccessibleChanged();
    ShowProblem(this, told);
}

bool TForm1::saveTo(const std::string& path) {
    std::string reason;
    if (!exercise_rules::writeTreeFile(path, sessionText(), reason)) {
        const TFileMessage m =
            fittedMessage(NV_TEXT("files", "%1 not saved"),
                          NV_TEXT("files", "%1 could not be saved (%2), so the tree is still unsaved"),
                          session_io::shownName(path), reason);
        sayProblem(m.shown, m.told);
        return false;
    }
    files_.path = path;
    files_.savedTree = treeText();
    noteChanges();
    const TFileMessage m = fileMessage(NV_TEXT("messages", "%1 saved"), path);
    say(m.shown, m.told);
    return true;
}

bool TForm1::saveAs() {
    const std::string suggested =
        files_.path.empty() ? startFolder() + "/" + suggestedName() + ".norvant" : files_.path;
    const std::string path = PromptForSave(this, tr(NV_TEXT("files", "Save the tree")), treeFiles(), suggested);
    return !path.empty() && saveTo(path);
}

void TForm1::saveCommand() {
    if (files_.path.empty())
        saveAs();
    else
        saveTo(files_.path);
}

void TForm1::saveAsCommand() { saveAs(); }

void TForm1::exportPictureCommand() {
    const std::string suggested = files_.path.empty() ? startFolder() + "/" + suggestedName() + ".png"
                                                      : withSuffix(files_.path, ".norvant", ".png");
    const std::string path =
        PromptForSave(this, tr(NV_TEXT("files", "Export the tree picture")), pictureFiles(), suggested);
    if (path.empty()) return;
    std::string png, reason;
    makePicture();
    if (!PictureAsPng(treeBitmap->Canvas(), png)) reason = tr(NV_TEXT("files", "the picture could not be made"));
    if (!reason.empty() || !session_io::writeFileAtomically(path, png, reason)) {
        const TFileMessage m = fittedMessage(NV_TEXT("files", "%1 not saved"),
                                             NV_TEXT("files", "the picture could not be saved as %1: %2"),
                                             session_io::shownName(path), reason);
        sayProblem(m.shown, m.told);
        return;
    }
    const TFileMessage m = fileMessage(NV_TEXT("messages", "the tree picture saved as %1"), path);
    say(m.shown, m.told);
}

// The 50 records as the records window shows them: a header row of the field
// names, then one row per element with its state, its link status, its four
// links and its place in the picture (0: none).
void TForm1::copyRecordsCommand() {
    recordTable::TRecords now;
    recordTable::snapshot(now);
    CopyTable(recordTable::tableRows(now));
    say(tr(NV_TEXT("messages", "the 50 records copied as a table")));
}
