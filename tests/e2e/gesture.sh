#!/usr/bin/env bash
# A free element dragged onto the root with the real mouse: the drag box
# follows the pointer, a drop whose box corner lands on the root's edge misses,
# one whose corner lands inside places the element, "undo" takes it back, and
# "place-B" refuses the root as a target with a message.
# Usage: gesture.sh PROGRAM OUTDIR
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
screenshot startup
start=$shot

r1=$(box_left 1) t1=$(box_top 1)
free=$(box_left 8)

# "placeChild-A" goes down and "place-A" comes up.
choose_mode 2
screenshot mode
check_pixels <<TABLE
placeChildA.face  30  $((64 + 5 + 64 + 6))  $DOWN
placeA.face       30  $((64 + 5 + 6))       $SILVER
TABLE

# Pressed at the centre of box 2, the drag box keeps the offset (20, 10) from
# the pointer. A corner exactly on the root's left edge is not inside it; the
# pointer is over the root, so the message line says how to aim.
drag "$(box_cx 8)" "$(box_cy 1)" $((r1 + 20)) $((t1 + 5 + 10))
screenshot missed
expect_same "a drop on the edge changes nothing" "$start" $TREE_LEFT $TREE_TOP "$shot" $TREE_LEFT $TREE_TOP 505 700
expect_blank journal.after.miss $ACTION_LEFT $ACTION_TOP 190 700
expect_text message.aim.hint 8 688 241 17

# On the way: the drag box drawn under the pointer, the source still in place.
drag_to "$(box_cx 8)" "$(box_cy 1)" 700 200
screenshot dragging
check_pixels <<TABLE
dragbox.outline.topleft     680 190 $BLACK
dragbox.outline.bottomright 719 209 $BLACK
dragbox.fill                682 192 $PALE
dragbox.outside             679 190 $PALE
source.outline.topleft      $free $t1 $BLACK
TABLE
expect_text dragbox.number 701 192 17 16

# The drop: the drag box's corner 3 pixels inside the root's box.
move $(($(box_cx 1) + 3)) $(($(box_cy 1) + 3))
release
screenshot dropped
l2=$(box_left 2)
check_pixels <<TABLE
root.fill                   $((r1 + 1)) $((t1 + 1)) $MARKED
box2.outline.topleft        $l2 $t1 $BLACK
box2.outline.bottomright    $((l2 + 39)) $((t1 + 19)) $BLACK
box2.fill                   $((l2 + 2)) $((t1 + 2)) $PALE
connector.start             $((r1 + 40)) $((t1 + 10)) $BLACK
connector.middle            $((r1 + 52)) $((t1 + 10)) $BLACK
connector.end               $((l2 - 1))  $((t1 + 10)) $BLACK
connector.above             $((r1 + 52)) $((t1 + 9))  $PALE
connector.below             $((r1 + 52)) $((t1 + 11)) $PALE
dragbox.gone                680 190 $PALE
TABLE
expect_text box2.number $((l2 + 21)) $((t1 + 2)) 17 16
# The journal's first line: action at the left, number ending at x 80,
# reference ending at x 160, no link mark; nothing on the second line.
expect_text journal.line1.action $ACTION_LEFT $ACTION_TOP 60 20
expect_text journal.line1.number $((ACTION_LEFT + 60)) $ACTION_TOP 20 20
expect_blank journal.line1.gap $((ACTION_LEFT + 81)) $ACTION_TOP 30 20
expect_text journal.line1.reference $((ACTION_LEFT + 120)) $ACTION_TOP 40 20
expect_blank journal.line1.link $((ACTION_LEFT + 161)) $ACTION_TOP 29 20
expect_blank journal.line2 $ACTION_LEFT $((ACTION_TOP + 20)) 190 680
expect_blank message.after.drop 8 688 241 17
# The free column moved up by one: it now starts with element 3.
expect_same "free column after the drop" "$start" "$free" "$(box_top 2)" "$shot" "$free" "$t1" 40 650

# "undo" puts element 2 back at the head of the free column.
click_button undo
screenshot undone
expect_same "tree picture after undo" "$start" $TREE_LEFT $TREE_TOP "$shot" $TREE_LEFT $TREE_TOP 505 700
expect_blank journal.after.undo $ACTION_LEFT $ACTION_TOP 190 700

# "place-B" puts the dragged element before the target, which the root cannot
# have: the drop is refused with a message and nothing changes.
choose_mode 1
drag_box 8 1 1 1
screenshot refused
expect_text message.not.for.root 8 688 241 17
expect_same "tree picture after a refused drop" "$start" $TREE_LEFT $TREE_TOP "$shot" $TREE_LEFT $TREE_TOP 505 700
expect_blank journal.after.refusal $ACTION_LEFT $ACTION_TOP 190 700

e2e_finish
