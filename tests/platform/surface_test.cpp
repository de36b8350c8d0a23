// Retained surfaces, paint events and mouse dispatch on a real (offscreen)
// window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include <string>
#include <tuple>
#include <vector>

#include "platform/forms.h"
#include "platform/testing/simulate.h"
#include "platform/widget.h"

namespace {

constexpr TColor paintColour = 0x00F0FFFF;
constexpr TColor ink = 0x00203040;

struct Window : ::testing::Test {
    TForm* form = nullptr;
    TPaintBox* box = nullptr;
    int paints = 0;
    std::vector<std::string> log;

    void SetUp() override {
        form = new TForm;
        form->SetClientWidth(300);
        form->SetClientHeight(200);
        form->SetBorderStyle(bsSingle);
        box = new TPaintBox(form);
        box->SetBounds(100, 50, 120, 80);
        box->OnPaint = [this](TObject*) {
            ++paints;
            box->Canvas()->Brush.Color = paintColour;
            box->Canvas()->FillRect(Rect(0, 0, box->Width(), box->Height()));
        };
        auto record = [this](const char* what) {
            return [this, what](TObject*, TMouseButton b, TShiftState, int x, int y) {
                log.push_back(std::string(what) + " " + std::to_string(b) + " " + std::to_string(x) + "," +
                              std::to_string(y));
            };
        };
        box->OnMouseDown = record("down");
        box->OnMouseUp = record("up");
        box->OnMouseMove = [this](TObject*, TShiftState, int x, int y) {
            log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
        };
        box->OnMouseCancel = [this](TObject*) { log.push_back("cancel"); };
        form->Show();
        simulate::processEvents();
    }
    void TearDown() override { FreeForm(form); }
};

TEST_F(Window, PaintEventComesOnFirstShowOnly) {
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(simulate::screenPixel(form, 150, 80), paintColour);
    box->Canvas()->Brush.Color = ink;
    box->Canvas()->FillRect(Rect(0, 0, 10, 10));
    simulate::processEvents();
    EXPECT_EQ(paints, 1) << "the program's own drawing raised a paint event";
}

TEST_F(Window, DrawingOutsidePaintReachesTheScreen) {
    box->Canvas()->Pen.Color = ink;
    box->Canvas()->MoveTo(10, 10);
    box->Canvas()->LineTo(30, 10);
    EXPECT_EQ(simulate::screenPixel(form, 110, 60), ink);
    EXPECT_EQ(simulate::screenPixel(form, 129, 60), ink);
    EXPECT_EQ(simulate::screenPixel(form, 130, 60), paintColour);
}

TEST_F(Window, InvalidateResizeAndRestoreRepaintWhole) {
    box->Invalidate();
    simulate::processEvents();
    EXPECT_EQ(paints, 2);
    box->SetBounds(100, 50, 130, 80);
    simulate::processEvents();
    EXPECT_EQ(paints, 3);
    box->Canvas()->Brush.Color = ink;
    box->Canvas()->FillRect(Rect(0, 0, 130, 80));
    form->Minimize();
    simulate::processEvents();
    form->Restore();
    simulate::processEvents();
    EXPECT_EQ(paints, 4);
    EXPECT_EQ(simulate::screenPixel(form, 150, 80), paintColour);
}

// A drawing over the surface reaches the screen in the over area only, over
// the surface's own pixels there, and never the surface itself: clearing the
// area shows the surface's pixels again, and neither raises a paint event of
// the control's own.
TEST_F(Window, DrawingOverTheSurfaceShowsInTheOverAreaOnly) {
    constexpr TColor line = 0x00102030;
    box->Canvas()->Pen.Color = line;
    box->Canvas()->MoveTo(0, 20);
    box->Canvas()->LineTo(box->Width(), 20);
    std::vector<TRect> clips;
    box->OnPaintOver = [&](TObject*, TCanvas* c) {
        clips.push_back(c->ClipRect());
        c->Brush.Style = bsSolid;
        c->Brush.Color = ink;
        c->FillRect(Rect(0, 0, 20, box->Height()));
    };
    const TRect area = Rect(5, 10, 40, 30);
    box->SetOverArea(area);
    simulate::processEvents();
    for (auto [x, y, want, kept] : {std::tuple{5, 10, ink, paintColour},
                                    {19, 29, ink, paintColour},
                                    {19, 20, ink, line},
                                    {20, 20, line, line},
                                    {39, 20, line, line},
                                    {30, 19, paintColour, paintColour},
                                    {30, 21, paintColour, paintColour},
                                    {4, 10, paintColour, paintColour},
                                    {5, 9, paintColour, paintColour},
                                    {10, 30, paintColour, paintColour}}) {
        EXPECT_EQ(simulate::screenPixel(form, 100 + x, 50 + y), want) << x << "," << y;
        EXPECT_EQ(box->Canvas()->Pixel(x, y), kept) << x << "," << y;
    }
    ASSERT_FALSE(clips.empty());
    for (const TRect& c : clips) {
        EXPECT_GE(c.left, area.left);
        EXPECT_GE(c.top, area.top);
        EXPECT_LE(c.right, area.right);
        EXPECT_LE(c.bottom, area.bottom);
    }
    box->SetOverArea(TRect{});
    simulate::processEvents();
    EXPECT_EQ(simulate::screenPixel(form, 110, 60), paintColour);
    EXPECT_EQ(simulate::screenPixel(form, 110, 70), line);
    EXPECT_EQ(paints, 1);
}

TEST_F(Window, PressedControlCapturesMovesAndRelease) {
    simulate::mouseMove(form, 110, 60);
    simulate::mousePress(form, mbRight, 110, 60);
    simulate::mouseMove(form, 20, 10);  // off the box, left and above it
    simulate::mousePress(form, mbLeft, 25, 12);
    simulate::mouseRelease(form, mbRight, 25, 12);
    simulate::mouseRelease(form, mbLeft, 280, 190);
    simulate::mouseMove(form, 5, 5);  // no button: the box hears nothing
    // The window system moves the pointer to each press and release first;
    // coming onto the box with no button down counts as a move there too.
    const std::vector<std::string> want = {"move 10,10",   "move 10,10",   "down 1 10,10",
                                           "move -80,-40", "move -75,-38", "down 0 -75,-38",
                                           "up 1 -75,-38", "move 180,140", "up 0 180,140"};
    EXPECT_EQ(log, want);
}

// The window system follows the second press of a double click with a double
// click event; the control hears two presses and two releases, not a third
// press.
TEST_F(Window, ADoubleClickIsTwoPressesAndTwoReleases) {
    simulate::mouseMove(form, 120, 70);
    for (TMouseButton b : {mbLeft, mbRight}) simulate::mouseDoubleClick(form, b, 120, 70);
    const std::vector<std::string> want = {"move 20,20", "move 20,20",   "down 0 20,20", "up 0 20,20",   "down 0 20,20",
                                           "up 0 20,20", "down 1 20,20", "up 1 20,20",   "down 1 20,20", "up 1 20,20"};
    EXPECT_EQ(log, want);
}

// A press whose window is minimised is cancelled: the control is told once,
// the release that still comes does nothing, and the next press is a press.
TEST_F(Window, APressCutOffByMinimisingIsCancelledNotReleased) {
    simulate::mouseMove(form, 10, 10);
    simulate::mouseMove(form, 120, 70);
    simulate::mousePress(form, mbLeft, 120, 70);
    form->Minimize();
    simulate::processEvents();
    form->Restore();
    simulate::processEvents();
    simulate::mouseRelease(form, mbLeft, 130, 75);
    simulate::mousePress(form, mbLeft, 120, 70);
    simulate::mouseRelease(form, mbLeft, 120, 70);
    const std::vector<std::string> want = {"move 20,20", "move 20,20", "down 0 20,20", "cancel",
                                           "move 30,25", "move 20,20", "down 0 20,20", "up 0 20,20"};
    EXPECT_EQ(log, want);
}

// A press of the button that is held already means its release was lost: the
// old press is cancelled before the new one counts (here by the move the
// window system sends first, which says that the button is up).
TEST_F(Window, APressOfAHeldButtonCancelsTheOldPressFirst) {
    simulate::mouseMove(form, 10, 10);
    simulate::mouseMove(form, 120, 70);
    simulate::mousePress(form, mbRight, 120, 70);
    simulate::mousePress(form, mbRight, 125, 72);
    simulate::mouseRelease(form, mbRight, 125, 72);
    const std::vector<std::string> want = {"move 20,20", "move 20,20",   "down 1 20,20", "cancel",
                                           "move 25,22", "down 1 25,22", "up 1 25,22"};
    EXPECT_EQ(log, want);
}

TEST_F(Window, EveryMouseButtonReachesTheControl) {
    for (TMouseButton b : {mbLeft, mbRight, mbMiddle}) {
        simulate::mousePress(form, b, 120, 70);
        simulate::mouseRelease(form, b, 120, 70);
    }
    int downs = 0;
    for (const std::string& s : log) downs += s.rfind("down", 0) == 0;
    EXPECT_EQ(downs, 3);
}

TEST_F(Window, ClickFollowsALeftPressAndReleaseOnTheControl) {
    auto* b = new TSpeedButton(form);
    b->SetBounds(10, 10, 50, 30);
    int clicks = 0;
    b->OnClick = [&](TObject*) { ++clicks; };
    simulate::processEvents();
    simulate::mousePress(form, mbLeft, 20, 20);
    simulate::mouseRelease(form, mbLeft, 20, 20);
    simulate::mousePress(form, mbRight, 20, 20);
    simulate::mouseRelease(form, mbRight, 20, 20);
    simulate::mousePress(form, mbLeft, 20, 20);
    simulate::mouseRelease(form, mbLeft, 200, 150);  // released elsewhere
    EXPECT_EQ(clicks, 1);
}

TEST_F(Window, GroupedSpeedButtonTogglesWhenAllUpIsAllowed) {
    auto* b = new TSpeedButton(form);
    b->SetBounds(10, 10, 50, 30);
    b->SetGroupIndex(1);
    b->SetAllowAllUp(true);
    std::vector<bool> seen;
    b->OnClick = [&](TObject*) { seen.push_back(b->Down()); };
    simulate::processEvents();
    for (int i = 0; i < 3; ++i) {
        simulate::mousePress(form, mbLeft, 20, 20);
        simulate::mouseRelease(form, mbLeft, 20, 20);
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

}  // namespace

namespace {

// A window keeps no pixels: each paint event draws it in bands, and a band
// that is its background and a few fills is shown without an image. Whatever
// a band holds, the screen must show what a bitmap shows of the same drawing.
struct Drawing {
    const char* name;
    int lines;  // horizontal one-pixel lines over the background
    bool text;  // and a text at the foot
};

void drawOn(TCanvas* c, int w, int h, const Drawing& d) {
    c->Brush.Style = bsSolid;
    c->Brush.Color = paintColour;
    c->FillRect(Rect(0, 0, w, h));
    c->Pen.Color = ink;
    c->Pen.Width = 1;
    // A frame around an inner area and one line down the whole height.
    c->MoveTo(40, 20);
    c->LineTo(40, h - 20);
    c->LineTo(w - 40, h - 20);
    c->LineTo(w - 40, 20);
    c->LineTo(40, 20);
    c->MoveTo(w / 2, 0);
    c->LineTo(w / 2, h);
    for (int i = 0; i < d.lines; ++i) {
        c->MoveTo(0, 30 + 3 * i);
        c->LineTo(w, 30 + 3 * i);
    }
    if (d.text) {
        c->Brush.Style = bsClear;
        c->Font.Color = ink;
        c->TextOut(60, h - 40, "Ag 12");
    }
}

class WindowDrawing : public ::testing::TestWithParam<Drawing> {};

TEST_P(WindowDrawing, ShowsWhatABitmapOfTheSameDrawingHolds) {
    const Drawing& d = GetParam();
    auto* form = new TForm;
    form->SetClientWidth(320);
    form->SetClientHeight(400);
    form->SetBorderStyle(bsSingle);
    form->OnPaint = [&](TObject*) { drawOn(form->Canvas(), form->Width(), form->Height(), d); };
    form->Show();
    simulate::processEvents();
    TBitmap bmp;
    bmp.SetWidth(form->Width());
    bmp.SetHeight(form->Height());
    drawOn(bmp.Canvas(), bmp.Width(), bmp.Height(), d);
    const std::vector<TColor> screen = simulate::screenPixels(form);
    const int k = simulate::scale();
    int differing = 0;
    for (int y = 0; y < form->Height(); ++y)
        for (int x = 0; x < form->Width(); ++x)
            if (screen[static_cast<size_t>((y * k) * form->Width() * k + x * k)] != bmp.Canvas()->Pixel(x, y))
                ++differing;
    EXPECT_EQ(differing, 0) << d.name;
    FreeForm(form);
}

INSTANTIATE_TEST_SUITE_P(Bands, WindowDrawing,
                         ::testing::Values(Drawing{"frame", 0, false}, Drawing{"frame and many lines", 40, false},
                                           Drawing{"frame and text", 0, true}),
                         [](const ::testing::TestParamInfo<Drawing>& i) { return std::to_string(i.index); });

}  // namespace

// For a while after a release the toolkit may still send moves to the control
// that was pressed, wherever the mouse is; such a move tells the control that
// the mouse is really over. Once that control has gone with its window, the
// next such move, in another window, tells it nothing.
TEST(StrayMove, AControlThatWentWithItsWindowIsToldNothingMore) {
    const auto strayMove = [](TControl* to, QPoint at) {
        QWidget* w = to->Widget();
        QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    const auto makeForm = [] {
        auto* form = new TForm;
        form->SetClientWidth(300);
        form->SetClientHeight(100);
        return form;
    };
    TForm* first = makeForm();
    auto* pressed = new TPaintBox(first);
    pressed->SetBounds(0, 0, 50, 50);
    auto* other = new TPaintBox(first);
    other->SetBounds(100, 0, 50, 50);
    int entered = 0;
    other->OnMouseEnter = [&entered](TObject*) { ++entered; };
    first->Show();
    simulate::processEvents();
    strayMove(pressed, QPoint(120, 10));  // over the other box, in the pressed one's coordinates
    ASSERT_EQ(entered, 1) << "the box under the mouse is told";
    FreeForm(first);

    TForm* second = makeForm();
    auto* box = new TPaintBox(second);
    box->SetBounds(0, 0, 50, 50);
    std::vector<std::pair<int, int>> moves;
    box->OnMouseMove = [&moves](TObject*, TShiftState, int x, int y) { moves.emplace_back(x, y); };
    second->Show();
    simulate::processEvents();
    moves.clear();  // the test library's own pointer, seen as the window came up
    strayMove(box, QPoint(10, 20));
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{10, 20}}));
    FreeForm(second);
}

// A window drawn whole as it first shows lets its controls be drawn over for
// that paint and makes them opaque again after it; the toolkit's own widgets
// on it (a message box that comes up before that paint, and its parts) keep
// the toolkit's painting, their backgrounds filled and their texts drawn.
TEST(WholePaint, TheControlsAreOpaqueAgainAfterItAndTheToolkitsWidgetsAreLeftAlone) {
    auto* form = new TForm;
    form->SetClientWidth(300);
    form->SetClientHeight(100);
    auto* box = new TPaintBox(form);
    box->SetBounds(0, 0, 50, 50);
    auto* toolkits = new QWidget(form->Widget());
    auto* part = new QWidget(toolkits);
    form->Show();
    simulate::processEvents();
    EXPECT_TRUE(box->Widget()->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(toolkits->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(part->testAttribute(Qt::WA_OpaquePaintEvent));
    FreeForm(form);
}
