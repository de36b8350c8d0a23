#!/usr/bin/env bash
# The window as a screen reader reads it, through AT-SPI: the names, roles,
# states and texts of every control at the start, and again after an edit
# made with the keys, with the events that told of the edit, and "link"
# checked while it is down; then the events of an undo, of a refusal said
# twice, and of the focus going into the mode menu and the tree picture.
# Every sentence shows up as a notification, which a screen reader presents
# whichever control has the focus.
# Usage: screen_reader.sh PROGRAM OUTDIR
# It runs itself on a private session bus with the accessibility bus started,
# and the toolkit's accessibility switched on as a screen reader would.
if [ -z "${NORVANT_A11Y_BUS:-}" ]; then
  export NORVANT_A11Y_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
checker="/usr/bin/python3 $here/screen_reader.py"

start_a11y_bus
e2e_start "$1" "$2"
end_a11y_bus_at_exit
screenshot startup

$checker check start || fail "the window at the start"

# Listen while an edit is made.
events="$out/events.tsv"
$checker listen "$events" 8 &
listener=$!
for _ in $(seq 50); do grep -q ready "$events" 2>/dev/null && break; sleep 0.1; done

# The pointer rests where no control has a tooltip.
move 200 600
xdotool windowfocus --sync "$window"
for k in 3 Right space Left space; do
  xdotool key "$k"
  sleep 0.2
done
screenshot dropped
wait "$listener" || true
# "link" down: a toggle button, pressed.
xdotool key l
sleep 0.2

$checker check dropped || fail "the window after the drop"
grep -q $'object:state-changed:showing\tnotification\telement 2 placed as the last child of element 1\t1' "$events" ||
  fail "the edit was not told in a notification; events in $events"
grep -q $'object:children-changed:add\tlist\tjournal' "$events" ||
  fail "no new journal line was announced; events in $events"
grep -q $'object:state-changed:checked\tradio button\tplaceChild-A\t1' "$events" ||
  fail "the chosen mode was not announced; events in $events"
grep -q $'focus:\tlist item\telement 2' "$events" ||
  fail "the focus on element 2 was not announced; events in $events"

# Listen again: the undo that takes the journal line away, the same refusal
# twice, and Tab into the mode menu and, backwards, into the tree picture.
events2="$out/events-more.tsv"
$checker listen "$events2" 8 &
listener=$!
for _ in $(seq 50); do grep -q ready "$events2" 2>/dev/null && break; sleep 0.1; done
for k in ctrl+z 1 Home space space Tab Tab shift+Tab shift+Tab; do
  xdotool key "$k"
  sleep 0.3
done
wait "$listener" || true

# The root's links changed while the focus was elsewhere: its new description
# is announced (the focused item's is not, see the layer).
grep -q $'object:property-change:accessible-description\tlist item\telement 1' "$events2" ||
  fail "the new links of element 1 were not announced; events in $events2"
grep -q $'object:children-changed:remove\tlist\tjournal' "$events2" ||
  fail "the journal line that undo took away was not announced; events in $events2"
refused=$(grep -c -P '^object:state-changed:showing\tnotification\tnot possible for element 1\t1\t' "$events2" || true)
[ "$refused" -ge 2 ] ||
  fail "the same refusal twice was announced $refused times, not twice; events in $events2"
# The control is announced first, then the item in it that has the focus.
focus=$(grep -P '^focus:\t' "$events2" | cut -f2,3 | paste -sd '|')
case "|$focus|" in
  *$'|panel\tmode|radio button\tplace-A|'*) ;;
  *) fail "the mode menu was not announced before its button: $focus" ;;
esac
case "|$focus|" in
  *$'|list\ttree picture|list item\telement 1|'*) ;;
  *) fail "the tree picture was not announced before its element: $focus" ;;
esac

e2e_finish
