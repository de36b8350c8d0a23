#!/usr/bin/env bash
# The records window on the real desktop: R opens "Norvant records" beside the
# main window, on the same top edge and clear of it; a mouse drag in the main
# window changes its cells, which show their old values in the changed colour;
# "scan" highlights the link it followed instead; R in the records window
# closes it again. Screenshots of both windows side by side after each step.
# The screen must leave room right of the centred main window (2800 x 1000).
# Usage: records.sh PROGRAM OUTDIR
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
screenshot startup
move 200 600
xdotool windowfocus --sync "$window"

readonly CHANGED=FFC880   # 0x0080C8FF: a cell the last step changed
readonly FOLLOWED=A0F0A0  # 0x00A0F0A0: the link the last scan step followed

# Pixels of one colour in the current screenshot.
count_colour() {
  convert "$shot" -alpha off -fill black +opaque "#$1" -fill white -opaque "#$1" \
    -format '%[fx:round(mean*w*h)]' info:
}

records_window() { xdotool search --onlyvisible --name '^Norvant records$' 2>/dev/null | head -n 1 || true; }

# Both windows in one picture: the part of the screen from the main window's
# left edge to the records window's right edge.
both_windows() {
  local name=$1 x y rx rw
  x=$(window_position) y=${x#*,} x=${x%,*}
  rx=$(xdotool getwindowgeometry "$records" | awk '/Position:/ { split($2, p, ","); print p[1] }')
  rw=$(xdotool getwindowgeometry "$records" | awk '/Geometry:/ { split($2, s, "x"); print s[1] }')
  import -window root -crop "$((rx + rw - x))x$((CLIENT_HEIGHT * SCALE))+$x+$y" +repage "$out/$name.png"
}

xdotool key r
records=""
for _ in $(seq 50); do
  records=$(records_window)
  [ -n "$records" ] && break
  sleep 0.1
done
[ -n "$records" ] || die "R opened no window titled 'Norvant records'"
sleep 0.5

# Beside the main window: right of it, on its top edge, not over it.
main_at=$(window_position)
records_at=$(xdotool getwindowgeometry "$records" | awk '/Position:/ { print $2 }')
main_right=$((${main_at%,*} + CLIENT_WIDTH * SCALE))
[ "${records_at%,*}" -ge "$main_right" ] || fail "the records window at $records_at covers the main window (right edge $main_right)"
[ "${records_at#*,}" = "${main_at#*,}" ] || fail "the records window at $records_at is not on the main window's top edge $main_at"

shot="$out/records-start.png"
import -window "$records" "$shot"
[ "$(count_colour $CHANGED)" = 0 ] || fail "cells are marked as changed before any step"
both_windows both-start

# The drag: "placeChild-A", free element 2 onto the root.
choose_mode 2
drag_box 8 1 1 1
sleep 0.5
shot="$out/records-dropped.png"
import -window "$records" "$shot"
changed=$(count_colour $CHANGED)
[ "$changed" -gt 1000 ] || fail "the drag changed no cells of the records window ($changed pixels in the changed colour)"
[ "$(count_colour "$MARKED")" -gt 1000 ] || fail "the marked element's row is not in the marked colour"
expect_text records.line 5 5 400 20
both_windows both-dropped
screenshot main-dropped
check_pixels <<TABLE
box2.outline.topleft  $(box_left 2) $(box_top 1) $BLACK
TABLE

# "scan" from the root: down its child link to 2, the link highlighted and
# the drop's changes no longer.
click_button scan
sleep 0.5
shot="$out/records-scan.png"
import -window "$records" "$shot"
[ "$(count_colour $FOLLOWED)" -gt 100 ] || fail "the scan step's link is not highlighted"
[ "$(count_colour $CHANGED)" = 0 ] || fail "the drop's changes are still marked after the scan"
both_windows both-scan

# R in the records window closes it.
xdotool windowfocus --sync "$records"
xdotool key r
for _ in $(seq 50); do
  [ -z "$(records_window)" ] && break
  sleep 0.1
done
[ -z "$(records_window)" ] || fail "R in the records window did not close it"

e2e_finish
