#!/usr/bin/env bash
# The window in a German locale beside the same window in the C locale: at the
# start the two are the same pixel for pixel (the names the window shows are
# not translated, and nothing else is shown); after a refused drop the German
# message line differs and the rest does not, and a screen reader hears the
# German message through AT-SPI.
# Usage: german.sh PROGRAM OUTDIR
# It runs itself on a private session bus with the accessibility bus started.
if [ -z "${NORVANT_A11Y_BUS:-}" ]; then
  export NORVANT_A11Y_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
program=$1 root=$2
listener="/usr/bin/python3 $here/screen_reader.py listen"
refusal_de="Für Element 1 nicht möglich"

start_a11y_bus

# Element 1 dragged onto free element 2: refused, element 1 stays.
refuse() {
  drag "$(box_cx 1)" "$(box_cy 1)" $(($(box_left 8) + 3)) $(($(box_top 1) + 3))
  move 200 600
}

# The C locale first: its two pictures, then its program and display go.
rm -rf "$root"
mkdir -p "$root"
LANG=C LC_ALL= LC_MESSAGES= LANGUAGE= e2e_start "$program" "$root/C"
move 200 600
screenshot startup
c_start=$shot
refuse
screenshot refused
c_refused=$shot
e2e_finish >/dev/null || exit 1
kill "$program_pid" "$xvfb_pid" 2>/dev/null
wait "$program_pid" "$xvfb_pid" 2>/dev/null
program_pid="" xvfb_pid=""

LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE= e2e_start "$program" "$root/de"
end_a11y_bus_at_exit
move 200 600
screenshot startup
expect_same "the German window at the start" "$c_start" 0 0 "$shot" 0 0 "$CLIENT_WIDTH" "$CLIENT_HEIGHT"

events="$out/events.tsv"
$listener "$events" 5 &
listening=$!
for _ in $(seq 50); do grep -q ready "$events" 2>/dev/null && break; sleep 0.1; done
refuse
screenshot refused
wait "$listening" || true

expect_text "German message" 8 688 241 17
diff=$(compare -metric AE <(convert "$c_refused" -crop 241x17+8+688 png:-) \
  <(convert "$shot" -crop 241x17+8+688 png:-) null: 2>&1 || true)
[ "$diff" != 0 ] || fail "the message line shows the same pixels in German as in the C locale"
expect_same "the German window beside its message line" "$c_refused" 0 0 "$shot" 0 0 "$CLIENT_WIDTH" 688
grep -q -P "^object:text-changed:insert\tstatus bar\t.*\t$refusal_de\$" "$events" ||
  fail "the German refusal was not told to the screen reader; events in $events"
grep -q 'not possible' "$events" && fail "the English refusal was told; events in $events"
grep -q -i 'locale' "$out/program.log" && fail "the program complained of the locale: $(cat "$out/program.log")"

e2e_finish
