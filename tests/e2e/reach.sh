#!/usr/bin/env bash
# What a press reaches and where a drop may put a box:
#  - the picture laid out again under a resting pointer (Ctrl+Z), then a click
#    without a move: it acts on what is under the pointer now, which is
#    nothing, not on the box that stood there before the undo;
#  - a chain out to the last column of the tree's part: a child of its last
#    element would stand under the free column, and the drop is refused with
#    a message; as a sibling in the same column it is taken;
#  - a column of children down to the last row the picture shows whole: one
#    more child would be below it, and the drop is refused.
# Usage: reach.sh PROGRAM OUTDIR
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"

key() {
  xdotool key "$@"
  sleep 0.2
}

# --- a press after the picture changed under the pointer ----------------------
# placeChild-A: 2 and 3 under 1; placeChild-B: 4 under 1, so column 2 holds 4,
# 2, 3 in rows 1 to 3.
choose_mode 2
drop_box 8 1 1 1
drop_box 8 1 1 1
choose_mode 3
drop_box 8 1 1 1
xdotool windowfocus --sync "$window"
key 7                                # delete
hover "$(box_cx 2)" "$(box_cy 3)"    # over 3, in row 3
key ctrl+z                           # 4 goes back: 3 moves up to row 2
screenshot undone
undone=$shot
xdotool click 1                      # no move before it
sleep 0.2
screenshot clicked
# Below row 1: the key's focus mark around 1 goes with the mouse press.
expect_same "the picture after a click where 3 no longer is" "$undone" $TREE_LEFT $((TREE_TOP + 30)) "$shot" $TREE_LEFT $((TREE_TOP + 30)) 505 670
expect_blank journal.no.delete $ACTION_LEFT $((ACTION_TOP + 40)) 190 20
check_pixels <<TABLE
element3.row2    $(box_left 2) $(($(box_top 2) + 10)) $BLACK
row3.empty       $(box_left 2) $(($(box_top 3) + 10)) $PALE
TABLE

# --- the last column ---------------------------------------------------------
click_button init
choose_mode 2                        # placeChild-A: 1 -> 2 -> ... -> 7
for col in 1 2 3 4 5 6; do drop_box 8 1 "$col" 1; done
screenshot chain
chain=$shot
drop_box 8 1 7 1                     # 8 under 7: column 8
screenshot deeper
expect_same "the picture after a drop below the last column" "$chain" $TREE_LEFT $TREE_TOP "$shot" $TREE_LEFT $TREE_TOP 505 700
expect_same "the journal after a drop below the last column" "$chain" $ACTION_LEFT $ACTION_TOP "$shot" $ACTION_LEFT $ACTION_TOP 190 700
expect_text message.refused 8 688 241 17
choose_mode 0                        # place-A: 8 after 7, in column 7
drop_box 8 1 7 1
screenshot sibling
expect_text journal.line7 $ACTION_LEFT $((ACTION_TOP + 120)) 190 20
expect_blank message.cleared 8 688 241 17
check_pixels <<TABLE
element8.column7 $(box_left 7) $(($(box_top 2) + 10)) $BLACK
TABLE

# --- the last row --------------------------------------------------------------
click_button init
choose_mode 2                        # placeChild-A: 23 children of 1
for _ in $(seq 23); do drop_box 8 1 1 1; done
screenshot column
column=$shot
check_pixels <<TABLE
row23.box       $(box_left 2) $(($(box_top 23) + 10)) $BLACK
TABLE
drop_box 8 1 1 1                     # a 24th child: row 24
screenshot longer
expect_same "the picture after a drop below the last row" "$column" $TREE_LEFT $TREE_TOP "$shot" $TREE_LEFT $TREE_TOP 505 700
expect_same "the journal after a drop below the last row" "$column" $ACTION_LEFT $ACTION_TOP "$shot" $ACTION_LEFT $ACTION_TOP 190 700
expect_text message.refused.row 8 688 241 17

e2e_finish
