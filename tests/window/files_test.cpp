// A session saved and opened in a fresh window shows the same picture, journal and
// status panel, and undo there takes back what it would have taken back before.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/window/window_fixture.h"
#include "tree/session_file.h"

namespace {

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
        Shown s{treeScreen(), {}, {}, records()};
        TCanvas* c = form->actionbox->Canvas();
        for (int y = 0; y < form->actionbox->Height(); ++y)
            for (int x = 0; x < form->actionbox->Width(); ++x) s.journal.push_back(c->Pixel(x, y));
        for (TControl* t : {form->marktext, form->xtext, form->ytext, form->parenttext, form->childtext, form->nexttext,
                            form->previoustext, form->freeText})
            s.panel.push_back(t->Caption());
        return s;
    }
    std::string saved() const {
        return session_file::writeSession(
            session_file::currentSession(form->markedElement, uint8_t(form->editMode), uint8_t(form->scanMove)));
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
    ASSERT_EQ(session_file::readSession(text, session).fault, session_file::rdOk);
    form->startWith("class.norvant", session);
    EXPECT_TRUE(shown() == before);
    EXPECT_EQ(saved(), text);
    EXPECT_FALSE(form->modified());
    clickButton(form->undoBtn);
    EXPECT_TRUE(shown() == undoneBefore);
    EXPECT_TRUE(form->modified());
}

}  // namespace
