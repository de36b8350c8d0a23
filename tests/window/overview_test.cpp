// The element overview behind "elements": held down with any mouse button it
// shows every record's cell coloured by link status; released, the tree
// picture comes back as it was.
#include <string>
#include <vector>

#include "tests/window/window_fixture.h"

namespace {

using namespace tree_unit;

constexpr TColor notLinked = 0x0000C000;
constexpr TColor inconsistent = 0x000000FF;

struct OverviewTest : MainWindow, ::testing::WithParamInterface<TMouseButton> {
    // Cell n's frame runs through (left, top) and (left + 80, top + 60).
    static int cellLeft(uint32_t n) { return 90 * static_cast<int>((n - 1) % 5) + 5; }
    static int cellTop(uint32_t n) { return 70 * static_cast<int>((n - 1) / 5) + 5; }

    void pressElements(TMouseButton b) {
        TControl* button = form->SpeedButton1;
        simulate::mouseMove(form, button->Left() + 40, button->Top() + 15);
        simulate::mousePress(form, b, button->Left() + 40, button->Top() + 15);
    }
    void releaseElements(TMouseButton b) {
        TControl* button = form->SpeedButton1;
        simulate::mouseRelease(form, b, button->Left() + 40, button->Top() + 15);
    }
    // Whether the screen shows some pixel of cell n's number in exactly the colour.
    bool numberDrawnIn(uint32_t n, TColor colour) {
        const std::vector<TColor> screen = treeScreen();
        for (int y = cellTop(n) + 3; y < cellTop(n) + 30; ++y)
            for (int x = cellLeft(n) + 3; x < cellLeft(n) + 28; ++x)
                if (treeScreenAt(screen, x, y) == colour) return true;
        return false;
    }
};

// 1 -> 2 -> 3, and 2 deleted: 2 is held aside naming 1, which no longer
// points back (red); 3 below it is still linked to 2 (black), as is 1; the
// free 4 and 50 name nothing (green).
TEST_P(OverviewTest, ColoursEachCellByLinkStatusAndGivesTheTreeBackOnRelease) {
    const TMouseButton b = GetParam();
    chooseMode(emPlaceChildA);
    dragOnto(2, 1);
    dragOnto(3, 2);
    chooseMode(emDelete);
    click(2);
    ASSERT_EQ(elements[1].child, 0u);
    const std::vector<TColor> picture = treeScreen();

    pressElements(b);
    const struct {
        uint32_t n;
        TColor colour;
    } cells[] = {{1, clBlack}, {2, inconsistent}, {3, clBlack}, {4, notLinked}, {50, notLinked}};
    for (const auto& cell : cells) {
        SCOPED_TRACE("cell " + std::to_string(cell.n));
        const int l = cellLeft(cell.n), t = cellTop(cell.n);
        EXPECT_EQ(treePixel(l, t + 30), cell.colour) << "left side of the frame";
        EXPECT_EQ(treePixel(l + 80, t + 30), cell.colour) << "right side of the frame";
        EXPECT_EQ(treePixel(l + 40, t + 60), cell.colour) << "bottom of the frame";
        EXPECT_EQ(treePixel(l + 15, t + 50), ColorToRGB(clViewFace)) << "inside the cell, below the number";
        EXPECT_TRUE(numberDrawnIn(cell.n, cell.colour)) << "the number in the cell's colour";
    }
    // The free column, right of the grid, is gone while the overview shows.
    EXPECT_EQ(treePixel(460, 45), ColorToRGB(clViewFace));

    releaseElements(b);
    EXPECT_TRUE(treeScreen() == picture);
    EXPECT_EQ(treePixel(460, 45), clBlack);
    EXPECT_EQ(treePixel(cellLeft(2), cellTop(2) + 30), ColorToRGB(clViewFace));
}

INSTANTIATE_TEST_SUITE_P(Buttons, OverviewTest, ::testing::Values(mbLeft, mbRight, mbMiddle), [](const auto& test) {
    return test.param == mbLeft ? "Left" : test.param == mbRight ? "Right" : "Middle";
});

}  // namespace
