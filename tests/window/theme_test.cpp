// The window in the dark and the high-contrast theme: the views, the marked
// box, the mode menu, the command captions and the frames take the theme's
// colours, and nothing is left in a colour of the light theme.
#include <algorithm>
#include <set>

#include "tests/window/window_fixture.h"

namespace {

struct ThemedWindow : MainWindow {
    void SetUp() override {}  // each test opens the window in its theme
    void open(TThemeKind kind) {
        if (form != nullptr) TearDown();
        SetTheme(kind);
        MainWindow::SetUp();
    }
    void TearDown() override {
        if (form != nullptr) MainWindow::TearDown();
        form = nullptr;
        SetTheme(tkLight);
    }
    TColor windowPixel(int x, int y) { return simulate::screenPixel(form, x, y); }
    // How many of the control's pixels on the screen are exactly c.
    int pixelsOf(TControl* c, TColor colour) {
        int n = 0;
        for (int y = c->Top(); y < c->Top() + c->Height(); ++y)
            for (int x = c->Left(); x < c->Left() + c->Width(); ++x) n += windowPixel(x, y) == colour;
        return n;
    }
};

}  // namespace

TEST_F(ThemedWindow, EveryPartTakesTheThemesColours) {
    for (TThemeKind kind : {tkDark, tkContrast}) {
        open(kind);
        SCOPED_TRACE(kind == tkDark ? "dark" : "contrast");
        const TRect root = form->elementRect(1);
        EXPECT_EQ(treePixel(root.left + 2, root.top + 2), ColorToRGB(clMarkedFace));
        EXPECT_EQ(treePixel(root.left, root.top), ColorToRGB(clViewInk));
        EXPECT_EQ(treePixel(300, 300), ColorToRGB(clViewFace));
        EXPECT_EQ(journalPixel(100, 300), ColorToRGB(clViewFace));
        EXPECT_EQ(windowPixel(form->treebox->Left() - 1, 300), ColorToRGB(clViewFrame));
        EXPECT_EQ(windowPixel(250, 722), ColorToRGB(clFormFace));
        const TRect down = form->menuBtn->BtnRect(emPlaceA);  // down at start
        EXPECT_EQ(windowPixel(form->menuBtn->Left() + down.left + 12, form->menuBtn->Top() + down.top + 6),
                  ColorToRGB(clMenuDownFace));
        EXPECT_GT(pixelsOf(form->initBtn, ColorToRGB(clInitCaption)), 10);
        EXPECT_GT(pixelsOf(form->undoBtn, ColorToRGB(clUndoCaption)), 10);
        EXPECT_GT(pixelsOf(form->purgeBtn, ColorToRGB(clPurgeCaption)), 10);
        EXPECT_GT(pixelsOf(form->Label3, ColorToRGB(clFormText)), 10);
    }
}

// The light theme's faces, the desktop's button face among them, appear
// nowhere outside the texts (whose edges blend ink and face) in a window of
// another theme, but where that theme has the same colour itself; and every
// text is in one of the theme's text colours.
TEST_F(ThemedWindow, NoLightColourIsLeft) {
    std::set<TColor> lightFaces;
    for (const TThemeRow& row : themeTable)
        if (row.use == ruFace) lightFaces.insert(ColorToRGB(themed(row.role)));
    simulate::recordTextCells(true);
    for (TThemeKind kind : {tkDark, tkContrast}) {
        open(kind);
        SCOPED_TRACE(kind == tkDark ? "dark" : "contrast");
        std::set<TColor> inks, left = lightFaces;
        for (const TThemeRow& row : themeTable) {
            if (row.use == ruText) inks.insert(ColorToRGB(themed(row.role)));
            left.erase(ColorToRGB(themed(row.role)));
        }
        const int w = form->ClientWidth(), h = form->ClientHeight();
        std::vector<bool> text(static_cast<size_t>(w * h));
        for (const simulate::TextCell& t : simulate::textCells(form)) {
            EXPECT_TRUE(inks.count(t.color)) << "a text in " << std::hex << t.color;
            for (int y = std::max(0, t.cell.top); y < std::min(h, t.cell.bottom); ++y)
                for (int x = std::max(0, t.cell.left); x < std::min(w, t.cell.right); ++x)
                    text[static_cast<size_t>(y * w + x)] = true;
        }
        const std::vector<TColor> screen = simulate::screenPixels(form);
        ASSERT_EQ(screen.size(), text.size());
        int kept = 0;
        for (size_t i = 0; i < screen.size(); ++i) kept += !text[i] && left.count(screen[i]) != 0;
        EXPECT_EQ(kept, 0);
    }
    simulate::recordTextCells(false);
}
