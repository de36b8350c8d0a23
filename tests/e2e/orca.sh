#!/usr/bin/env bash
# The window as a blind learner hears it: the real Orca screen reader on a
# private X server, session bus and accessibility bus, its speech written to a
# transcript instead of a sound card. A table of keys and the phrase that must
# be heard after them covers every kind of outcome: modes, pick-up and drop, a
# refused drop that keeps the pick-up, link, the record key, each scan step and
# the walk's end, undo, the overview explored with the arrows, the journal's
# lines, a delete, purge. Then the files and the other windows: a save, the
# question before another file is opened answered Save (the confirmation is
# heard with the file dialog), a file opened by its name typed (the window is
# read again after it), a file error heard once, the records window with the
# arrows, an edit's changes heard in words, the context menu with its keys, a
# long undo told short; and an outcome on the braille line, which Orca logs
# though no display is attached.
# Usage: orca.sh PROGRAM OUTDIR
#
# Orca runs only once per user, so everything of the session runs as the user
# that scripts/install-deps makes for this test, in a folder of its own under
# /tmp (the build tree may lie where that user cannot read), with a copy of the
# program. OUTDIR gets Orca's log and the session's transcript: each key and
# what was said after it. If Orca cannot be started, the test fails.
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
listener=norvant-listen
here=$(cd "$(dirname "$0")" && pwd)

fail_now() {
  echo "FAIL: $*"
  exit 1
}
[ -x "$program" ] || fail_now "program not found: $program"
command -v orca >/dev/null || fail_now "orca is not installed (scripts/install-deps installs it)"
id "$listener" >/dev/null 2>&1 || fail_now "no user $listener (scripts/install-deps makes it)"
[ "$(id -u)" -eq 0 ] || fail_now "must run as root, to run the screen reader as $listener"
# One session at a time on a machine: Orca runs once per user, and this
# test's end stops everything the listening user runs. Runs side by side (other
# builds' on the same machine) wait here for their turn; whatever the user
# still runs once the turn has come was left by a run that was killed, and goes.
exec 9>/tmp/norvant-orca-test.lock
flock -w 900 9 || fail_now "another run of this test held the screen reader for 900 s"
for pid in $(ps -o pid= -u "$listener" 2>/dev/null); do kill -9 "$pid" 2>/dev/null || true; done

rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d /tmp/norvant-orca.XXXXXX)
chmod 755 "$work"
mkdir -p "$work/home/.config/speech-dispatcher/modules" "$work/run" "$work/files" "$work/state"
# A file that holds no tree, for the error.
echo "not a tree" >"$work/files/broken.norvant"
cp "$program" "$work/norvant"
cp "$here/asan.supp" "$work/asan.supp"
log=$work/orca-debug.txt
spoken=$work/spoken.txt
session=$out/session.txt

# speech-dispatcher hands every utterance to a module that appends it to a file.
cat >"$work/home/.config/speech-dispatcher/modules/transcript.conf" <<CONF
Debug 0
GenericExecuteSynth "printf %s \'\$DATA\' >> $spoken; echo >> $spoken"
GenericPunctNone " "
GenericPunctSome "--punct=\"()[]{};:\""
GenericPunctMost "--punct=\"()[]{};:\""
GenericPunctAll "--punct"
GenericLanguage "en" "en-us" "utf-8"
AddVoice "en" "MALE1" "en-us"
DefaultVoice "en-us"
CONF
cat >"$work/home/.config/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "$work/run"
AudioOutputMethod "alsa"
AudioALSADevice "null"
SymbolsPreproc "char"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AddModule "transcript" "sd_generic" "$work/home/.config/speech-dispatcher/modules/transcript.conf"
DefaultModule transcript
LanguageDefaultModule "en" "transcript"
Include "/etc/speech-dispatcher/clients/*.conf"
CONF
# Orca's launcher with its debug log written line by line, so that the test
# reads what was said as soon as it was said.
sed "s/debugFile = open(args.debug_file, 'w')/debugFile = open(args.debug_file, 'w', buffering=1)/" \
  "$(command -v orca)" >"$work/orca"
chmod 755 "$work/orca"
chown -R "$listener" "$work/home" "$work/run" "$work/files" "$work/state"
chmod 700 "$work/run"
touch "$log" "$spoken"
chown "$listener" "$log" "$spoken"

# A free display, the X server started here as root.
display=""
for n in $(seq 200 299); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 9>&- &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock")" = "$xvfb_pid" ] && [ -e "/tmp/.X11-unix/X$n" ] && display=":$n"
    [ -n "$display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$display" ] && break
  kill "$xvfb_pid" 2>/dev/null || true
done
[ -n "$display" ] || fail_now "no X server could be started"

# Everything the listening user runs belongs to this test and ends with it.
cleanup() {
  local rc=$?
  for pid in $(ps -o pid= -u "$listener" 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
  sleep 0.5
  for pid in $(ps -o pid= -u "$listener" 2>/dev/null); do kill -9 "$pid" 2>/dev/null || true; done
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  for f in orca-debug.txt spoken.txt orca.log program.log atspi.log; do cp "$work/$f" "$out/" 2>/dev/null || true; done
  rm -rf "$work"
  exit "$rc"
}
trap cleanup EXIT

as_listener() {
  runuser -u "$listener" -- env -i HOME="$work/home" USER="$listener" PATH=/usr/bin:/bin \
    XDG_RUNTIME_DIR="$work/run" DISPLAY="$display" ${bus:+DBUS_SESSION_BUS_ADDRESS=$bus} LANG=C.UTF-8 "$@" 9>&-
}

bus=""
bus=$(as_listener dbus-launch --sh-syntax | sed -n "s/^DBUS_SESSION_BUS_ADDRESS='\(.*\)';$/\1/p")
[ -n "$bus" ] || fail_now "no session bus"
as_listener gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
as_listener /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
sleep 1
as_listener openbox >/dev/null 2>&1 &
sleep 0.5
as_listener "$work/orca" --debug-file="$log" >"$work/orca.log" 2>&1 &

said() { grep -a "SPEECH OUTPUT" "$log" | sed -E "s/.*SPEECH OUTPUT: //; s/ *\{[^}]*\}$//; s/^'//; s/'$//"; }
# Every line Orca put on the braille display.
shown() { grep -a "BRAILLE LINE:" "$log" | sed -E "s/.*BRAILLE LINE: +//; s/^'//; s/'$//"; }
# What was said after line `from` of said.
said_since() { said | tail -n +$(($1 + 1)); }

started=""
for _ in $(seq 300); do
  grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && started=1 && break
  sleep 0.1
done
[ -n "$started" ] || fail_now "Orca did not start: $(tail -n 20 "$work/orca.log")"

# The program starts in the folder of files, where its dialogs start too.
(cd "$work/files" && as_listener QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb \
  XDG_STATE_HOME="$work/state" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$work/asan.supp" \
  LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
  "$work/norvant" >"$work/program.log" 2>&1) &

failures=0
# Whether a braille line after line `from` of shown holds the phrase.
shown_since() {
  local from=$1 phrase=$2
  for _ in $(seq 25); do
    shown | tail -n +$((from + 1)) | grep -qF -- "$phrase" && return 0
    sleep 0.2
  done
  return 1
}
# Whether what was said after line `from` holds the phrase, holds it once,
# holds an arrow read out as punctuation.
said_in() { said_since "$1" | grep -qF -- "$2"; }
said_once() { [ "$(said_since "$1" | grep -cF -- "$2")" -eq 1 ]; }
said_no_arrow() { ! said_since "$1" | grep -qE -- '->|dash greater'; }
# Waits up to `wait` seconds for a phrase in what was said after line `from`.
heard_since() {
  local from=$1 phrase=$2 wait=${3:-10}
  for _ in $(seq $((wait * 5))); do
    said | tail -n +$((from + 1)) | grep -qF -- "$phrase" && return 0
    sleep 0.2
  done
  return 1
}

heard_since 0 "element 1" 30 || fail_now "the window's start was not heard: $(said | tail -n 5)"
sleep 1
{
  echo "start:"
  said | tail -n +2 | sed 's/^/    /'
} >"$session"

# Presses each key, a second and a half apart.
send_keys() {
  for k in "$@"; do
    DISPLAY=$display xdotool key "$k"
    sleep 1.5
  done
}
# Puts the keys and what was said since line FROM into the transcript.
transcribe() {
  local from=$1
  shift
  {
    echo "$*:"
    said_since "$from" | sed 's/^/    /'
  } >>"$session"
}

# Presses the keys and checks that the phrase is heard after the last of them.
expect() {
  local phrase=$1
  shift
  local from
  from=$(said | wc -l)
  send_keys "$@"
  if heard_since "$from" "$phrase"; then
    echo "ok: $* -> $phrase"
  else
    echo "FAIL: after $*: not heard \"$phrase\"; heard:"
    said_since "$from" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
  transcribe "$from" "$@"
}

# A 4-element tree built by keys: 1(2(4) 3), the edits of 3 and 4 linked.
expect "placeChild-A chosen: the source becomes the last child of the target" 3
expect "element 2 picked up" Right space
expect "element 2 placed as the last child of element 1" Left space
expect "link on: the edits that follow are undone together" l
expect "element 3 picked up" End space
expect "element 3 placed as the last child of element 1" Home space
expect "element 4 picked up" End space
expect "element 4 placed as the last child of element 2" Home Right space
expect "link off" l
# The record and the free count, at any time.
expect "element 1: column 1, row 1, parent 0, child 2, next 0, previous 0; 46 elements free" i
# The walk, step by step, to its end.
expect "scan: down to element 2, first child of 1" s
expect "scan: down to element 4, first child of 2" s
expect "scan: up to element 2, parent of 4" s
expect "scan: on to element 3, next sibling of 2" s
expect "scan: back to element 2 by the previous link of 3" s
expect "scan: up to element 1, parent of 2" s
expect "scan: the walk has ended at element 1" s
# A refused drop keeps the pick-up; Esc puts it down.
expect "element 2 picked up" Home Right space
expect "not possible in own subtree; element 2 is still picked up" Right space
expect "element 2 put down" Escape
# The journal: its lines as shown, then in words.
expect "element 4 inserted as last child; it was free; linked with the line above" shift+Tab shift+Tab
expect "element 3 inserted as last child; it was free" Up
# Undo names what it took back; the focus goes to the element put back.
expect "undo of 2 linked edits: element 4 taken back to the free column; element 3 taken back to the free column; the focus is on element 3" Tab Tab ctrl+z
# The overview: the arrows read each cell with its colour and links.
expect "element overview shown" e
expect "green, free: parent 0, child 0, next 0, previous 0" Right
expect "black, linked: parent 1, child 0, next 0, previous 0" Home Right
expect "element overview hidden" Escape
# link, read with its state.
expect "link check box not checked" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
expect "link on" l
expect "link off" space
# A delete, with the focus on where the element hung; purge frees it.
expect "delete chosen" 7
expect "element 2 deleted and set aside with its subtree; the focus is on element 1" Tab Tab Tab Tab Tab Tab Home Right space
expect "journal purged: 1 element freed" shift+Tab shift+Tab shift+Tab space

# A check of what was said or shown: a failure is counted and explained.
check() {
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAIL: $what"
    failures=$((failures + 1))
  fi
}
# Presses keys as expect does, with no phrase of its own; what was said goes
# into the transcript.
press() {
  local from
  from=$(said | wc -l)
  send_keys "$@"
  transcribe "$from" "$@"
}

# A save, the dialog's name taken with Enter; the outcome is on the braille
# line as well as heard.
expect "Save the tree dialog" ctrl+s
braille=$(shown | wc -l)
expect "tree.norvant saved" Return
check "the outcome \"tree.norvant saved\" is on the braille line" shown_since "$braille" "tree.norvant saved"
cp "$work/files/tree.norvant" "$work/files/class.norvant"
chown "$listener" "$work/files/class.norvant"
# A change, then Open: the question answered Save, the confirmation heard
# with the file dialog once it has come up.
expect "placed as the last child of element 1" Tab Tab Tab 3 End space Home space
expect "Save the changes to tree.norvant before opening another file?" ctrl+o
from=$(said | wc -l)
expect "tree.norvant saved" Return
check "the Open dialog is read as well as the confirmation" said_in "$from" "Open a tree dialog"
# A file's name typed and taken with Enter: the window is read again and the
# arrows are heard.
press c l a s s period n o r v a n t
from=$(said | wc -l)
expect "class.norvant opened" Return
check "the window is read again after the dialog" said_in "$from" "class.norvant – Norvant frame"
expect "element" End
# A file that holds no tree: its error is heard once, from the box that tells it.
press ctrl+o
from=$(said | wc -l)
expect "this is not a Norvant tree file" b r o k e n period n o r v a n t Return
sleep 2
check "the file error is heard once" said_once "$from" "broken.norvant"
expect "class.norvant – Norvant frame" Return
# The records window: its first reading says where the keys are and what its
# line says; each move says the element and the column.
expect "the keys are on element 1, column state" r
expect "element 2, column state" Down
expect "element 2, column link status" Right
expect "element 1, in the tree" Up
# The keys on the main window again, the records window open: an edit's
# changes are heard in words where the line shows arrows.
main=$(DISPLAY=$display xdotool search --name '^class.norvant – Norvant$' | head -n 1)
DISPLAY=$display xdotool windowactivate "$main" 2>/dev/null || true
sleep 1.5
# The file was saved in the mode "delete": placeChild-A first.
expect "placeChild-A chosen" 3
from=$(said | wc -l)
expect "parent from 0 to 1" End space Home space
check "no arrow is read out as punctuation" said_no_arrow "$from"
# The context menu opened with the keys starts on its first item; each item
# says its key.
expect "Ctrl+O" Menu
expect "Ctrl+S" Down
press Escape
# The records window closed again.
press r
# An undo of four linked edits: the count, the first and the last.
expect "link on" l
for _ in 1 2 3 4; do expect "placed as the last child of element 1" End space Home space; done
expect "link off" l
expect "undo of 4 linked edits, the first: element 6 taken back to the free column; the last: element 3 taken back to the free column" ctrl+z

echo "what was said after each key: $session"
if [ "$failures" -ne 0 ]; then
  echo "$failures phrase(s) not heard"
  exit 1
fi
