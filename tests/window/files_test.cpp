// A session saved and opened in a fresh window shows the same picture, journal and
// status panel, and undo there takes back what it would have taken back before.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/store_invariants.h"
#include "tests/support/temp_files.h"
#include "tests/window/window_fixture.h"
#include "tree/session_file.h"
#include "window/records_view.h"

namespace {

namespace fs = std::filesystem;
using store_support::contents;
using store_support::put;
using store_support::TempFolder;

// An environment variable set for the test, as it was again after it.
struct ScopedEnv {
    std::string name, was;
    bool had;
    ScopedEnv(const char* n, const std::string& value) : name(n), had(std::getenv(n) != nullptr) {
        if (had) was = std::getenv(n);
        setenv(n, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had)
            setenv(name.c_str(), was.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// The recovery files in a state folder ($XDG_STATE_HOME).
std::vector<std::string> recoveryFiles(const std::string& state) {
    std::vector<std::string> found;
    std::error_code e;
    for (const fs::directory_entry& f : fs::directory_iterator(state + "/norvant", e)) {
        const std::string name = f.path().filename().string();
        if (name.starts_with("window-") && name.ends_with(".norvant")) found.push_back(f.path().string());
    }
    return found;
}

struct Shown {
    std::vector<TColor> tree, journal;
    std::vector<std::string> panel;
    std::vector<Rec> records;
    bool operator==(const Shown&) const = default;
};

class FileWindow : public MainWindow {
protected:
    Shown shown() {
        simulate::processEvents();
        Shown s{treeScreen(), simulate::screenPixels(form, form->actionbox), {}, records()};
        for (TControl* t : {form->marktext, form->xtext, form->ytext, form->parenttext, form->childtext, form->nexttext,
                            form->previoustext, form->freeText})
            s.panel.push_back(t->Caption());
        return s;
    }
    std::string saved() const {
        return session_file::writeSession(
            session_file::currentSession(form->markedElement, uint8_t(form->editMode), uint8_t(form->scanMove)));
    }
    // The session of a few edits held by the file at path, as if opened and saved.
    void savedAs(const std::string& path) {
        chooseMode(emPlaceChildA);
        for (uint32_t s : {2u, 3u}) dragOnto(s, 1);
        session_file::TSession session;
        ASSERT_EQ(session_file::readSession(saved(), session, treeGrid).fault, session_file::rdOk);
        form->startWith(path, session);
        form->saveCommand();
        simulate::processEvents();
        ASSERT_FALSE(form->modified());
        ASSERT_EQ(form->Caption(), session_io::shownName(path) + " – Norvant");
    }
    // The window closed and a fresh one made, as at a new start.
    void reopen() {
        FreeForm(form);
        form = new TForm1;
        form->DoCreate();
        form->Show();
        simulate::processEvents();
    }
};

TEST_F(FileWindow, AnOpenedSessionShowsWhatWasSavedAndUndoesTheSame) {
    // 1(2(4) 3 5), then 3 deleted and 4 replaced by a free element, 2 marked.
    chooseMode(emPlaceChildA);
    for (uint32_t s : {2u, 3u, 5u}) dragOnto(s, 1);
    dragOnto(4, 2);
    chooseMode(emDelete);
    click(3);
    chooseMode(emReplace);
    dragOnto(6, 4);
    chooseMode(emMark);
    click(2);
    ASSERT_EQ(tree_unit::journalTop, 6u);
    ASSERT_EQ(form->markedElement, 2u);
    const std::string text = saved();
    const Shown before = shown();
    clickButton(form->undoBtn);
    const Shown undoneBefore = shown();

    reopen();
    session_file::TSession session;
    ASSERT_EQ(session_file::readSession(text, session, treeGrid).fault, session_file::rdOk);
    form->startWith("class.norvant", session);
    EXPECT_TRUE(shown() == before);
    EXPECT_EQ(saved(), text);
    EXPECT_FALSE(form->modified());
    clickButton(form->undoBtn);
    EXPECT_TRUE(shown() == undoneBefore);
    EXPECT_TRUE(form->modified());
}

// The title a start with a file shows once the window is up is not set when
// the window is gone by then (the sanitizer build sees a freed window used).
TEST_F(FileWindow, AStartWithAFileWhoseWindowGoesAtOnceLeavesNothingBehind) {
    session_file::TSession session;
    ASSERT_EQ(session_file::readSession(saved(), session, treeGrid).fault, session_file::rdOk);
    form->startWith("class.norvant", session);
    reopen();
    EXPECT_FALSE(form->modified());
}

// A file's name too long for the message line is shortened in its middle
// there, between whole characters; a screen reader hears it whole.
TEST_F(FileWindow, ALongFileNameIsShortenedOnTheMessageLineAndToldWhole) {
    char folder[] = "/tmp/norvant-files-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    struct Case {
        const char* name;
    };
    for (const Case c :
         {Case{"short.norvant"}, Case{"the-tree-from-tuesdays-lesson-on-siblings-and-their-links-drawn-again.norvant"},
          Case{"Bäume-über-Bäume-für-die-Übung-am-Dienstag-mit-Geschwistern-und-Eltern.norvant"}}) {
        const std::string name = c.name;
        const std::string path = std::string(folder) + "/" + name;
        session_file::TSession session;
        ASSERT_EQ(session_file::readSession(saved(), session, treeGrid).fault, session_file::rdOk);
        form->startWith(path, session);
        form->saveCommand();
        EXPECT_EQ(form->msglabel->Accessible.text, name + " saved");
        const std::string shown = message();
        TBitmap bitmap;
        bitmap.Canvas()->Font = form->msglabel->Font();
        EXPECT_LE(bitmap.Canvas()->TextWidth(shown), form->msglabel->Width()) << shown;
        if (shown == name + " saved") continue;
        const std::string ellipsis = "\u2026";
        const size_t cut = shown.find(ellipsis);
        ASSERT_NE(cut, std::string::npos) << shown;
        const std::string head = shown.substr(0, cut);
        const std::string tail = shown.substr(cut + ellipsis.size());
        EXPECT_TRUE(name.starts_with(head)) << shown;
        EXPECT_TRUE((name + " saved").ends_with(tail)) << shown;
        EXPECT_GE(head.size(), 8u) << "most of the line is the name: " << shown;
        EXPECT_GE(tail.size(), 8u + std::string(" saved").size()) << shown;
        // Cut between characters: each part is whole UTF-8.
        for (const std::string& part : {head, tail})
            EXPECT_TRUE(part.empty() || (static_cast<unsigned char>(part[0]) & 0xC0) != 0x80) << shown;
        EXPECT_NE(static_cast<unsigned char>(head.back()) & 0xC0, 0xC0u) << "a character's first byte ends the head";
        std::remove(path.c_str());
    }
    std::remove((std::string(folder) + "/short.norvant").c_str());
    rmdir(folder);
}

// A key of the records window that changes the session ends as a key of the
// main window does: the title says the session is modified and the recovery
// file holds it, so that a crash loses nothing.
TEST_F(FileWindow, KeysInTheRecordsWindowMarkTheTitleAndWriteTheRecovery) {
    struct Case {
        const char* what;
        uint16_t key;
        TShiftState shift;
    };
    for (const Case c : {Case{"undo", 'Z', ssCtrl}, Case{"link", 'L', 0}}) {
        SCOPED_TRACE(c.what);
        TempFolder state, work;
        ScopedEnv env("XDG_STATE_HOME", state.path);
        reopen();
        savedAs(work.path + "/class.norvant");
        simulate::keyPress(form, 'R');
        ASSERT_NE(form->recordsView, nullptr);
        simulate::keyPressIn(form->recordsView->Table(), c.key, c.shift);
        EXPECT_TRUE(form->modified());
        EXPECT_EQ(form->Caption(), "class.norvant [modified] – Norvant");
        const std::vector<std::string> recovery = recoveryFiles(state.path);
        ASSERT_EQ(recovery.size(), 1u);
        EXPECT_EQ(contents(recovery[0]).substr(0, 15), "norvant tree 1\n");
        reopen();
    }
}

// Whether a text fits the message line, in the line's font.
bool fitsTheLine(TForm1* form, const std::string& text) {
    TBitmap bitmap;
    bitmap.Canvas()->Font = form->msglabel->Font();
    return bitmap.Canvas()->TextWidth(text) <= form->msglabel->Width();
}


// Where no recovery file can be written (the state folder is a file), the
// message line and a screen reader say so once, the line's text fitted to it;
// every change tries again, and once the folder can be made the recovery file
// is there.
TEST_F(FileWindow, ARecoveryFileThatCannotBeWrittenIsSaidOnceAndTriedAgain) {
    TempFolder root;
    const std::string state = root.path + "/state";
    put(state, "a file where the folder should be\n");
    ScopedEnv env("XDG_STATE_HOME", state);
    reopen();
    chooseMode(emPlaceChildA);
    dragOnto(2, 1);
    const std::string said = "no recovery file can be kept in " + state +
                             "/norvant (Not a directory): after a crash this tree cannot be restored";
    EXPECT_EQ(form->msglabel->Accessible.text, said);
    EXPECT_EQ(message(), "no recovery file can be written");
    EXPECT_TRUE(fitsTheLine(form, message())) << message();
    dragOnto(3, 1);
    EXPECT_EQ(message(), "") << "said once";
    fs::remove(state);
    dragOnto(4, 1);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(recoveryFiles(state).size(), 1u);
}

// A recovery file that cannot be read (made by a newer Norvant, or damaged) is
// neither offered nor deleted: it is moved aside, and a box and the message
// line say where and why, once.
TEST_F(FileWindow, AnUnreadableRecoveryFileIsKeptAsideAndSaidOnce) {
    struct Case {
        const char* what;
        const char* text;
        const char* why;  // "" where the reader's words are not this test's
    };
    for (const Case c :
         {Case{"newer", "norvant tree 3\nmark 0 0\n", "window-1-2.norvant: made by a newer Norvant: format 3"},
          Case{"damaged", "norvant tree 1\nmark 0 0\nmode 9 9 9\n", ""}}) {
        SCOPED_TRACE(c.what);
        TempFolder state;
        const std::string folder = state.path + "/norvant";
        fs::create_directory(folder);
        put(folder + "/window-1-2.norvant", c.text);
        ScopedEnv env("XDG_STATE_HOME", state.path);
        simulate::closeMenusAndDialogs(true);
        reopen();
        simulate::processEventsUntil([] { return false; }, 100);
        const std::string kept = folder + "/window-1-2.norvant.unreadable";
        EXPECT_EQ(contents(kept), c.text);
        EXPECT_TRUE(recoveryFiles(state.path).empty());
        const std::vector<simulate::TShownDialog> boxes = simulate::dialogsClosed();
        ASSERT_EQ(boxes.size(), 1u);
        const std::string& told = boxes[0].text;
        EXPECT_TRUE(told.starts_with("a recovery file could not be read, so it was not offered (")) << told;
        EXPECT_TRUE(told.ends_with("; it is kept as " + kept)) << told;
        if (*c.why != '\0') {
            EXPECT_NE(told.find(c.why), std::string::npos) << told;
        }
        EXPECT_EQ(form->msglabel->Accessible.text, told);
        EXPECT_TRUE(fitsTheLine(form, message())) << message();
        // The next start finds nothing to say.
        reopen();
        simulate::processEventsUntil([] { return false; }, 100);
        EXPECT_TRUE(simulate::dialogsClosed().empty());
        EXPECT_EQ(message(), "");
        simulate::closeMenusAndDialogs(false);
    }
}

// Behind an unreadable recovery file, an older one that reads is offered.
TEST_F(FileWindow, BehindAnUnreadableRecoveryFileTheNextIsOffered) {
    TempFolder state;
    const std::string folder = state.path + "/norvant";
    fs::create_directory(folder);
    put(folder + "/window-1-1.norvant", saved());
    put(folder + "/window-1-2.norvant", "norvant tree 2\n");
    fs::last_write_time(folder + "/window-1-1.norvant",
                        fs::last_write_time(folder + "/window-1-2.norvant") - std::chrono::hours(1));
    ScopedEnv env("XDG_STATE_HOME", state.path);
    simulate::closeMenusAndDialogs(true);
    reopen();
    simulate::processEventsUntil([] { return false; }, 100);
    simulate::closeMenusAndDialogs(false);
    const std::vector<simulate::TShownDialog> boxes = simulate::dialogsClosed();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].text.starts_with("a recovery file could not be read")) << boxes[0].text;
    EXPECT_EQ(boxes[1].text, "Norvant was not closed properly last time: restore the tree it was showing?");
    // Discarded, as Esc answers.
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"window-1-2.norvant.unreadable"}));
}

// After a crash, the restored tree is the file it belonged to, modified: the
// title names it, the question before it gives way names it, and Save writes it.
TEST_F(FileWindow, ARestoredSessionIsTheFileItBelongedToModified) {
    TempFolder state, work;
    ScopedEnv env("XDG_STATE_HOME", state.path);
    reopen();
    const std::string path = work.path + "/klasse.norvant";
    savedAs(path);
    const std::string onDisk = contents(path);
    chooseMode(emPlaceChildA);
    dragOnto(4, 2);
    const std::string restored = saved();
    const std::vector<std::string> recovery = recoveryFiles(state.path);
    ASSERT_EQ(recovery.size(), 1u);
    // What a window that crashed leaves: its recovery file, no lock held.
    fs::copy_file(recovery[0], state.path + "/norvant/window-1-2.norvant");
    simulate::answerDialogsByDefault(true);
    reopen();
    simulate::processEventsUntil([this] { return form->modified(); }, 2000);
    EXPECT_EQ(simulate::dialogsClosed().size(), 1u) << "the offer, answered Restore";
    EXPECT_EQ(saved(), restored);
    EXPECT_EQ(form->filePath(), path);
    EXPECT_TRUE(form->modified());
    EXPECT_EQ(form->Caption(), "klasse.norvant [modified] – Norvant");
    EXPECT_EQ(contents(path), onDisk) << "nothing written before the user saves";
    simulate::answerDialogsByDefault(false);

    simulate::closeMenusAndDialogs(true);
    simulate::keyPress(form, 'O', ssCtrl);
    const std::vector<simulate::TShownDialog> asked = simulate::dialogsClosed();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0].text, "Save the changes to klasse.norvant before opening another file?");
    simulate::closeMenusAndDialogs(false);
    simulate::keyPress(form, 'S', ssCtrl);
    EXPECT_EQ(contents(path), restored);
    EXPECT_FALSE(form->modified());
    EXPECT_EQ(form->Caption(), "klasse.norvant – Norvant");
}

// Ctrl+S on a session whose file is a symbolic link into a shared folder writes
// the shared file, and the link stays a link; the title keeps the name the
// learner knows.
TEST_F(FileWindow, SavingThroughALinkWritesTheFileItPointsTo) {
    TempFolder root;
    fs::create_directory(root.path + "/work");
    fs::create_directory(root.path + "/shared");
    const std::string shared = root.path + "/shared/class.norvant", link = root.path + "/work/class.norvant";
    put(shared, saved());
    fs::create_symlink("../shared/class.norvant", link);
    savedAs(link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(shared), saved());
    EXPECT_EQ(form->Caption(), "class.norvant – Norvant");
}

// A delete acts on the press: where its release never comes (the window is
// minimised with the button down), the press's input still ends, in the title
// and the recovery file.
TEST_F(FileWindow, APressWhoseReleaseNeverComesStillEndsItsInput) {
    TempFolder state, work;
    ScopedEnv env("XDG_STATE_HOME", state.path);
    reopen();
    savedAs(work.path + "/class.norvant");
    chooseMode(emDelete);
    move(cx(2), cy(2));
    press(cx(2), cy(2));
    ASSERT_EQ(tree_unit::elements[1].child, 3u);
    form->Minimize();
    simulate::processEvents();
    form->Restore();
    simulate::processEvents();
    EXPECT_EQ(form->Caption(), "class.norvant [modified] – Norvant");
    EXPECT_EQ(recoveryFiles(state.path).size(), 1u);
    simulate::forgetMouse();
}

// A save that fails says why on the message line, the line's text fitted to it
// however long the name, and in a box no wider than the window; a legal name
// of 250 bytes saves.
TEST_F(FileWindow, ALongNameSavesOrItsFailureIsFittedToTheLineAndTheWindow) {
    TempFolder work;
    const std::string name = std::string(242, 'k') + ".norvant";
    struct Case {
        std::string folder;
        bool saves;
    };
    for (const Case& c : {Case{work.path, true}, Case{work.path + "/gone", false}}) {
        SCOPED_TRACE(c.folder);
        const std::string path = c.folder + "/" + name;
        session_file::TSession session;
        ASSERT_EQ(session_file::readSession(saved(), session, treeGrid).fault, session_file::rdOk);
        form->startWith(path, session);
        chooseMode(emPlaceChildA);
        dragOnto(2, 1);
        simulate::closeMenusAndDialogs(true);
        form->saveCommand();
        simulate::processEvents();
        const std::vector<simulate::TShownDialog> boxes = simulate::dialogsClosed();
        simulate::closeMenusAndDialogs(false);
        EXPECT_TRUE(fitsTheLine(form, message())) << message();
        if (c.saves) {
            EXPECT_EQ(form->msglabel->Accessible.text, name + " saved");
            EXPECT_EQ(contents(path), saved());
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        const std::string told = name + " could not be saved (No such file or directory), so the tree is still unsaved";
        EXPECT_EQ(form->msglabel->Accessible.text, told);
        // The line names the file, the box and a screen reader say why.
        EXPECT_TRUE(message().starts_with("kkk")) << message();
        EXPECT_TRUE(message().ends_with("kk.norvant not saved")) << message();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, told);
        // The name wraps within itself: the box is no wider than the window,
        // nor than the screen.
        const TRect screen = AvailableScreenArea(form);
        EXPECT_LE(boxes[0].width, std::min(form->Width(), screen.right - screen.left));
    }
}

// A session that the file reader would refuse, however the window came to hold it,
// is not saved: the save fails with what is wrong, and the old file stays.
TEST_F(FileWindow, ASessionTheReaderWouldRefuseIsNotSaved) {
    char folder[] = "/tmp/norvant-files-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/deep.norvant";
    session_file::TSession session;
    ASSERT_EQ(session_file::readSession(saved(), session, treeGrid).fault, session_file::rdOk);
    form->startWith(path, session);
    form->saveCommand();
    const std::string old = saved();
    // The chain 1(2(3(4(5(6(7(8))))))) made by the store's edits, past the window's
    // checks: 8 stands beyond the tree's last column.
    for (uint32_t e = 2; e <= 8; e++) store_support::take(tree_unit::placeChildA, e - 1, e);
    simulate::closeMenusAndDialogs(true);
    form->saveCommand();
    simulate::closeMenusAndDialogs(false);
    EXPECT_EQ(message(), "deep.norvant not saved");
    EXPECT_EQ(form->msglabel->Accessible.text,
              "deep.norvant could not be saved (the tree is too deep or too long for the picture: element 8 would "
              "stand at column 8, row 1, but the picture has room for 7 columns and 23 rows), so the tree is still "
              "unsaved");
    EXPECT_TRUE(form->modified());
    FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string kept(8192, '\0');
    kept.resize(std::fread(kept.data(), 1, kept.size(), f));
    std::fclose(f);
    EXPECT_EQ(kept, old);
    std::remove(path.c_str());
    rmdir(folder);
}

}  // namespace
