/*
 * Checks the window's starting state and one drag made from it.
 */
#include "tests/window/window_fixture.h"

TEST_F(MainWindow, StartsWithElementOneMarkedAndPlaceAChosen) {
    EXPECT_EQ(form->markedElement, 1u);
    EXPECT_EQ(form->editMode, emPlaceA);
    EXPECT_EQ(form->freeText->Caption(), "49");
    EXPECT_EQ(treePixel(10, 10), ColorToRGB(clMarkedFace));
}

TEST_F(MainWindow, DragsAFreeElementOntoTheRoot) {
    // No mode is chosen first, so the drop relies on the starting emPlaceA.
    dragOnto(2, 1);
    EXPECT_EQ(tree_unit::elements[1].next, 2u);
    EXPECT_EQ(form->freeText->Caption(), "48");
}
