#!/usr/bin/env bash
# The real window worked with the keys alone: "placeChild-A" chosen with 3,
# the focus moved to free box 2, picked up with Space, moved back to the root
# and dropped with Space; Ctrl+Z takes the edit back; a refusal by keys shows
# its message; a mouse press hides the focus marks and leaves the window as a
# mouse-only session shows it.
# Usage: keyboard.sh PROGRAM OUTDIR
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
screenshot startup
start=$shot
# The pointer rests where no control has a tooltip.
move 200 600
xdotool windowfocus --sync "$window"

key() {
  xdotool key "$@"
  sleep 0.2
}

r1=$(box_left 1) t1=$(box_top 1) l2=$(box_left 2) free=$(box_left 8)

# 3 chooses "placeChild-A" as a click on its button does. The first key
# shows the focus mark: a dotted ring two pixels outside element 1's box.
key 3
screenshot mode
check_pixels <<TABLE
placeChildA.face  30  $((64 + 5 + 64 + 6))  $DOWN
placeA.face       30  $((64 + 5 + 6))       $SILVER
focus.topleft     $((r1 - 2)) $((t1 - 2))   $BLACK
focus.gap         $((r1 - 2)) $((t1 - 1))   $PALE
focus.inner       $((r1 - 1)) $((t1 - 1))   $PALE
TABLE

# Right: the nearest box in the row is free box 2; Space picks it up, Left
# goes back to the root, Space drops: 2 becomes the root's child.
key Right
screenshot on-free
check_pixels <<TABLE
focus.free.topleft  $((free - 2)) $((t1 - 2)) $BLACK
focus.root.gone     $((r1 - 2)) $((t1 - 2))   $PALE
TABLE
key space
key Left
screenshot picked
frame=$(convert "$shot" -format "%[hex:p{$(((free - 3) * SCALE)),$(((t1 - 3) * SCALE))}]" info:)
[ "${frame:0:6}" != "$PALE" ] || fail "no frame around the picked-up source"
key space
screenshot dropped
check_pixels <<TABLE
box2.outline.topleft     $l2 $t1 $BLACK
box2.outline.bottomright $((l2 + 39)) $((t1 + 19)) $BLACK
connector.middle         $((r1 + 52)) $((t1 + 10)) $BLACK
focus.on.source          $((l2 - 2)) $((t1 - 2)) $BLACK
frame.gone               $((free - 3)) $((t1 - 3)) $PALE
TABLE
expect_text journal.line1 $ACTION_LEFT $ACTION_TOP 190 20
expect_blank message.after.drop 8 688 241 17

# Ctrl+Z takes it back: the picture is the start's, apart from the focus mark.
key ctrl+z
screenshot undone
expect_blank journal.after.undo $ACTION_LEFT $ACTION_TOP 190 700
expect_same "root after undo" "$start" $((r1 - 4)) $((t1 - 4)) "$shot" $((r1 - 4)) $((t1 - 4)) 48 28

# "place-A" refuses element 1 as the source, with its message.
key 1
key Home
key space
screenshot refused
expect_text message.not.for.root 8 688 241 17
expect_blank journal.after.refusal $ACTION_LEFT $ACTION_TOP 190 700

# A mouse press on the window's background hides the marks: what is left is
# exactly the window a mouse-only session shows after the same edits.
click 200 600
screenshot mouse
expect_same "tree picture after a mouse press" "$start" $TREE_LEFT $TREE_TOP "$shot" $TREE_LEFT $TREE_TOP 505 700

e2e_finish
