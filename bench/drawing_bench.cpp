// Drawing benchmarks on the real window, made and shown offscreen as a test
// makes it, with a full tree of all 50 elements:
//   clear+copy  the floor of a redraw: every pixel of a picture of the
//               bitmap's size set to the background and copied once, as a
//               picture drawn whole is cleared and handed to the screen. The
//               window itself does neither any more (a cleared bitmap holds no
//               pixels until drawn on, and the screen shares the bitmap's), so
//               the floor is this pixel work on two plain buffers;
//   drawTree    the whole picture laid out and drawn from a cleared bitmap,
//               then handed to the treebox;
//   drag move   what a mouse move while dragging does: drawDragBox at the new
//               point, which gives the box's old and new places to the repaint;
//   records update  what the open records window does after an edit: the
//               step compared and said, then the cells refreshed after the
//               layout (the table's repaint is the window system's, untimed).
// Each runs in repetitions and the medians are compared. Each iteration
// times the step alone, by the clock around it; the window system's repaint
// that follows each step is done outside the timed part, so every iteration
// starts with nothing pending, as on screen. (Pausing the benchmark's own
// timer for the repaint would cost more than a drag move itself.)
//
// The scale is the toolkit's: run it with QT_SCALE_FACTOR=2 for scale 2.
//
// Prints, for each comparison, the medians and then one line
//   name: ratio R (target T) met|missed
// Arguments are Google Benchmark's own (--benchmark_out=FILE keeps the full
// record); the default is 15 repetitions of at least 0.2 s each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/testing/simulate.h"
#include "window/Unit1.h"
#include "window/records_view.h"

using namespace tree_unit;

namespace {

TForm1* form = nullptr;

// Takes a free element into use and hangs it by one of the edits.
uint32_t nextFree = 2;
uint32_t take() {
    const uint32_t s = nextFree++;
    elements[s].used = 1;
    return s;
}

// All 50 elements in the tree, inside columns 1 to 7 (column 8 is the free
// column) and rows 1 to 23: element 1 has eight children in column 2, each
// the head of a chain of five first children out to column 7, and one more
// child at the bottom. Made with all four placing edits, as the gestures
// would make it.
void buildFullTree() {
    uint32_t head = 0;
    for (int rowIndex = 0; rowIndex < 8; ++rowIndex) {
        const uint32_t s = take();
        if (head == 0)
            placeChildA(1, s);
        else if (rowIndex % 2 == 1)
            placeA(head, s);
        else
            placeChildA(1, s);
        head = s;
        uint32_t parent = s;
        for (int depth = 0; depth < 5; ++depth) {
            const uint32_t c = take();
            if (depth % 2 == 0)
                placeChildB(parent, c);
            else
                placeChildA(parent, c);
            parent = c;
        }
    }
    const uint32_t last = take();
    placeB(2, last);  // before the first child: a new top row of column 2
}

// Stops the run when the tree is not what the figures claim to measure.
void checkFullTree() {
    if (freeCount != 0 || nextFree != maxElement + 1) {
        std::fprintf(stderr, "drawing_bench: the tree does not use all %u elements\n", maxElement);
        std::exit(1);
    }
    for (uint32_t n = 1; n <= maxElement; ++n) {
        const TElement& e = elements[n];
        if (e.x < 1 || e.x >= freeColumn || e.y < 1 || e.y > freeRows) {
            std::fprintf(stderr, "drawing_bench: element %u is at column %u, row %u\n", n, e.x, e.y);
            std::exit(1);
        }
    }
}

// Runs one step, records the time it took, then lets the window system do
// the repaint that follows it, which is not part of the figure.
template <class Step>
void timed(benchmark::State& state, Step step) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    step();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    simulate::processEvents();
}

void clearAndCopy(benchmark::State& state) {
    const int k = simulate::scale();
    const size_t pixels =
        static_cast<size_t>(form->treeBitmap->Width() * k) * static_cast<size_t>(form->treeBitmap->Height() * k);
    std::vector<uint32_t> picture(pixels), screen(pixels);
    uint32_t background = 0xFFFFFFFFu;
    for (auto _ : state) {
        timed(state, [&] {
            std::fill(picture.begin(), picture.end(), background);
            std::memcpy(screen.data(), picture.data(), pixels * sizeof(uint32_t));
            benchmark::DoNotOptimize(screen.data());
            benchmark::ClobberMemory();
        });
        background ^= 1;  // a different fill each time, so that none is skipped
    }
}

void drawTree(benchmark::State& state) {
    // From a cleared bitmap, so that all of the picture is drawn; the same
    // tree drawn again would change nothing and draw nothing.
    for (auto _ : state)
        timed(state, [] {
            form->clearTreeBitmap();
            form->drawTree();
        });
}

// The drag of element 30 from its box, the pointer 12 and 8 pixels inside it,
// over a path of points on the picture. The drag starts with a real press; the
// moves call the picture's move handler, which is all a move while dragging
// runs. The release at the press point drops the box where it was picked up,
// which makes no edit.
void dragMove(benchmark::State& state) {
    form->drawTree();
    const TRect r = form->elementRect(30);
    const int px = form->treebox->Left() + r.left + 12, py = form->treebox->Top() + r.top + 8;
    // Two moves, so that the window sees motion onto the box even when the
    // pointer is there already from the run before.
    simulate::mouseMove(form, px - 1, py - 1);
    simulate::mouseMove(form, px, py);
    simulate::mousePress(form, mbLeft, px, py);
    form->treeboxMouseMove(form->treebox, ssLeft, r.left + 12, r.top + 8);
    if (!form->dragging()) {
        state.SkipWithError("the press on element 30 did not start a drag");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        const int x = 20 + (step * 7) % 460;
        const int y = 15 + (step * 5) % 670;
        ++step;
        timed(state, [x, y] { form->treeboxMouseMove(form->treebox, ssLeft, x + 12, y + 8); });
    }
    simulate::mouseRelease(form, mbLeft, px, py);
}

// Element 50 moved to and fro between two places, one edit per iteration,
// laid out as the picture would lay it out; then the records window's update
// for it is timed. The window is open only while this benchmark runs, so
// that the others measure the window as it is with it closed.
void recordsUpdate(benchmark::State& state) {
    form->openRecords(false);
    simulate::processEvents();
    bool there = false;
    for (auto _ : state) {
        if (there)
            placeB(2, 50);
        else
            placeA(49, 50);
        there = !there;
        rules::layOutPicture();
        recordTable::TStep step;
        step.kind = recordTable::skEdit;
        step.journalLine = form->journalLine(journalTop);
        step.mode = there ? emPlaceA : emPlaceB;
        step.source = 50;
        step.target = there ? 49 : 2;
        timed(state, [&step] {
            form->recordsView->Step(step);
            form->recordsView->Refresh();
        });
    }
    form->closeRecords();
    // Opening the window let go of the picture's pixels; the others draw on
    // them, in whatever order they run.
    form->makePicture();
    simulate::processEvents();
}

// Keeps the median of each benchmark's repetitions, in microseconds of the
// time taken by the steps; prints nothing itself.
class MedianReporter : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, double> medians;
    int repetitions = 0;

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            repetitions = static_cast<int>(run.repetitions);
        }
    }
};

void printRatio(const char* name, double ratio, const char* relation, double target) {
    const bool met = relation[0] == '<' ? ratio <= target : ratio >= target;
    std::printf("%s: ratio %.2f (target %s %g) %s\n", name, ratio, relation, target, met ? "met" : "missed");
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application->Initialize();
    form = new TForm1;
    form->DoCreate();
    form->Show();
    simulate::processEvents();
    buildFullTree();
    form->drawTree();
    simulate::processEvents();
    checkFullTree();

    // A fixed count of steps in each repetition: counted by the steps' own
    // time alone, a cheap step would be repeated until its untimed repaints
    // took minutes.
    benchmark::RegisterBenchmark("clear+copy", clearAndCopy)
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime()
        ->Iterations(1000);
    benchmark::RegisterBenchmark("drawTree", drawTree)
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime()
        ->Iterations(1000);
    benchmark::RegisterBenchmark("drag move", dragMove)
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime()
        ->Iterations(10000);
    benchmark::RegisterBenchmark("records update", recordsUpdate)
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime()
        ->Iterations(1000);

    // Defaults first, so that the caller's flags override them.
    std::vector<char*> args{argv[0]};
    // Repetitions of the four are interleaved in random order, so that a
    // change in the machine's load falls on all of them alike.
    std::string defaults[] = {"--benchmark_repetitions=15", "--benchmark_min_time=0.2",
                              "--benchmark_enable_random_interleaving=true", "--benchmark_report_aggregates_only=true"};
    for (std::string& d : defaults) args.push_back(d.data());
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double floor = reporter.medians["clear+copy"];
    const double tree = reporter.medians["drawTree"];
    const double drag = reporter.medians["drag move"];
    const int n = reporter.repetitions;
    const int k = simulate::scale();
    std::printf("at scale %d: drawTree %.1f us, clear+copy %.1f us (medians of %d)\n", k, tree, floor, n);
    printRatio("drawTree vs clear+copy", tree / floor, "<=", k == 1 ? 1.6 : 1.3);
    std::printf("at scale %d: drag move %.2f us, drawTree %.1f us (medians of %d)\n", k, drag, tree, n);
    printRatio("drag move, times cheaper than drawTree", tree / drag, ">=", 80);
    const double records = reporter.medians["records update"];
    std::printf("at scale %d: records update %.2f us, drawTree %.1f us (medians of %d)\n", k, records, tree, n);
    printRatio("records update vs drawTree", records / tree, "<=", 0.1);

    FreeForm(form);
    Application->Finalize();
    return 0;
}
