// Exercises in the window: the task shown beside the status panel and said, the
// check on its key, the limits refused, solved said and in the title, the answer
// saved with the exercise; and each exercise that comes with Norvant solved with
// the keys, saved, and marked solved by `norvant --check`.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/key_path.h"
#include "tests/window/window_fixture.h"
#include "window/rules/exercise_rules.h"
#include "window/rules/focus.h"
#include "window/rules/session_io.h"

namespace {

std::string shipped(const std::string& name) { return std::string(NORVANT_EXERCISE_SOURCES) + "/" + name; }

struct ExerciseWindow : MainWindow {
    std::string folder;

    void SetUp() override {
        MainWindow::SetUp();
        char name[] = "/tmp/norvant-exercise-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override {
        MainWindow::TearDown();
        std::system(("rm -rf '" + folder + "'").c_str());
    }

    // The shipped exercise opened as the answer file `answer` in the folder.
    void open(const std::string& exercise, const std::string& answer = "answer.norvant") {
        exercise_rules::TTreeFile file;
        std::string message;
        ASSERT_TRUE(exercise_rules::openTreeFile(shipped(exercise), file, message)) << message;
        form->startWith(folder + "/" + answer, file);
        simulate::processEvents();
    }
    void key(uint16_t k, TShiftState shift = 0) { simulate::keyPress(form, k, shift); }
    // The focus to box n with the arrow keys, the shortest way the focus allows.
    void goTo(TElementNr n) {
        if (!form->MarksShown()) key(vkHome);
        const auto keys = store_support::keysToBox(form->focusedElement(), n);
        ASSERT_TRUE(keys.has_value()) << "no way to box " << n;
        for (uint16_t k : *keys) key(k);
        ASSERT_EQ(form->focusedElement(), n);
    }
    void keyDrop(TElementNr s, TElementNr t) {
        goTo(s);
        key(vkSpace);
        goTo(t);
        key(vkSpace);
    }
    void keyPress(TElementNr n) {
        goTo(n);
        key(vkSpace);
    }
    std::string told() const { return form->msglabel->Accessible.text; }
    std::string panel() const { return form->taskPanel() != nullptr ? form->taskPanel()->Caption() : ""; }
    // What `norvant --check` prints for the file, its header line left out.
    static std::string checked(const std::string& path) {
        const std::string command = std::string(NORVANT_PROGRAM) + " --check '" + path + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return "";
        std::string out;
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        pclose(pipe);
        const size_t line = out.find('\n');
        return line == std::string::npos ? out : out.substr(line + 1);
    }
};

TEST_F(ExerciseWindow, NoPanelWithoutAnExerciseAndTheTaskShownAndSaidWithOne) {
    EXPECT_EQ(form->taskPanel(), nullptr);
    open("3-grandchildren.norvant");
    ASSERT_NE(form->taskPanel(), nullptr);
    EXPECT_TRUE(form->taskPanel()->Visible());
    // Beside the status panel, clear of the tree picture and of the message line.
    const TControl* p = form->taskPanel();
    EXPECT_LE(p->Left() + p->Width(), form->actionbox->Left());
    EXPECT_LE(p->Top() + p->Height(), form->msglabel->Top());
    EXPECT_GE(p->Left(), form->marktext->Left() + form->marktext->Width());
    EXPECT_NE(panel().find("Children and grandchildren"), std::string::npos) << panel();
    // Heard as the window comes up with it.
    EXPECT_EQ(told().rfind("Exercise \"Children and grandchildren\": Build this tree:", 0), 0u) << told();
    EXPECT_NE(panel().find("6 edits left"), std::string::npos) << panel();
    // The panel shows the text: it is not the form's face throughout.
    simulate::processEvents();
    const std::vector<TColor> shown = simulate::screenPixels(form, form->taskPanel());
    const TColor face = ColorToRGB(clFormFace);
    EXPECT_GT(std::count_if(shown.begin(), shown.end(), [face](TColor c) { return c != face; }), 1000);
    key('C');
    ASSERT_EQ(told(), "Not solved yet: 0 of 4 elements in place.");
    key('T');
    EXPECT_EQ(told().rfind("Exercise \"Children and grandchildren\": Build this tree:", 0), 0u) << told();
    // A plain session takes the panel away.
    exercise_rules::TTreeFile plain;
    plain.session = session_file::currentSession(1, 0, 0);
    form->startWith(folder + "/plain.norvant", plain);
    simulate::processEvents();
    EXPECT_FALSE(form->taskPanel()->Visible());
    EXPECT_EQ(form->openExercise(), nullptr);
    key('C');
    EXPECT_EQ(message(), "no exercise is open");
}

TEST_F(ExerciseWindow, TheCheckSaysHowCloseAndSolvedIsSaidWithTheEdits) {
    open("3-grandchildren.norvant");
    keyDrop(2, 1);
    keyDrop(3, 1);
    key('C');
    // This exercise reveals the count.
    EXPECT_EQ(told(), "Not solved yet: 2 of 4 elements in place.");
    EXPECT_NE(panel().find("Not solved yet: 2 of 4 elements in place."), std::string::npos) << panel();
    keyDrop(4, 2);
    // The check no longer holds after an edit: it leaves the panel.
    EXPECT_EQ(panel().find("Not solved yet"), std::string::npos) << panel();
    keyDrop(5, 2);
    EXPECT_TRUE(form->exerciseSolved());
    EXPECT_NE(told().find("Solved with 4 edits."), std::string::npos) << told();
    EXPECT_EQ(form->Caption(), "answer.norvant (solved) [modified] – Norvant");
}

TEST_F(ExerciseWindow, ModesNotAllowedAndEditsBeyondTheBudgetAreRefused) {
    open("4-in-between.norvant");  // place-B only, one edit
    key('1');
    EXPECT_EQ(form->editMode, emPlaceB);
    EXPECT_EQ(message(), "not allowed here: place-A");
    EXPECT_EQ(told(), "not allowed here: place-A");
    // A click on a refused mode's button: the menu goes on showing the mode chosen.
    chooseMode(emDelete);
    EXPECT_EQ(form->editMode, emPlaceB);
    EXPECT_EQ(form->menuBtn->BtnStatus(emPlaceB), stDown);
    EXPECT_NE(form->menuBtn->BtnStatus(emDelete), stDown);
    keyDrop(3, 2);  // 3 before 2: an edit, but not the answer
    EXPECT_EQ(form->exerciseEdits(), 1u);
    key(vkEscape);
    const uint16_t journal = tree_unit::journalTop;
    keyDrop(5, 4);
    EXPECT_EQ(message(), "no edits left in this exercise");
    EXPECT_EQ(tree_unit::journalTop, journal);
    EXPECT_EQ(form->exerciseEdits(), 1u);
    // "init" starts the exercise over, the budget with it.
    key(vkEscape);
    form->initBtnClick(form->initBtn);
    EXPECT_EQ(form->exerciseEdits(), 0u);
    EXPECT_EQ(tree_unit::journalTop, 0u);
    EXPECT_EQ(message(), "the exercise starts over");
}

TEST_F(ExerciseWindow, APredictTurnsTheScanOffAndTheAnswerIsTheMark) {
    open("7-predict-the-walk.norvant");
    key('S');
    EXPECT_EQ(message(), "scan is off: predict the walk");
    EXPECT_EQ(form->markedElement, 1u);
    keyPress(5);
    // Marking tells nothing of the answer until a check.
    EXPECT_FALSE(form->exerciseSolved());
    key('C');
    EXPECT_EQ(told(), "Not solved yet.");
    keyPress(6);
    EXPECT_FALSE(form->exerciseSolved());
    key('C');
    EXPECT_EQ(told(), "Solved, with no edit.");
    EXPECT_EQ(form->Caption(), "answer.norvant (solved) – Norvant");
}

TEST_F(ExerciseWindow, TheAnswerFileKeepsTheExerciseAndOpensWhereItWasLeft) {
    open("2-three-children.norvant");
    keyDrop(2, 1);
    keyDrop(3, 1);
    key('S', ssCtrl);
    std::string bytes, reason;
    ASSERT_TRUE(session_io::readFile(folder + "/answer.norvant", bytes, reason)) << reason;
    exercise_rules::TTreeFile file;
    std::string message;
    ASSERT_TRUE(exercise_rules::readTreeFile(bytes, "answer.norvant", file, message)) << message;
    ASSERT_TRUE(file.isExercise);
    EXPECT_TRUE(file.exercise.hasWork);
    EXPECT_EQ(file.exercise.editsUsed, 2u);
    // Opened again, the work and the edits used go on from there.
    FreeForm(form);
    form = new TForm1;
    form->DoCreate();
    form->Show();
    form->startWith(folder + "/answer.norvant", file);
    simulate::processEvents();
    EXPECT_EQ(form->exerciseEdits(), 2u);
    EXPECT_EQ(tree_unit::elements[1].child, 2u);
    EXPECT_NE(panel().find("2 edits left"), std::string::npos) << panel();
    EXPECT_FALSE(form->modified());
}

// Set as Start by its key, a tree built from there, and the exercise made of it
// has that start and that tree as its goal; it reads back, and a learner
// opening it solves it with the edits the teacher made.
TEST_F(ExerciseWindow, TheTeacherSetsTheStartAndSavesTheTreeAsTheGoal) {
    key('3');  // placeChild-A
    keyDrop(2, 1);
    key('B', ssCtrl | ssShift);
    EXPECT_EQ(message(), "this session is the start now");
    TExerciseForm answers = form->exerciseForm();
    answers.title = "Two children";
    answers.task = "Give 1 a second child, 3.";
    answers.modes = {false, false, true, false, false, false, false};
    answers.edits = 1;
    exercise::TExercise x;
    std::string problem;
    // Nothing built since the start: no goal yet.
    EXPECT_FALSE(form->makeExercise(answers, x, problem));
    EXPECT_EQ(problem, "The tree is still the start: build the tree the learner is to make, then save the exercise");
    keyDrop(3, 1);
    ASSERT_TRUE(form->makeExercise(answers, x, problem)) << problem;
    EXPECT_EQ(x.start.store.elements[1].child, 2u);
    EXPECT_EQ(x.start.store.elements[2].next, 0u);
    EXPECT_EQ(x.goal.elements[2].next, 3u);
    EXPECT_EQ(x.goal.journalTop, 0u);
    EXPECT_EQ(x.start.mode, emPlaceChildA);
    EXPECT_EQ(x.texts.size(), 1u);
    EXPECT_EQ(x.texts[0].language, "en");
    exercise_rules::TTreeFile file;
    std::string message;
    ASSERT_TRUE(exercise_rules::readTreeFile(exercise::writeExercise(x), "made.norvant", file, message)) << message;
    form->startWith(folder + "/made.norvant", file);
    EXPECT_EQ(tree_unit::elements[1].child, 2u);
    keyDrop(3, 1);
    EXPECT_TRUE(form->exerciseSolved());
    // A budget below what the goal takes is refused, with what it takes.
    answers.edits = 0;
    answers.modes = {false, false, false, false, true, false, false};
    EXPECT_FALSE(form->makeExercise(answers, x, problem));
    EXPECT_EQ(problem, "The exercise: the goal cannot be reached from the start with the modes the exercise allows");
}

TEST_F(ExerciseWindow, APredictTakesTheScansSinceTheStartAndTheMarkReached) {
    key('3');
    keyDrop(2, 1);
    keyDrop(3, 1);
    keyDrop(4, 2);
    key('6');
    keyPress(1);  // marked again: the walk starts afresh from 1
    keyPress(1);
    ASSERT_EQ(form->markedElement, 1u);
    key('B', ssCtrl | ssShift);
    for (int i = 0; i < 3; i++) key('S');
    ASSERT_EQ(form->markedElement, 2u);  // 1 -> 2 -> 4 -> back to 2
    TExerciseForm answers = form->exerciseForm();
    answers.predict = true;
    answers.modes = {true, false, false, false, false, false, false};
    answers.title = "Three steps";
    answers.task = "Where is the mark after three scans?";
    exercise::TExercise x;
    std::string problem;
    ASSERT_TRUE(form->makeExercise(answers, x, problem)) << problem;
    EXPECT_EQ(x.scans, 3u);
    EXPECT_EQ(exercise::predictedElement(x), 2u);
    // The answer is a mark, whatever modes were ticked.
    EXPECT_TRUE(exercise::modeAllowed(x, exercise::markMode));
}

// Saved again from an exercise that is open, the exercise keeps its texts in
// other languages beside the one changed.
TEST_F(ExerciseWindow, AnExerciseSavedAgainKeepsItsOtherLanguages) {
    open("1-first-child.norvant");
    keyDrop(2, 1);
    TExerciseForm answers = form->exerciseForm();
    EXPECT_EQ(answers.title, "Make 2 the first child of 1");
    answers.title = "Element 2 below element 1";
    exercise::TExercise x;
    std::string problem;
    ASSERT_TRUE(form->makeExercise(answers, x, problem)) << problem;
    ASSERT_EQ(x.texts.size(), 4u);
    EXPECT_EQ(x.texts[0].title, "Element 2 below element 1");
    EXPECT_EQ(x.texts[1].title, "Mach 2 zum ersten Kindelement von 1");
    EXPECT_EQ(x.texts[2].title, "Fais de 2 le premier enfant de 1");
    EXPECT_EQ(x.texts[3].title, "Haz de 2 el primer hijo de 1");
    EXPECT_EQ(x.edits, 2u);
}

// Every exercise that comes with Norvant, solved with the keys alone and saved;
// `norvant --check` marks the answer solved, with the edits it took.
TEST_F(ExerciseWindow, EachShippedExerciseIsSolvedByKeysAndPassesTheCheck) {
    using Steps = std::function<void(ExerciseWindow&)>;
    struct Case {
        const char* file;
        Steps steps;
        uint32_t edits;
    };
    const Case cases[] = {
        {"1-first-child.norvant", [](ExerciseWindow& w) { w.keyDrop(2, 1); }, 1},
        {"2-three-children.norvant",
         [](ExerciseWindow& w) {
             for (TElementNr s : {2u, 3u, 4u}) w.keyDrop(s, 1);
         },
         3},
        {"3-grandchildren.norvant",
         [](ExerciseWindow& w) {
             w.keyDrop(2, 1);
             w.keyDrop(3, 1);
             w.keyDrop(4, 2);
             w.keyDrop(5, 2);
         },
         4},
        {"4-in-between.norvant", [](ExerciseWindow& w) { w.keyDrop(3, 4); }, 1},
        {"5-move-a-subtree.norvant", [](ExerciseWindow& w) { w.keyDrop(4, 3); }, 1},
        {"6-take-away.norvant",
         [](ExerciseWindow& w) {
             w.keyPress(5);
             w.keyPress(6);
         },
         2},
        {"7-predict-the-walk.norvant", [](ExerciseWindow& w) { w.keyPress(6); }, 0},
        {"8-replace-only.norvant",
         [](ExerciseWindow& w) {
             w.keyDrop(8, 4);
             w.keyDrop(9, 5);
             w.keyDrop(10, 3);
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string answer = std::string("answer-") + c.file;
        open(c.file, answer);
        c.steps(*this);
        key('C');
        EXPECT_EQ(told().find("Solved"), 0u) << told();
        EXPECT_TRUE(form->exerciseSolved());
        key('S', ssCtrl);
        EXPECT_FALSE(form->modified());
        // Opened again, the answer is solved from the start.
        exercise_rules::TTreeFile saved;
        std::string message;
        ASSERT_TRUE(exercise_rules::openTreeFile(folder + "/" + answer, saved, message)) << message;
        form->startWith(folder + "/" + answer, saved);
        if (saved.exercise.kind == exercise::ekBuild) {
            EXPECT_TRUE(form->exerciseSolved());
            EXPECT_NE(panel().find("Solved"), std::string::npos) << panel();
        }
        const std::string row = checked(folder + "/" + answer);
        std::istringstream fields(row);
        std::vector<std::string> f;
        for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
        ASSERT_GE(f.size(), 5u) << row;
        EXPECT_EQ(f[2], "yes") << row;
        EXPECT_EQ(f[3], std::to_string(c.edits)) << row;
    }
}

}  // namespace
