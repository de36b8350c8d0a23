#!/usr/bin/env bash
# At scale 2 a layout pixel is two screen pixels each way, and the pointer's
# screen position is divided by the scale and rounded down: a press on the
# second screen pixel of a box's left column is still on that column, which
# does not count as inside the box, while a press one screen pixel further
# right is inside it and starts a drag.
# Usage: pointer_rounding.sh PROGRAM OUTDIR   (run with E2E_SCALE=2)
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
[ "$SCALE" = 2 ] || die "this test runs at scale 2"
e2e_start "$1" "$2"

free=$(box_left 8) top=$(box_top 1)
# A press at screen x, y (not layout pixels), a drag to layout (700, 200).
press_at_screen() {
  xdotool mousemove --window "$window" $(($1 - 2)) "$2"
  sleep 0.2
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  local i
  for i in 1 2 3 4; do move $(($free + (700 - free) * i / 4)) $(($top + 10 + (190 - top) * i / 4)); done
  move 700 200
}

# The second screen pixel of the left column: layout column `free`, the edge.
press_at_screen $((2 * free + 1)) $((2 * (top + 10)))
screenshot edge
check_pixels <<TABLE
no.dragbox.corner 700 190 $PALE
no.dragbox.edge   700 200 $PALE
TABLE
release

# One screen pixel further: layout column free + 1, inside; the drag box keeps
# the offset (1, 10) from the pointer.
press_at_screen $((2 * free + 2)) $((2 * (top + 10)))
screenshot inside
check_pixels <<TABLE
dragbox.outline.topleft 699 190 $BLACK
dragbox.fill            701 192 $PALE
TABLE
release

e2e_finish
