// Soak test of the whole window: a seeded random stream of 20,000 mouse events
// (moves, presses and releases with the left, right and middle buttons) over the tree
// picture, the mode menu and the buttons, given to the window through the window
// system's dispatch. The stream leans toward whole gestures (hover a box, press, drag
// to another box, release) so that edits happen, and mixes in stray presses and
// releases, a second button during a drag, and moves anywhere. After every event the
// tree store's invariants must hold, the layout the picture would show must be
// sound, and a few rules of the window besides. A
// watchdog ends the process if one event does not finish within 10 s (a hang guard:
// an endless walk of the tree, for example).
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/store_invariants.h"
#include "tests/window/window_fixture.h"

namespace {

using namespace store_support;

constexpr unsigned seed = 20240917;
constexpr int eventCount = 20000;
constexpr std::chrono::seconds hangLimit{10};

// Ends the process when one event runs longer than hangLimit: a window that hangs
// would otherwise hold the test until ctest's timeout, without saying where.
class Watchdog {
public:
    Watchdog() : thread_([this] { run(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void begin(int event, const char* what) {
        what_.store(what);
        started_.store(std::chrono::steady_clock::now().time_since_epoch().count());
        event_.store(event);
    }
    void end() { event_.store(-1); }

private:
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stop_; })) {
            const int event = event_.load();
            if (event < 0) continue;
            const auto started =
                std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(started_.load()));
            if (std::chrono::steady_clock::now() - started > hangLimit) {
                std::fprintf(stderr, "soak: event %d (%s) has not finished after %lld s; the window hangs\n", event,
                             what_.load(), static_cast<long long>(hangLimit.count()));
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::atomic<int> event_{-1};
    std::atomic<std::chrono::steady_clock::rep> started_{0};
    std::atomic<const char*> what_{""};
    std::thread thread_;  // last, so that it starts after the members it reads
};

enum Action : uint8_t { acMove, acPress, acRelease };

struct Event {
    Action action;
    TMouseButton button;
    int x, y;  // in the form's client area
};

const char* describe(const Event& e) {
    static const char* const names[3][3] = {{"move", "move", "move"},
                                            {"left press", "right press", "middle press"},
                                            {"left release", "right release", "middle release"}};
    return names[e.action][e.button == mbLeft ? 0 : e.button == mbRight ? 1 : 2];
}

class Soak : public MainWindow {
protected:
    std::mt19937 rng{seed};
    std::deque<Event> planned;
    std::array<bool, 3> held{};  // left, right, middle as the stream has pressed them
    TControl* grab = nullptr;    // the control that the first press of the held buttons hit

    int edits = 0, overflows = 0, undos = 0, purges = 0, inits = 0, scans = 0, overviews = 0, refusedDrops = 0;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool chance(int percent) { return pick(100) < percent; }

    static int slot(TMouseButton b) { return b == mbLeft ? 0 : b == mbRight ? 1 : 2; }
    static TMouseButton buttonOf(int s) { return s == 0 ? mbLeft : s == 1 ? mbRight : mbMiddle; }
    TMouseButton anyButton() { return buttonOf(chance(60) ? 0 : 1 + pick(2)); }

    // A button that is not held, or none if all three are.
    bool freeButton(TMouseButton& b) {
        std::vector<int> up;
        for (int s = 0; s < 3; s++) {
            if (!held[s]) up.push_back(s);
        }
        if (up.empty()) return false;
        b = up.size() == 3 ? anyButton() : buttonOf(up[size_t(pick(int(up.size())))]);
        return true;
    }

    // --- where things are, in the form's client area

    static bool inside(const TControl* c, int x, int y) {
        return x >= c->Left() && y >= c->Top() && x < c->Left() + c->Width() && y < c->Top() + c->Height();
    }
    TControl* controlAt(int x, int y) const {
        for (TControl* c : std::initializer_list<TControl*>{form->treebox, form->menuBtn, form->initBtn, form->startBtn,
                                                            form->downbtn, form->undoBtn, form->purgeBtn,
                                                            form->SpeedButton1, form->Image1}) {
            if (inside(c, x, y)) return c;
        }
        return nullptr;
    }
    // A point anywhere in the window; presses keep off the logo, which would open
    // the web browser.
    void anyPoint(int& x, int& y, bool forPress) {
        do {
            x = pick(form->ClientWidth());
            y = pick(form->ClientHeight());
        } while (forPress && inside(form->Image1, x, y));
    }
    void pointIn(const TControl* c, int& x, int& y) {
        x = c->Left() + between(1, c->Width() - 2);
        y = c->Top() + between(1, c->Height() - 2);
    }

    // The elements whose boxes the picture shows inside the treebox.
    std::vector<uint32_t> reachableBoxes() const {
        std::vector<uint32_t> boxes;
        for (uint32_t n = 1; n <= maxElement; n++) {
            if (!rules::hasPlace(n)) continue;
            const TRect r = form->elementRect(n);
            if (r.right < form->treebox->Width() && r.bottom < form->treebox->Height()) boxes.push_back(n);
        }
        return boxes;
    }

    // --- the plans: short scripts of events

    void plan(Action a, TMouseButton b, int x, int y) { planned.push_back(Event{a, b, x, y}); }

    // Releases whatever the stream holds, at (x, y).
    void planReleaseAll(int x, int y) {
        for (int s = 0; s < 3; s++) {
            if (held[s]) plan(acRelease, buttonOf(s), x, y);
        }
    }

    // Hover a box, press, move in a few steps and release with the drag box's corner
    // inside another box (or, now and then, anywhere), perhaps with a second button
    // pressed and released on the way.
    void planDrag() {
        const std::vector<uint32_t> boxes = reachableBoxes();
        std::vector<uint32_t> used;
        for (uint32_t n : boxes) {
            if (tree_unit::elements[n].used != 0) used.push_back(n);
        }
        // Most drops aim at an element of the tree, the only targets that take one.
        const std::vector<uint32_t>& targets = used.empty() || chance(15) ? boxes : used;
        const uint32_t s = boxes[size_t(pick(int(boxes.size())))];
        const uint32_t t = targets[size_t(pick(int(targets.size())))];
        const TRect rs = form->elementRect(s), rt = form->elementRect(t);
        const int ox = between(1, boxWidth - 1), oy = between(1, boxHeight - 1);
        const int x1 = tx(rs.left + ox), y1 = ty(rs.top + oy);
        int x2 = tx(rt.left + between(1, boxWidth - 1) + ox), y2 = ty(rt.top + between(1, boxHeight - 1) + oy);
        if (chance(10)) anyPoint(x2, y2, false);
        x2 = std::min(x2, form->ClientWidth() - 1);
        y2 = std::min(y2, form->ClientHeight() - 1);
        const TMouseButton b = anyButton();
        planReleaseAll(x1, y1);
        plan(acMove, b, x1, y1);
        plan(acPress, b, x1, y1);
        const int steps = between(1, 4);
        for (int i = 1; i <= steps; i++) {
            plan(acMove, b, x1 + (x2 - x1) * i / (steps + 1), y1 + (y2 - y1) * i / (steps + 1));
            if (i == 1 && chance(8)) {
                const TMouseButton second = buttonOf((slot(b) + 1 + pick(2)) % 3);
                plan(acPress, second, x1, y1);
                if (chance(50)) plan(acRelease, second, x1, y1);
            }
        }
        plan(acMove, b, x2, y2);
        plan(acRelease, b, x2, y2);
    }

    // Hover a box and click it (mark, delete, or a press and release in a drag mode);
    // now and then a second button goes down before the first comes up.
    void planClickBox() {
        const std::vector<uint32_t> boxes = reachableBoxes();
        const TRect r = form->elementRect(boxes[size_t(pick(int(boxes.size())))]);
        const int x = tx(r.left + between(1, boxWidth - 1)), y = ty(r.top + between(1, boxHeight - 1));
        const TMouseButton b = anyButton();
        planReleaseAll(x, y);
        plan(acMove, b, x, y);
        plan(acPress, b, x, y);
        if (chance(15)) {
            const TMouseButton second = buttonOf((slot(b) + 1 + pick(2)) % 3);
            plan(acPress, second, x, y);
            plan(acRelease, second, x, y);
        }
        plan(acRelease, b, x, y);
    }

    // A click on a control: mostly with the left button, which is what the buttons
    // answer; "elements" is held for a few moves.
    void planClick(TControl* c, int moves = 0) {
        int x, y;
        pointIn(c, x, y);
        const TMouseButton b = chance(80) ? mbLeft : anyButton();
        planReleaseAll(x, y);
        plan(acMove, b, x, y);
        plan(acPress, b, x, y);
        for (int i = 0; i < moves; i++) {
            int mx, my;
            if (chance(50))
                pointIn(c, mx, my);
            else
                anyPoint(mx, my, false);
            plan(acMove, b, mx, my);
        }
        plan(acRelease, b, x, y);
    }

    void planMode() {
        const TRect r = form->menuBtn->BtnRect(uint8_t(pick(7)));
        const int x = form->menuBtn->Left() + between(r.left + 3, r.right - 3);
        const int y = form->menuBtn->Top() + between(r.top + 3, r.bottom - 3);
        const TMouseButton b = chance(70) ? mbLeft : anyButton();
        planReleaseAll(x, y);
        plan(acMove, b, x, y);
        plan(acPress, b, x, y);
        plan(acRelease, b, x, y);
    }

    // One event anywhere: a move, a press of a button not held, the release of a held
    // one, or a stray release of a button that is not held.
    void planNoise() {
        int x, y;
        const int roll = pick(100);
        TMouseButton b = mbLeft;
        if (roll < 55) {
            anyPoint(x, y, false);
            plan(acMove, mbLeft, x, y);
        } else if (roll < 75) {
            anyPoint(x, y, true);
            if (freeButton(b)) plan(acPress, b, x, y);
        } else {
            anyPoint(x, y, false);
            std::vector<int> down;
            for (int s = 0; s < 3; s++) {
                if (held[s]) down.push_back(s);
            }
            if (!down.empty() && roll < 95)
                plan(acRelease, buttonOf(down[size_t(pick(int(down.size())))]), x, y);
            else if (freeButton(b))
                plan(acRelease, b, x, y);
        }
    }

    // What to do next, in tenths of a percent: mostly drags and clicks on boxes, and
    // purges and inits rarely enough that the journal often fills up and overflows.
    void planSomething() {
        const int roll = pick(1000);
        if (roll < 450)
            planDrag();
        else if (roll < 570)
            planClickBox();
        else if (roll < 650)
            planMode();
        else if (roll < 680)
            planClick(form->undoBtn);
        else if (roll < 684)
            planClick(form->purgeBtn);
        else if (roll < 714)
            planClick(form->startBtn);
        else if (roll < 734)
            planClick(form->downbtn);
        else if (roll < 754)
            planClick(form->SpeedButton1, between(0, 3));
        else if (roll < 756)
            planClick(form->initBtn);
        else
            planNoise();
    }

    // --- playing and checking

    void send(const Event& e) {
        if (e.action == acMove) {
            simulate::mouseMove(form, e.x, e.y);
        } else if (e.action == acPress) {
            if (!(held[0] || held[1] || held[2])) grab = controlAt(e.x, e.y);
            held[size_t(slot(e.button))] = true;
            simulate::mousePress(form, e.button, e.x, e.y);
        } else {
            held[size_t(slot(e.button))] = false;
            simulate::mouseRelease(form, e.button, e.x, e.y);
        }
    }

    // The window's own rules, on top of the store's: at most one element is marked and
    // it is the one the window names; once every button is up, the status panel shows
    // the free count; a drop that a check refused left the store as it was.
    std::string checkWindow(const Event& e, const StoreImage& before, bool draggingBefore) {
        std::ostringstream out;
        for (uint32_t n = 1; n <= maxElement; n++) {
            if (tree_unit::elements[n].marked != 0 && n != form->markedElement)
                out << "element " << n << " is marked but the window marks " << form->markedElement << "; ";
        }
        const bool allUp = !(held[0] || held[1] || held[2]);
        if (allUp && form->freeText->Caption() != std::to_string(tree_unit::freeCount))
            out << "the panel shows " << form->freeText->Caption() << " free, the store counts " << tree_unit::freeCount
                << "; ";
        const std::string msg = form->msglabel->Caption();
        if (e.action == acRelease && draggingBefore && !form->dragging() &&
            (msg == catalogue::tr(msgOwnSubtree) || msg == catalogue::tr(msgNotForRoot))) {
            refusedDrops++;
            const std::string changed = diffImages(before, StoreImage::take());
            if (!changed.empty()) out << "a drop refused with \"" << msg << "\" changed the store:\n" << changed;
        }
        return out.str();
    }

    // Counts what the event did, to show that the stream reaches the edits.
    void count(const Event& e, const StoreImage& before, TControl* target) {
        const StoreImage after = StoreImage::take();
        const bool journalChanged = diffImages(before, after).find("journal") != std::string::npos;
        if (target == form->treebox && journalChanged) {
            edits++;
            if (before.journalTop == tree_unit::maxJournal) overflows++;  // the oldest group was dropped
        }
        if (e.action != acRelease) return;
        if (target == form->undoBtn && after.journalTop < before.journalTop) undos++;
        if (target == form->purgeBtn && before.journalTop > 0 && after.journalTop == 0) purges++;
        if (target == form->initBtn && e.button == mbLeft) inits++;
        if (target == form->downbtn && e.button == mbLeft) scans++;
        if (target == form->SpeedButton1) overviews++;
    }
};

TEST_F(Soak, TwentyThousandRandomEventsKeepTheStoreSound) {
    ASSERT_EQ(checkStore(), "");
    // A right click on the journal view or the panel opens the context menu: it
    // closes again at once.
    simulate::closeMenusAndDialogs(true);
    Watchdog watchdog;
    std::deque<std::string> last;
    for (int i = 0; i < eventCount; i++) {
        while (planned.empty()) planSomething();
        const Event e = planned.front();
        planned.pop_front();
        const StoreImage before = StoreImage::take();
        const bool draggingBefore = form->dragging();
        TControl* target = grab;
        if (e.action == acPress && !(held[0] || held[1] || held[2])) target = controlAt(e.x, e.y);
        std::ostringstream what;
        what << i << ": " << describe(e) << " at " << e.x << ',' << e.y << " (mode " << int(form->editMode) << ')';
        last.push_back(what.str());
        if (last.size() > 12) last.pop_front();

        watchdog.begin(i, describe(e));
        send(e);
        watchdog.end();

        std::vector<uint32_t> tree;
        std::string problem = checkStore(tree);
        if (problem.empty()) problem = checkLayoutNow(tree);
        if (problem.empty()) problem = checkWindow(e, before, draggingBefore);
        if (!problem.empty()) {
            std::string trail;
            for (const std::string& l : last) trail += "  " + l + "\n";
            FAIL() << "after event " << i << " (seed " << seed << "): " << problem << "\nthe last events:\n" << trail;
        }
        count(e, before, target);
    }
    // Leave no button held for whatever runs after.
    for (int b = 0; b < 3; b++) {
        if (held[size_t(b)]) send(Event{acRelease, buttonOf(b), 1, 1});
    }
    EXPECT_EQ(checkStore(), "");
    std::printf(
        "soak: %d events: %d edits (%d on a full journal), %d undos, %d purges, %d inits, %d scans, "
        "%d overviews, %d drops refused by a check\n",
        eventCount, edits, overflows, undos, purges, inits, scans, overviews, refusedDrops);
    // A check of the stream, not a target: it must reach the edits and the journal.
    EXPECT_GT(edits, 0);
    EXPECT_GT(undos, 0);
    EXPECT_GT(purges, 0);
}

}  // namespace
