#!/usr/bin/env bash
# Three mouse sequences that end somewhere other than where they began:
#  - a press elsewhere released over the picture, then a click that does not
#    move: it acts on what is under the pointer (nothing), not on a box the
#    pointer left long before;
#  - a drag whose window is unmapped while the button is down, the button let
#    go meanwhile: the drag is given up, its copy wiped, and the next click is
#    a press of its own, not the drop;
#  - a drag released below the window, its box's corner off the picture: it
#    hits nothing, even with the tree's column full down to the last row.
# Usage: stray_mouse.sh PROGRAM OUTDIR
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"

# --- a press that began elsewhere ------------------------------------------
# 2 the child of 1; 4 and then 3 the children of 2, so 3 stands at column 3,
# row 2. Free elements are taken from the head of the free column (the lowest
# free number) or, for 4, from the row below it.
choose_mode 2
drop_box 8 1 1 1   # 2 under 1
drop_box 8 2 2 1   # 4 under 2
drop_box 8 1 2 1   # 3 under 2, after 4
choose_mode 6      # delete
screenshot built
built=$shot
hover "$(box_cx 3)" "$(box_cy 2)"   # over box 3
press 200 600                       # the window's background
move $((TREE_LEFT + 300)) $((TREE_TOP + 400))
release
xdotool click 1                     # no move before it
sleep 0.2
screenshot background.press
expect_same "the picture after a click on empty space" "$built" $TREE_LEFT $TREE_TOP "$shot" $TREE_LEFT $TREE_TOP 505 700
expect_blank journal.no.delete $ACTION_LEFT $((ACTION_TOP + 60)) 190 20

# The same after "elements" held and let go over the picture.
hover "$(box_cx 3)" "$(box_cy 2)"
press_button elements
move $((TREE_LEFT + 300)) $((TREE_TOP + 400))
release
xdotool click 1
sleep 0.2
screenshot elements.press
expect_same "the picture after elements and a click on empty space" "$built" $TREE_LEFT $TREE_TOP "$shot" $TREE_LEFT $TREE_TOP 505 700
expect_blank journal.no.delete.after.elements $ACTION_LEFT $((ACTION_TOP + 60)) 190 20

# With the mouse over "placeChild-B", the button is drawn highlighted: it
# differs from the reset screenshot, where the mouse was elsewhere.
expect_menu_hover() {
  hover "$(menu_x)" "$(menu_y 3)"
  screenshot "$1"
  convert "$reset" -crop 120x30+13+$((64 + 5 + 96)) +repage "$out/menu-before.png"
  convert "$shot" -crop 120x30+13+$((64 + 5 + 96)) +repage "$out/$1-menu.png"
  [ "$(compare -metric AE "$out/menu-before.png" "$out/$1-menu.png" null: 2>&1 || true)" != 0 ] ||
    fail "$1: placeChild-B is not highlighted under the mouse"
}

# --- a release that never came -------------------------------------------------
click_button init
choose_mode 0      # place-A
screenshot reset
reset=$shot
drag_to "$(box_cx 8)" "$(box_cy 1)" $((TREE_LEFT + 200)) $((TREE_TOP + 200))
xdotool windowunmap --sync "$window"
sleep 0.3
xdotool mouseup 1
sleep 0.2
xdotool windowmap --sync "$window"
sleep 0.5
move $((TREE_LEFT + 250)) $((TREE_TOP + 300))
screenshot remapped
expect_same "the picture once the drag is given up" "$reset" $TREE_LEFT $TREE_TOP "$shot" $TREE_LEFT $TREE_TOP 505 700
# The menu follows the mouse at once, before any click, although the toolkit
# still sends the moves to the picture that was pressed.
expect_menu_hover menu.stray
# The next click, on box 1, is a press of its own: element 1 cannot be dragged.
click "$(box_cx 1)" "$(box_cy 1)"
screenshot next.click
expect_same "the picture after the next click" "$reset" $TREE_LEFT $TREE_TOP "$shot" $TREE_LEFT $TREE_TOP 505 700
expect_blank journal.no.drop $ACTION_LEFT $ACTION_TOP 190 700
expect_text message.not.for.root 8 688 241 17
# And after it too.
expect_menu_hover menu.hover

# --- a drop below the window -------------------------------------------------
click_button init
choose_mode 2      # placeChild-A: 23 children of 1, column 2, rows 1 to 23
for _ in $(seq 23); do drop_box 8 1 1 1; done
choose_mode 0      # place-A
screenshot column
column=$shot
# The free column's head pressed 20 and 10 pixels inside its box, released
# with the pointer at (93, 738) of the picture: the box's corner at (73, 728),
# where row 25 of column 2 would lie, below the picture's edge.
drag_to "$(box_cx 8)" "$(box_cy 1)" $((TREE_LEFT + 93)) $((TREE_TOP + 738))
release
screenshot dropped.below
expect_same "the picture after a drop below it" "$column" $TREE_LEFT $TREE_TOP "$shot" $TREE_LEFT $TREE_TOP 505 700
expect_same "the journal after a drop below the picture" "$column" $ACTION_LEFT $ACTION_TOP "$shot" $ACTION_LEFT $ACTION_TOP 190 700

e2e_finish
