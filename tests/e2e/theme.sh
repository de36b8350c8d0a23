#!/usr/bin/env bash
# The window in the dark or the high-contrast theme (E2E_THEME), chosen on the
# command line: the views, the marked box, the mode menu and the frames in the
# theme's colours; a small tree built with the mouse, its journal lines drawn
# in the theme's ink, and the element overview's three link statuses.
# Usage: E2E_THEME=dark|contrast theme.sh PROGRAM OUTDIR
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
theme=${E2E_THEME:?E2E_THEME is dark or contrast}
case $theme in
  dark)     view=1E1D1A marked=E6C619 ink=E8E8E8 frame=8A8A8A face=2B2B2B menu=3A3A3A menu_down=5A5A5A
            linked=E8E8E8 not_linked=4CC94C unanswered=FF6B6B ;;
  contrast) view=000000 marked=FFFF00 ink=FFFFFF frame=FFFFFF face=000000 menu=000000 menu_down=404040
            linked=FFFFFF not_linked=A8A8A8 unanswered=FFFF00 ;;
  *) die "no such theme: $theme" ;;
esac
E2E_ARGS="--theme $theme"
e2e_start "$1" "$2"

# Pixels of exactly one colour in a rectangle of the current screenshot.
pixels_of() {
  local colour=$1 x=$(($2 * SCALE)) y=$(($3 * SCALE)) w=$(($4 * SCALE)) h=$(($5 * SCALE))
  convert "$shot" -crop "${w}x$h+$x+$y" +repage -fill black +opaque "#$colour" -fill white -opaque "#$colour" \
    -format '%[fx:round(mean*w*h)]' info:
}

screenshot startup
r1=$(box_left 1) t1=$(box_top 1)
check_pixels <<TABLE
root.fill          $((r1 + 1))  $((t1 + 1))  $marked
root.outline       $r1          $t1          $ink
root.outside       $((r1 - 1))  $((t1 + 10)) $view
free2.fill         $(($(box_left 8) + 2)) $((t1 + 2)) $view
free2.outline      $(box_left 8) $t1         $ink
treebox.background 700          300          $view
treebox.frame      463          300          $frame
actionbox.frame    255          300          $frame
journal.background 300          300          $view
form               250          722          $face
menu.down.face     30           76           $menu_down
menu.flat.face     30           108          $menu
TABLE

# placeChild-A: 2 and then 3 become the root's children; deleting 2 sets it
# aside, so that its links are answered by nobody.
choose_mode 2
drag_box 8 1 1 1
drag_box 8 1 1 1
choose_mode 6
click "$(box_cx 2)" "$(box_cy 1)"
screenshot tree
for i in 1 2 3; do
  y=$((ACTION_TOP + 20 * (i - 1)))
  [ "$(pixels_of "$ink" $ACTION_LEFT "$y" 160 20)" -gt 0 ] || fail "journal line $i is not drawn in the theme's ink"
done
[ "$(pixels_of "$ink" $ACTION_LEFT $((ACTION_TOP + 60)) 190 20)" = 0 ] || fail "a fourth journal line is drawn"

press_button elements
screenshot overview
cells=""
for n in 1 3; do cells+="$(cell_frame $n $linked)"$'\n'; done
cells+="$(cell_frame 2 $unanswered)"$'\n'
for n in 4 50; do cells+="$(cell_frame $n $not_linked)"$'\n'; done
check_pixels <<<"$cells"
release

e2e_finish
