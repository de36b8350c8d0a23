// TRixArrayBtn on a real (offscreen) form: the mouse goes through the
// toolkit's own dispatch, and what the control drew is read back as pixels.
#include "controls/rixArrayBtn.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms.h"
#include "platform/testing/simulate.h"

namespace {

// Opens the internal operations that the tests need.
class TProbeArrayBtn : public TRixArrayBtn {
public:
    using TRixArrayBtn::SetBtnStatus;
    using TRixArrayBtn::TRixArrayBtn;
    // Gives cell n another state byte (kind and group included).
    void SetState(uint8_t n, uint8_t state) { btnState.at(n) = state; }
};

constexpr uint8_t stateByte(TBtnStatus status, int kind, int group) {
    return static_cast<uint8_t>((status << 6) | (kind << 4) | group);
}

const char* statusName(TBtnStatus s) {
    switch (s) {
        case stHidden: return "stHidden";
        case stFlat: return "stFlat";
        case stDown: return "stDown";
        case stHI: return "stHI";
    }
    return "?";
}

const char* buttonName(TMouseButton b) {
    switch (b) {
        case mbLeft: return "mbLeft";
        case mbRight: return "mbRight";
        case mbMiddle: return "mbMiddle";
        default: return "mbExtra";
    }
}

const char* cursorName(TCursor c) {
    switch (c) {
        case crDefault: return "default";
        case crArrow: return "arrow";
        case crHandPoint: return "hand";
    }
    return "?";
}

std::string hex(TColor c) {
    char s[16];
    std::snprintf(s, sizeof s, "%06x", static_cast<unsigned>(c));
    return s;
}

const TColor silver = ColorToRGB(defaultBtnColors[0]);
const TColor downFace = ColorToRGB(defaultBtnColors[1]);
const TColor gray = ColorToRGB(defaultBtnColors[2]);
const TColor white = ColorToRGB(defaultBtnColors[3]);
const TColor dark = ColorToRGB(defaultBtnColors[4]);
// The form's colour, which the control takes as its own background.
constexpr TColor formColour = 0x00336699;

// A form with one control at (left, top); the mouse is driven in the
// control's own pixels.
struct ArrayBtn : ::testing::Test {
    static constexpr int left = 150;
    static constexpr int top = 64;
    TForm* form = nullptr;
    TProbeArrayBtn* b = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        form = new TForm;
        form->SetClientWidth(500);
        form->SetClientHeight(400);
        form->SetColor(formColour);
        b = new TProbeArrayBtn(form);
        b->SetLeft(left);
        b->SetTop(top);
    }
    void TearDown() override { FreeForm(form); }

    // Records every event of the control in the log.
    void listen() {
        b->onBtnChange = [this](TObject* sender, uint8_t n, TBtnStatus s, TMouseButton button) {
            log.push_back(std::string(sender == b ? "" : "(other sender) ") + "change " + std::to_string(n) + " " +
                          statusName(s) + " " + buttonName(button));
        };
        b->onBtnPaint = [this](TObject* sender, uint8_t n, TBtnStatus s) {
            log.push_back(std::string(sender == b ? "" : "(other sender) ") + "paint " + std::to_string(n) + " " +
                          statusName(s));
        };
        b->OnEnter = [this](TObject* sender) { log.push_back(sender == b ? "enter" : "(other sender) enter"); };
        b->OnLeave = [this](TObject* sender) { log.push_back(sender == b ? "leave" : "(other sender) leave"); };
    }
    // Shows the form with the mouse on it, away from the control. (The mouse
    // stays where an earlier test left it, and a move to the point where it
    // already is reaches nobody: of the two moves at least one is real.)
    void show() {
        form->Show();
        simulate::processEvents();
        simulate::mouseMove(form, 1, 1);
        simulate::mouseMove(form, 2, 1);
    }
    std::vector<std::string> take() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    void moveTo(int x, int y) { simulate::mouseMove(form, left + x, top + y); }
    void press(TMouseButton button, int x, int y) { simulate::mousePress(form, button, left + x, top + y); }
    void release(TMouseButton button, int x, int y) { simulate::mouseRelease(form, button, left + x, top + y); }
    TColor pixel(int x, int y) { return simulate::screenPixel(form, left + x, top + y); }

    // The middle of button n.
    int midX(uint8_t n) const { return (b->BtnRect(n).left + b->BtnRect(n).right) / 2; }
    int midY(uint8_t n) const { return (b->BtnRect(n).top + b->BtnRect(n).bottom) / 2; }
    void moveOnto(uint8_t n) { moveTo(midX(n), midY(n)); }
};

// --- construction and properties -----------------------------------------------

TEST_F(ArrayBtn, StartsAsTwoByTwoFlatLatchingButtonsWithTheFontOfTheMoment) {
    TFont formFont;
    formFont.Name = "Courier";
    formFont.Height = 20;
    form->SetFont(formFont);
    auto* c = new TRixArrayBtn(form);

    EXPECT_EQ(c->Rows(), 2);
    EXPECT_EQ(c->Columns(), 2);
    EXPECT_EQ(c->BtnWidth(), 40);
    EXPECT_EQ(c->BtnHeight(), 30);
    EXPECT_EQ(c->BtnSpacing(), 5);
    EXPECT_EQ(c->Border(), 10);
    EXPECT_EQ(c->BtnEdge(), 1);
    EXPECT_EQ(c->BtnShape(), bs3D);
    EXPECT_EQ(c->Width(), 105);
    EXPECT_EQ(c->Height(), 85);
    for (int n = 0; n <= 48; ++n) {
        const auto cell = static_cast<uint8_t>(n);
        EXPECT_EQ(c->BtnStatus(cell), n < 4 ? stFlat : stHidden) << "cell " << n;
        EXPECT_EQ(c->BtnKind(cell), n < 4 ? bkLatching : bkMomentary) << "cell " << n;
        EXPECT_EQ(c->BtnGroup(cell), 0) << "cell " << n;
    }
    // The colour follows the form while the control sets none.
    EXPECT_EQ(c->Color(), formColour);

    // The canvas font is the control's font at construction, and stays so.
    EXPECT_EQ(c->Canvas()->Font, formFont);
    TFont later;
    later.Name = "Arial";
    later.Height = -16;
    later.Style = fsBold;
    c->SetFont(later);
    EXPECT_EQ(c->Canvas()->Font, formFont);
}

struct ClampCase {
    const char* what;
    std::function<void(TRixArrayBtn&)> write;
    int rows, columns, btnWidth, btnHeight, btnEdge, width, height;
};

TEST_F(ArrayBtn, PropertyWritesAreClampedAndResizeTheControl) {
    const ClampCase cases[] = {
        {"Rows 0", [](TRixArrayBtn& c) { c.SetRows(0); }, 1, 2, 40, 30, 1, 105, 50},
        {"Rows 49", [](TRixArrayBtn& c) { c.SetRows(49); }, 48, 1, 40, 30, 1, 60, 1695},
        {"Rows 255", [](TRixArrayBtn& c) { c.SetRows(255); }, 48, 1, 40, 30, 1, 60, 1695},
        {"Columns 8, Rows 7",
         [](TRixArrayBtn& c) {
             c.SetColumns(8);
             c.SetRows(7);
         },
         7, 1, 40, 30, 1, 60, 260},
        {"Columns 8, Rows 6",
         [](TRixArrayBtn& c) {
             c.SetColumns(8);
             c.SetRows(6);
         },
         6, 8, 40, 30, 1, 375, 225},
        {"Columns 0", [](TRixArrayBtn& c) { c.SetColumns(0); }, 2, 1, 40, 30, 1, 60, 85},
        {"Columns 49", [](TRixArrayBtn& c) { c.SetColumns(49); }, 1, 48, 40, 30, 1, 2175, 50},
        {"Rows 8, Columns 7",
         [](TRixArrayBtn& c) {
             c.SetRows(8);
             c.SetColumns(7);
         },
         1, 7, 40, 30, 1, 330, 50},
        {"BtnWidth 5", [](TRixArrayBtn& c) { c.SetBtnWidth(5); }, 2, 2, 10, 30, 1, 45, 85},
        {"BtnWidth 10", [](TRixArrayBtn& c) { c.SetBtnWidth(10); }, 2, 2, 10, 30, 1, 45, 85},
        {"BtnHeight 0", [](TRixArrayBtn& c) { c.SetBtnHeight(0); }, 2, 2, 40, 10, 1, 105, 45},
        {"BtnHeight 9", [](TRixArrayBtn& c) { c.SetBtnHeight(9); }, 2, 2, 40, 10, 1, 105, 45},
        {"BtnEdge 0", [](TRixArrayBtn& c) { c.SetBtnEdge(0); }, 2, 2, 40, 30, 1, 105, 85},
        {"BtnEdge 2", [](TRixArrayBtn& c) { c.SetBtnEdge(2); }, 2, 2, 40, 30, 2, 105, 85},
        {"BtnEdge 3", [](TRixArrayBtn& c) { c.SetBtnEdge(3); }, 2, 2, 40, 30, 2, 105, 85},
        {"BtnEdge 255", [](TRixArrayBtn& c) { c.SetBtnEdge(255); }, 2, 2, 40, 30, 2, 105, 85},
        {"Border 0", [](TRixArrayBtn& c) { c.SetBorder(0); }, 2, 2, 40, 30, 1, 85, 65},
        {"BtnSpacing 0", [](TRixArrayBtn& c) { c.SetBtnSpacing(0); }, 2, 2, 40, 30, 1, 100, 80},
        // Sizes far beyond a byte.
        {"everything at 255, 48 columns",
         [](TRixArrayBtn& c) {
             c.SetBorder(255);
             c.SetBtnSpacing(255);
             c.SetBtnWidth(255);
             c.SetBtnHeight(255);
             c.SetColumns(48);
             c.SetRows(1);
         },
         1, 48, 255, 255, 1, 24735, 765},
    };
    for (const ClampCase& k : cases) {
        SCOPED_TRACE(k.what);
        auto* c = new TRixArrayBtn(form);
        k.write(*c);
        EXPECT_EQ(c->Rows(), k.rows);
        EXPECT_EQ(c->Columns(), k.columns);
        EXPECT_EQ(c->BtnWidth(), k.btnWidth);
        EXPECT_EQ(c->BtnHeight(), k.btnHeight);
        EXPECT_EQ(c->BtnEdge(), k.btnEdge);
        EXPECT_EQ(c->Width(), k.width);
        EXPECT_EQ(c->Height(), k.height);
        // Exactly the cells of the grid hold buttons.
        for (int n = 0; n <= 48; ++n) {
            EXPECT_EQ(c->BtnStatus(static_cast<uint8_t>(n)), n < k.rows * k.columns ? stFlat : stHidden)
                << "cell " << n;
        }
    }
}

TEST_F(ArrayBtn, WritingRowsOrColumnsPutsEveryButtonUpWithoutEvents) {
    show();
    b->PressBtn(3);
    listen();
    b->SetRows(2);
    EXPECT_EQ(b->BtnStatus(3), stFlat);
    b->PressBtn(1);
    take();
    b->SetColumns(2);
    EXPECT_EQ(b->BtnStatus(1), stFlat);
    EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(ArrayBtn, ButtonRectanglesFollowTheGrid) {
    b->SetColumns(3);
    b->SetBtnWidth(120);
    b->SetBorder(5);
    b->SetBtnSpacing(2);
    EXPECT_EQ(b->BtnRect(0), Rect(5, 5, 125, 35));
    EXPECT_EQ(b->BtnRect(4), Rect(127, 37, 247, 67));
    // Any number gives the cell at that place of the grid.
    EXPECT_EQ(b->BtnRect(200), Rect(249, 2117, 369, 2147));
}

// --- a pass through the main window's menu ----------------------------------------

TEST_F(ArrayBtn, PassThroughTheMenu) {
    // The menu's stored properties, in the order a form applies them.
    b->SetBorder(5);
    b->SetBtnSpacing(2);
    b->SetBtnShape(bsFlat);
    b->SetBtnWidth(120);
    b->SetColumns(1);
    TFont menuFont;
    menuFont.Height = -16;
    menuFont.Style = fsBold;
    b->SetFont(menuFont);
    listen();
    b->SetRows(7);
    ASSERT_EQ(b->Width(), 130);
    ASSERT_EQ(b->Height(), 232);

    // What the screen shows of button n: its face, then its outline at the
    // middle of its top edge.
    auto look = [this](uint8_t n) {
        const TRect r = b->BtnRect(n);
        log.push_back("look " + std::to_string(n) + " " + hex(pixel(midX(n), midY(n))) + " " +
                      hex(pixel(midX(n), r.top + 1)));
    };
    auto step = [this](const char* what, const std::function<void()>& act) {
        log.push_back(std::string("-- ") + what);
        act();
        log.push_back(std::string("cursor ") + cursorName(b->Cursor()));
    };
    const uint8_t j = 0, k = 2, m = 4;
    const int spacingBelowM = b->BtnRect(m).bottom;

    step("PressBtn(0) before the control is shown", [&] { b->PressBtn(j); });
    step("shown", [&] { show(); });
    step("mouse enters over the border", [&] {
        simulate::mouseMove(form, 20, 20);
        moveTo(2, 2);
    });
    step("onto k", [&] {
        moveOnto(k);
        look(k);
    });
    step("from k onto m", [&] {
        moveOnto(m);
        look(k);
        look(m);
    });
    step("press", [&] {
        press(mbLeft, midX(m), midY(m));
        look(m);
        look(j);
    });
    step("release", [&] { release(mbLeft, midX(m), midY(m)); });
    step("press again on m", [&] { press(mbLeft, midX(m), midY(m)); });
    step("release again", [&] { release(mbLeft, midX(m), midY(m)); });
    step("from m onto the spacing", [&] {
        moveTo(midX(m), spacingBelowM);
        look(m);
    });
    step("mouse leaves", [&] { simulate::mouseMove(form, 20, 20); });

    const std::vector<std::string> expected = {
        "-- PressBtn(0) before the control is shown",
        "paint 0 stDown",
        "cursor default",
        "-- shown",
        "paint 0 stDown",
        "paint 1 stFlat",
        "paint 2 stFlat",
        "paint 3 stFlat",
        "paint 4 stFlat",
        "paint 5 stFlat",
        "paint 6 stFlat",
        "cursor default",
        "-- mouse enters over the border",
        "enter",
        "cursor default",
        "-- onto k",
        "paint 2 stHI",
        "look 2 " + hex(silver) + " " + hex(white),
        "cursor hand",
        "-- from k onto m",
        "paint 2 stFlat",
        "paint 4 stHI",
        "look 2 " + hex(silver) + " " + hex(gray),
        "look 4 " + hex(silver) + " " + hex(white),
        "cursor hand",
        "-- press",
        "paint 4 stDown",
        "paint 0 stFlat",
        "change 4 stDown mbLeft",
        "look 4 " + hex(downFace) + " " + hex(dark),
        "look 0 " + hex(silver) + " " + hex(gray),
        "cursor hand",
        "-- release",
        "cursor hand",
        "-- press again on m",
        "cursor hand",
        "-- release again",
        "cursor hand",
        "-- from m onto the spacing",
        "look 4 " + hex(downFace) + " " + hex(dark),
        "cursor arrow",
        "-- mouse leaves",
        "leave",
        "cursor arrow",
    };
    EXPECT_EQ(log, expected);
}

// --- hit test ------------------------------------------------------------------

struct HitCase {
    int edge;
    int x, y;    // in the control's pixels
    bool held;   // a mouse button held since a press on the border, so the
                 // control keeps receiving moves outside itself
    int button;  // the button hit, or -1 for none
};

TEST_F(ArrayBtn, HitTestBands) {
    // 2 x 2 buttons of 120 x 30, spacing 2, border 5: the grid pitch is
    // 122 x 32, button 3 spans x 127..246 and y 37..66, the control 252 x 72.
    b->SetBorder(5);
    b->SetBtnSpacing(2);
    b->SetBtnWidth(120);
    const int x3 = 127, y3 = 37, midx = x3 + 60, midy = y3 + 15;
    const HitCase cases[] = {
        // BtnEdge 1: offsets 2 to 118 across, 2 to 28 down, hit.
        {1, x3 + 0, midy, false, -1},
        {1, x3 + 1, midy, false, -1},
        {1, x3 + 2, midy, false, 3},
        {1, x3 + 118, midy, false, 3},
        {1, x3 + 119, midy, false, -1},
        {1, x3 + 120, midy, false, -1},  // the spacing after the last column
        {1, midx, y3 + 0, false, -1},
        {1, midx, y3 + 1, false, -1},
        {1, midx, y3 + 2, false, 3},
        {1, midx, y3 + 28, false, 3},
        {1, midx, y3 + 29, false, -1},
        {1, midx, y3 + 31, false, -1},  // below the last row
        {1, 7, 7, false, 0},
        {1, 6, 7, false, -1},   // the left band of button 0
        {1, 2, 20, false, -1},  // the border
        // The right frame, a button's offset past the last column.
        {1, 251, 20, false, -1},
        // Left of the grid by a button's width: truncating division gives
        // no button, not one in column -1.
        {1, 5 - 120, midy, true, -1},
        // BtnEdge 2: the bands grow by one pixel on each side.
        {2, x3 + 2, midy, false, -1},
        {2, x3 + 3, midy, false, 3},
        {2, x3 + 117, midy, false, 3},
        {2, x3 + 118, midy, false, -1},
        {2, midx, y3 + 2, false, -1},
        {2, midx, y3 + 3, false, 3},
        {2, midx, y3 + 27, false, 3},
        {2, midx, y3 + 28, false, -1},
    };
    show();
    listen();
    for (const HitCase& k : cases) {
        SCOPED_TRACE("BtnEdge " + std::to_string(k.edge) + " at " + std::to_string(k.x) + "," + std::to_string(k.y));
        b->SetBtnEdge(static_cast<uint8_t>(k.edge));
        // Start from no button, on the border.
        moveTo(2, 2);
        if (k.held) press(mbLeft, 2, 2);
        take();
        moveTo(k.x, k.y);
        const std::vector<std::string> drawn = take();
        const TCursor cursor = b->Cursor();
        if (k.held) release(mbLeft, k.x, k.y);
        if (k.button < 0) {
            EXPECT_EQ(drawn, std::vector<std::string>{});
            EXPECT_NE(cursor, crHandPoint);
        } else {
            EXPECT_EQ(drawn, std::vector<std::string>{"paint " + std::to_string(k.button) + " stHI"});
            EXPECT_EQ(cursor, crHandPoint);
        }
    }
}

TEST_F(ArrayBtn, PressRightAfterARepaintDoesNothing) {
    show();
    listen();
    moveOnto(1);
    ASSERT_EQ(take(), (std::vector<std::string>{"enter", "paint 1 stHI"}));
    b->Invalidate();
    simulate::processEvents();
    // Paint ran: every button drawn in its stored status, none highlighted.
    ASSERT_EQ(take(),
              (std::vector<std::string>{"paint 0 stFlat", "paint 1 stFlat", "paint 2 stFlat", "paint 3 stFlat"}));

    // The press does no hit test of its own.
    press(mbLeft, midX(1), midY(1));
    release(mbLeft, midX(1), midY(1));
    EXPECT_EQ(take(), std::vector<std::string>{});
    EXPECT_EQ(b->BtnStatus(1), stFlat);

    // The next move finds the button again.
    moveTo(midX(1) + 1, midY(1));
    press(mbLeft, midX(1) + 1, midY(1));
    release(mbLeft, midX(1) + 1, midY(1));
    EXPECT_EQ(take(), (std::vector<std::string>{"paint 1 stHI", "paint 1 stDown", "change 1 stDown mbLeft"}));
}

TEST_F(ArrayBtn, LeavingClearsTheHighlightBeforeOnLeave) {
    show();
    listen();
    moveOnto(1);
    simulate::mouseMove(form, 20, 20);
    EXPECT_EQ(take(), (std::vector<std::string>{"enter", "paint 1 stHI", "paint 1 stFlat", "leave"}));
    EXPECT_EQ(pixel(midX(1), midY(1)), silver);
    EXPECT_EQ(pixel(b->BtnRect(1).left, b->BtnRect(1).top), gray);
    // Back onto the same button: it is found afresh.
    moveOnto(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"enter", "paint 1 stHI"}));
}

// The owner makes the grid smaller while the mouse is on a button that the
// change removes; the move that comes before the repaint draws nothing for
// the cell that no longer holds a button.
TEST_F(ArrayBtn, ACellThatLostItsButtonUnderTheMouseIsNotDrawn) {
    show();
    listen();
    moveOnto(3);
    take();
    b->SetRows(1);
    moveTo(2, 2);
    EXPECT_EQ(take(), (std::vector<std::string>{"paint 0 stFlat", "paint 1 stFlat"}));
    EXPECT_EQ(b->Cursor(), crArrow);
}

// --- kinds and groups ------------------------------------------------------------

struct KindCase {
    const char* what;
    int kind;
    TBtnStatus before;
    TMouseButton button;
    std::vector<std::string> atPress, atRelease;
    TBtnStatus after, cell0After;
};

TEST_F(ArrayBtn, PressAndReleaseByKind) {
    // Cells 0 and 1 in group 0, with 0 down; cell 2 down in group 1.
    b->SetRows(1);
    b->SetColumns(3);
    show();
    const KindCase cases[] = {
        {"momentary, flat",
         0,
         stFlat,
         mbRight,
         {"paint 1 stDown", "paint 0 stFlat", "change 1 stDown mbRight"},
         {"paint 1 stFlat", "change 1 stFlat mbRight"},
         stFlat,
         stFlat},
        {"momentary, down", 0, stDown, mbMiddle, {}, {"paint 1 stFlat", "change 1 stFlat mbMiddle"}, stFlat, stDown},
        {"latching, flat",
         1,
         stFlat,
         mbLeft,
         {"paint 1 stDown", "paint 0 stFlat", "change 1 stDown mbLeft"},
         {},
         stDown,
         stFlat},
        {"latching, down", 1, stDown, mbLeft, {}, {}, stDown, stDown},
        {"toggle, flat",
         2,
         stFlat,
         mbMiddle,
         {"paint 1 stDown", "paint 0 stFlat", "change 1 stDown mbMiddle"},
         {},
         stDown,
         stFlat},
        {"toggle, down", 2, stDown, mbRight, {}, {"paint 1 stFlat", "change 1 stFlat mbRight"}, stFlat, stDown},
        {"kind 3, flat",
         3,
         stFlat,
         mbRight,
         {"paint 1 stDown", "paint 0 stFlat", "change 1 stDown mbRight"},
         {},
         stDown,
         stFlat},
        {"kind 3, down", 3, stDown, mbLeft, {}, {}, stDown, stDown},
    };
    listen();
    for (const KindCase& k : cases) {
        SCOPED_TRACE(k.what);
        moveTo(2, 2);
        b->SetState(0, stateByte(stDown, bkLatching, 0));
        b->SetState(1, stateByte(k.before, k.kind, 0));
        b->SetState(2, stateByte(stDown, bkLatching, 1));
        take();
        // A down button under the mouse is not highlighted.
        moveOnto(1);
        EXPECT_EQ(take(), k.before == stFlat ? std::vector<std::string>{"paint 1 stHI"} : std::vector<std::string>{});
        press(k.button, midX(1), midY(1));
        EXPECT_EQ(take(), k.atPress);
        release(k.button, midX(1), midY(1));
        EXPECT_EQ(take(), k.atRelease);
        EXPECT_EQ(b->BtnStatus(1), k.after);
        EXPECT_EQ(b->BtnStatus(0), k.cell0After);
        EXPECT_EQ(b->BtnStatus(2), stDown) << "a button of another group was released";
    }
}

TEST_F(ArrayBtn, AButtonReleasedUnderTheMouseStaysFlatUntilTheHitTestMovesOn) {
    b->SetState(1, stateByte(stFlat, bkMomentary, 0));
    show();
    listen();
    moveOnto(1);
    press(mbLeft, midX(1), midY(1));
    release(mbLeft, midX(1), midY(1));
    EXPECT_EQ(take(), (std::vector<std::string>{"enter", "paint 1 stHI", "paint 1 stDown", "change 1 stDown mbLeft",
                                                "paint 1 stFlat", "change 1 stFlat mbLeft"}));
    EXPECT_EQ(pixel(midX(1), midY(1)), silver);
    EXPECT_EQ(pixel(b->BtnRect(1).left, b->BtnRect(1).top), gray);
    // Still on the same button: nothing.
    moveTo(midX(1) + 3, midY(1) + 1);
    EXPECT_EQ(take(), std::vector<std::string>{});
    // Off it and back: highlighted again.
    moveTo(midX(1), b->BtnRect(1).bottom + 1);
    moveOnto(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"paint 1 stFlat", "paint 1 stHI"}));
}

// --- the program's press and the range check -----------------------------------------

TEST_F(ArrayBtn, PressBtnPutsTheButtonDownAndItsGroupUpWithoutOnBtnChange) {
    show();
    listen();
    b->PressBtn(1);
    EXPECT_EQ(take(), std::vector<std::string>{"paint 1 stDown"});
    b->PressBtn(1);
    EXPECT_EQ(take(), std::vector<std::string>{});
    b->PressBtn(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"paint 2 stDown", "paint 1 stFlat"}));
    EXPECT_EQ(pixel(midX(2), midY(2)), downFace);
    EXPECT_EQ(pixel(midX(1), midY(1)), silver);
    // Cells beyond the grid, and noBtn itself, are hidden: nothing happens.
    b->PressBtn(4);
    b->PressBtn(noBtn);
    EXPECT_EQ(take(), std::vector<std::string>{});
    EXPECT_EQ(b->BtnStatus(noBtn), stHidden);
}

TEST_F(ArrayBtn, CellNumbersAbove48AreARangeError) {
    const std::pair<const char*, std::function<void(TProbeArrayBtn&)>> calls[] = {
        {"PressBtn 49", [](TProbeArrayBtn& c) { c.PressBtn(49); }},
        {"PressBtn 255", [](TProbeArrayBtn& c) { c.PressBtn(255); }},
        {"BtnStatus 49", [](TProbeArrayBtn& c) { c.BtnStatus(49); }},
        {"SetBtnStatus 49", [](TProbeArrayBtn& c) { c.SetBtnStatus(49, stDown); }},
        {"BtnKind 49", [](TProbeArrayBtn& c) { c.BtnKind(49); }},
        {"BtnGroup 200", [](TProbeArrayBtn& c) { c.BtnGroup(200); }},
    };
    show();
    listen();
    for (const auto& [what, call] : calls) {
        SCOPED_TRACE(what);
        EXPECT_THROW(call(*b), std::out_of_range);
    }
    EXPECT_EQ(log, std::vector<std::string>{});
}

// --- drawing ---------------------------------------------------------------------

struct LookCase {
    TBtnShape shape;
    uint8_t btn;
    TBtnStatus status;
    TColor face, first, second;
};

// Buttons 0 (down), 1 (under the mouse) and 2 (flat) of a 1 x 3 grid of
// 60 x 30 buttons with two-pixel edges, in both shapes.
TEST_F(ArrayBtn, FaceAndEdgeColoursOfEachStatusInBothShapes) {
    const LookCase cases[] = {
        {bs3D, 2, stFlat, silver, gray, gray},    {bs3D, 1, stHI, silver, white, dark},
        {bs3D, 0, stDown, downFace, dark, white}, {bsFlat, 2, stFlat, silver, gray, gray},
        {bsFlat, 1, stHI, silver, white, white},  {bsFlat, 0, stDown, downFace, dark, dark},
    };
    b->SetRows(1);
    b->SetColumns(3);
    b->SetBtnWidth(60);
    b->SetBtnEdge(2);
    // The canvas as each button's onBtnPaint found it.
    struct CanvasState {
        TColor brush = 0;
        TBrushStyle brushStyle = bsClear;
        TColor pen = 0;
        int penWidth = 0;
    };
    CanvasState atPaint[3];
    b->onBtnPaint = [&](TObject*, uint8_t n, TBtnStatus) {
        const TCanvas* c = b->Canvas();
        atPaint[n] = {ColorToRGB(c->Brush.Color), c->Brush.Style, ColorToRGB(c->Pen.Color), c->Pen.Width};
    };
    b->PressBtn(0);
    show();
    for (TBtnShape shape : {bs3D, bsFlat}) {
        b->SetBtnShape(shape);
        moveTo(2, 2);
        simulate::processEvents();
        moveOnto(1);
        for (const LookCase& k : cases) {
            if (k.shape != shape) continue;
            SCOPED_TRACE(std::string(shape == bs3D ? "bs3D " : "bsFlat ") + statusName(k.status));
            const TRect r = b->BtnRect(k.btn);
            const int mx = midX(k.btn), my = midY(k.btn);
            EXPECT_EQ(hex(pixel(mx, my)), hex(k.face));
            if (shape == bs3D) {
                // Two frames: the top and left in the first colour, the bottom
                // and right in the second; the top right corner belongs to the
                // top edge and the bottom left one to the bottom edge.
                for (int i = 0; i < 2; ++i) {
                    EXPECT_EQ(hex(pixel(mx, r.top + i)), hex(k.first)) << "top " << i;
                    EXPECT_EQ(hex(pixel(r.left + i, my)), hex(k.first)) << "left " << i;
                    EXPECT_EQ(hex(pixel(mx, r.bottom - 1 - i)), hex(k.second)) << "bottom " << i;
                    EXPECT_EQ(hex(pixel(r.right - 1 - i, my)), hex(k.second)) << "right " << i;
                }
                EXPECT_EQ(hex(pixel(r.right - 1, r.top)), hex(k.first));
                EXPECT_EQ(hex(pixel(r.left, r.bottom - 1)), hex(k.second));
                EXPECT_EQ(hex(pixel(mx, r.top + 2)), hex(k.face));
                EXPECT_EQ(atPaint[k.btn].pen, k.second);
                EXPECT_EQ(atPaint[k.btn].penWidth, 1);
            } else {
                // A two-pixel outline one pixel in from the top and left; the
                // top row and left column of the cell keep the background.
                for (int i = 0; i < 2; ++i) {
                    EXPECT_EQ(hex(pixel(mx, r.top + 1 + i)), hex(k.first)) << "top " << i;
                    EXPECT_EQ(hex(pixel(r.left + 1 + i, my)), hex(k.first)) << "left " << i;
                    EXPECT_EQ(hex(pixel(mx, r.bottom - 1 - i)), hex(k.first)) << "bottom " << i;
                    EXPECT_EQ(hex(pixel(r.right - 1 - i, my)), hex(k.first)) << "right " << i;
                }
                EXPECT_EQ(hex(pixel(mx, r.top + 3)), hex(k.face));
                EXPECT_EQ(hex(pixel(mx, r.top)), hex(formColour));
                EXPECT_EQ(hex(pixel(r.left, my)), hex(formColour));
                EXPECT_EQ(hex(pixel(r.left + 1, r.top + 1)), hex(formColour)) << "the corner is rounded";
                EXPECT_EQ(atPaint[k.btn].pen, k.first);
                EXPECT_EQ(atPaint[k.btn].penWidth, 2);
            }
            EXPECT_EQ(atPaint[k.btn].brush, k.face);
            EXPECT_EQ(atPaint[k.btn].brushStyle, bsSolid);
        }
    }
}

struct FramePixel {
    int x, y;  // negative: counted from the right or bottom edge
    TColor colour;
};

struct FrameCase {
    TBtnShape shape;
    uint8_t border;
    std::vector<FramePixel> pixels;
};

TEST_F(ArrayBtn, FrameAndBackground) {
    const FrameCase cases[] = {
        // White top and left, grey bottom and right; background inside.
        {bs3D,
         10,
         {{0, 0, white},
          {-1, 0, white},
          {0, 40, white},
          {50, 0, white},
          {0, -1, gray},
          {-1, -1, gray},
          {50, -1, gray},
          {-1, 40, gray},
          {1, 1, formColour},
          {-2, -2, formColour}}},
        {bsFlat,
         10,
         {{0, 0, gray},
          {-1, 0, gray},
          {0, 40, gray},
          {50, 0, gray},
          {0, -1, gray},
          {-1, -1, gray},
          {50, -1, gray},
          {-1, 40, gray},
          {1, 1, formColour}}},
        // No frame: the buttons start at the control's edge.
        {bs3D, 0, {{0, 0, gray}, {1, 1, silver}, {-1, -1, gray}, {40, 10, formColour}}},
        {bsFlat, 0, {{0, 0, formColour}, {20, 0, formColour}, {20, 1, gray}, {20, 2, silver}}},
    };
    show();
    for (const FrameCase& k : cases) {
        SCOPED_TRACE(std::string(k.shape == bs3D ? "bs3D" : "bsFlat") + ", Border " + std::to_string(k.border));
        b->SetBorder(k.border);
        b->SetBtnShape(k.shape);
        simulate::processEvents();
        for (const FramePixel& p : k.pixels) {
            const int x = p.x < 0 ? b->Width() + p.x : p.x, y = p.y < 0 ? b->Height() + p.y : p.y;
            EXPECT_EQ(hex(pixel(x, y)), hex(p.colour)) << "at " << x << "," << y;
        }
    }
}

// Captions drawn with a clear brush leave it so; the next repaint still
// fills the background.
TEST_F(ArrayBtn, RepaintFillsTheBackgroundWhateverBrushTheOwnerLeft) {
    show();
    TCanvas* c = b->Canvas();
    c->Brush.Color = clRed;
    c->FillRect(Rect(1, 1, 9, 9));
    c->Brush.Style = bsClear;
    b->Invalidate();
    simulate::processEvents();
    EXPECT_EQ(hex(pixel(5, 5)), hex(formColour));
}

TEST_F(ArrayBtn, BtnEdgeRedrawsEveryButtonAtOnceAndBtnShapeRepaintsLater) {
    show();
    b->PressBtn(1);
    listen();
    b->SetBtnEdge(2);
    const std::vector<std::string> everyButton = {"paint 0 stFlat", "paint 1 stDown", "paint 2 stFlat",
                                                  "paint 3 stFlat"};
    EXPECT_EQ(take(), everyButton);
    EXPECT_EQ(b->Canvas()->Pixel(midX(0), b->BtnRect(0).top + 1), gray);

    b->SetBtnShape(bsFlat);
    EXPECT_EQ(take(), std::vector<std::string>{});
    simulate::processEvents();
    EXPECT_EQ(take(), everyButton);
    EXPECT_EQ(b->Canvas()->Pixel(0, 0), gray);
}

struct CornerCase {
    int btnHeight;
    int corner;
    int wrong;  // a corner that a fault would give, drawn differently
};

// A flat button is the rounded rectangle one pixel in from the cell's top
// and left, with a corner of BtnHeight / 2 kept within 10 to 40. Each cell is
// compared pixel for pixel with that rounded rectangle drawn on a bitmap.
TEST_F(ArrayBtn, CornerOfFlatButtons) {
    const CornerCase cases[] = {
        {10, 10, 5}, {21, 10, 11}, {22, 11, 10}, {30, 15, 16}, {79, 39, 40}, {80, 40, 39}, {200, 40, 100},
    };
    b->SetRows(1);
    b->SetColumns(1);
    b->SetBtnWidth(200);
    b->SetBtnShape(bsFlat);
    show();
    for (const CornerCase& k : cases) {
        SCOPED_TRACE("BtnHeight " + std::to_string(k.btnHeight));
        b->SetBtnHeight(static_cast<uint8_t>(k.btnHeight));
        simulate::processEvents();
        const TRect r = b->BtnRect(0);
        auto reference = [&](int corner) {
            auto bmp = std::make_unique<TBitmap>();
            bmp->SetWidth(b->Width());
            bmp->SetHeight(b->Height());
            TCanvas* c = bmp->Canvas();
            c->Brush.Color = formColour;
            c->FillRect(Rect(0, 0, b->Width(), b->Height()));
            c->Brush.Color = silver;
            c->Pen.Color = gray;
            c->Pen.Width = 1;
            c->RoundRect(r.left + 1, r.top + 1, r.right, r.bottom, corner, corner);
            return bmp;
        };
        auto differences = [&](TCanvas* a, TCanvas* e) {
            int count = 0;
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x) count += a->Pixel(x, y) != e->Pixel(x, y);
            return count;
        };
        auto expected = reference(k.corner);
        auto wrong = reference(k.wrong);
        ASSERT_GT(differences(wrong->Canvas(), expected->Canvas()), 0) << "the table cannot tell the two apart";
        EXPECT_EQ(differences(b->Canvas(), expected->Canvas()), 0);
    }
}

}  // namespace
