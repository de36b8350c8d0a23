#!/usr/bin/env bash
# The window right after start, on a real X server: the root box marked, the
# free column, the silver frames of the two views, the empty journal and the
# mode menu with "place-A" down.
# Usage: startup.sh PROGRAM OUTDIR
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
screenshot startup

# Element 1 at column 1, row 1; element 2 heads the free column, column 8.
r1=$(box_left 1) t1=$(box_top 1)
f2=$(box_left 8)
# Element 24, the 23rd free element, at the foot of the free column.
t24=$(box_top 23)
check_pixels <<TABLE
root.fill.topleft        $((r1 + 1))  $((t1 + 1))  $MARKED
root.fill.bottomleft     $((r1 + 2))  $((t1 + 18)) $MARKED
root.outline.topleft     $r1          $t1          $BLACK
root.outline.topright    $((r1 + 39)) $t1          $BLACK
root.outline.bottomleft  $r1          $((t1 + 19)) $BLACK
root.outline.bottomright $((r1 + 39)) $((t1 + 19)) $BLACK
root.outside.left        $((r1 - 1))  $((t1 + 10)) $PALE
root.outside.right       $((r1 + 40)) $((t1 + 10)) $PALE
root.outside.below       $((r1 + 20)) $((t1 + 20)) $PALE
free2.fill               $((f2 + 2))  $((t1 + 2))  $PALE
free2.outline.topleft    $f2          $t1          $BLACK
free2.outline.bottomright $((f2 + 39)) $((t1 + 19)) $BLACK
free2.outside.left       $((f2 - 1))  $((t1 + 10)) $PALE
free24.outline.topleft   $f2          $t24         $BLACK
free24.outline.bottomright $((f2 + 39)) $((t24 + 19)) $BLACK
below.free24             $((f2 + 20)) $((t24 + 25)) $PALE
treebox.background       700          300          $PALE
treebox.frame.left       463          300          $SILVER
treebox.frame.right      969          300          $SILVER
treebox.frame.top        700          15           $SILVER
treebox.frame.bottom     700          716          $SILVER
treebox.frame.corner     463          15           $SILVER
treebox.frame.corner2    969          716          $SILVER
treebox.edge.left        464          300          $PALE
treebox.edge.right       968          300          $PALE
actionbox.frame.left     255          300          $SILVER
actionbox.frame.right    446          300          $SILVER
actionbox.frame.top      350          15           $SILVER
actionbox.frame.bottom   350          716          $SILVER
actionbox.background     350          300          $PALE
actionbox.edge.left      256          300          $PALE
actionbox.edge.right     445          300          $PALE
menu.frame.topleft       8            64           $GRAY
menu.frame.bottomright   137          295          $GRAY
TABLE

# The menu: button 0 down, the six others flat. Each button's rounded outline
# runs along row 5 + 32 n + 1 of the menu; its face fills the inside.
for n in 0 1 2 3 4 5 6; do
  top=$((64 + 5 + 32 * n))
  if [ "$n" -eq 0 ]; then face=$DOWN outline=$EDGE; else face=$SILVER outline=$GRAY; fi
  check_pixels <<TABLE
menu.button$n.face.left   30  $((top + 6))  $face
menu.button$n.face.right  120 $((top + 23)) $face
menu.button$n.outline.top 72  $((top + 1))  $outline
menu.button$n.outline.bot 72  $((top + 29)) $outline
menu.button$n.outline.left $((8 + 6)) $((top + 15)) $outline
TABLE
  # Every button carries its caption.
  expect_text "menu.button$n.caption" 30 $((top + 8)) 90 16
done

# Box numbers are drawn right-aligned: the digit stands in the right half.
expect_text root.number $((r1 + 21)) $((t1 + 2)) 17 16
expect_blank root.number.left $((r1 + 2)) $((t1 + 2)) 17 16
expect_text free2.number $((f2 + 21)) $((t1 + 2)) 17 16
# The journal is empty and the message line says nothing.
expect_blank journal.empty $ACTION_LEFT $ACTION_TOP 190 700
expect_blank message.empty 8 688 241 17
# Nothing between the root and the free column.
expect_blank tree.empty $((r1 + 41)) $ACTION_TOP 400 700

e2e_finish
