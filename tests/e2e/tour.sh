#!/usr/bin/env bash
# A bigger tree built with the mouse in three place modes, two edits of it
# linked into one undo group, a mark, a delete, the element overview held
# down, a refused press and a scan step.
# Usage: tour.sh PROGRAM OUTDIR
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
screenshot start
start=$shot

# Every drag takes the head of the free column (column 8, row 1), which is
# always the lowest free element: 2, 3, 4, ... in turn.
choose_mode 2                # placeChild-A: the last child of the target
drag_box 8 1 1 1             # 2 under 1
drag_box 8 1 1 1             # 3 under 1, after 2
drag_box 8 1 2 1             # 4 under 2
drag_box 8 1 2 1             # 5 under 2, after 4; 3 moves down to row 3
click_button link              # the next two edits form one undo group
drag_box 8 1 2 3             # 6 under 3
choose_mode 0                # place-A: the next sibling of the target
drag_box 8 1 3 3             # 7 after 6
click_button link
choose_mode 3                # placeChild-B: the first child of the target
drag_box 8 1 3 1             # 8 under 4
choose_mode 5                # mark
click "$(box_cx 3)" "$(box_cy 2)"   # element 5
screenshot tree
tree=$shot

# Where each element stands: column and row.
declare -A col=([1]=1 [2]=2 [4]=3 [8]=4 [5]=3 [3]=2 [6]=3 [7]=3)
declare -A row=([1]=1 [2]=1 [4]=1 [8]=1 [5]=2 [3]=3 [6]=3 [7]=4)
boxes=""
for n in 1 2 3 4 5 6 7 8; do
  l=$(box_left "${col[$n]}") t=$(box_top "${row[$n]}")
  fill=$PALE; [ "$n" = 5 ] && fill=$MARKED
  boxes+="box$n.outline.topleft $l $t $BLACK"$'\n'
  boxes+="box$n.outline.bottomright $((l + 39)) $((t + 19)) $BLACK"$'\n'
  boxes+="box$n.fill $((l + 1)) $((t + 1)) $fill"$'\n'
done
check_pixels <<<"$boxes"
# Connectors: a first child hangs from its parent's right side at mid-height,
# a later sibling from its previous sibling's bottom at mid-width.
mid() { echo $(($(box_top "$1") + 10)); }
check_pixels <<TABLE
line.1-2  $(($(box_left 1) + 52)) $(mid 1) $BLACK
line.2-4  $(($(box_left 2) + 52)) $(mid 1) $BLACK
line.4-8  $(($(box_left 3) + 52)) $(mid 1) $BLACK
line.3-6  $(($(box_left 2) + 52)) $(mid 3) $BLACK
line.4-5  $(($(box_left 3) + 20)) $(($(box_top 2) - 5)) $BLACK
line.2-3  $(($(box_left 2) + 20)) $(($(box_top 2) + 10)) $BLACK
line.6-7  $(($(box_left 3) + 20)) $(($(box_top 4) - 5)) $BLACK
none.2-5  $(($(box_left 2) + 52)) $(mid 2) $PALE
none.1-3  $(($(box_left 1) + 52)) $(mid 3) $PALE
none.below.root $(($(box_left 1) + 20)) $(($(box_top 2) + 10)) $PALE
TABLE
# The free column now starts with element 9.
expect_same "free column from element 9" "$start" "$(box_left 8)" "$(box_top 8)" "$tree" "$(box_left 8)" "$(box_top 1)" 40 470
# Seven journal lines; the link mark "L" only on the second edit of the group.
for i in 1 2 3 4 5 6 7; do
  y=$((ACTION_TOP + 20 * (i - 1)))
  expect_text "journal.line$i" $ACTION_LEFT "$y" 160 20
  if [ "$i" = 6 ]; then
    expect_text "journal.line$i.link" $((ACTION_LEFT + 161)) "$y" 20 20
  else
    expect_blank "journal.line$i.link" $((ACTION_LEFT + 161)) "$y" 20 20
  fi
done
expect_blank journal.line8 $ACTION_LEFT $((ACTION_TOP + 140)) 190 20

# Delete element 3: it leaves the picture with its subtree, 6 and 7; the
# journal holds it aside, so the free column stays as it was.
choose_mode 6
click "$(box_cx 2)" "$(box_cy 3)"
screenshot deleted
deleted=$shot
check_pixels <<TABLE
box3.gone     $(box_left 2) $(box_top 3) $PALE
box6.gone     $(box_left 3) $(box_top 3) $PALE
box7.gone     $(box_left 3) $(box_top 4) $PALE
line.2-3.gone $(($(box_left 2) + 20)) $(($(box_top 2) + 10)) $PALE
box5.stays    $(($(box_left 3) + 1)) $(($(box_top 2) + 1)) $MARKED
TABLE
expect_text journal.line8.delete $ACTION_LEFT $((ACTION_TOP + 140)) 160 20
expect_same "free column after the delete" "$tree" "$(box_left 8)" "$TREE_TOP" "$shot" "$(box_left 8)" "$TREE_TOP" 40 700

# Held down, "elements" shows all 50 records in a 5 x 10 grid of cells framed
# by link status: 3 names its parent 1, which no longer points back (red);
# 6 and 7 still hang consistently below 3 (black); free ones are green.
press_button elements
screenshot overview
cells=""
for n in 1 2 4 5 6 7 8; do cells+="$(cell_frame $n $BLACK)"$'\n'; done
cells+="$(cell_frame 3 $RED)"$'\n'
for n in 9 25 50; do cells+="$(cell_frame $n $GREEN)"$'\n'; done
check_pixels <<<"$cells"
release
screenshot restored
expect_same "tree picture after the overview" "$deleted" $TREE_LEFT $TREE_TOP "$shot" $TREE_LEFT $TREE_TOP 505 700

# Element 1 cannot be deleted: a message, and the tree stays.
click "$(box_cx 1)" "$(box_cy 1)"
screenshot message
expect_text message.not.for.root 8 688 241 17
expect_same "tree picture after a refused delete" "$deleted" $TREE_LEFT $TREE_TOP "$shot" $TREE_LEFT $TREE_TOP 505 700

# "scan" from element 5, marked last: 5 has no child and no next sibling, so
# the walk steps back to its previous sibling 4. The message line is cleared.
click_button scan
screenshot scanned
check_pixels <<TABLE
box4.marked   $(($(box_left 3) + 1)) $(($(box_top 1) + 1)) $MARKED
box5.unmarked $(($(box_left 3) + 1)) $(($(box_top 2) + 1)) $PALE
TABLE
expect_blank message.after.scan 8 688 241 17

e2e_finish
