#!/usr/bin/env bash
# A window destroyed by another X client (`xdotool windowclose`, as a window
# manager's forced close does) ends the game as its close button does: the
# final dump written, exit status 0, and no X error on standard error.
# Run under an X server (xvfb-run); the game's --trace-scenes says when the
# menu is shown from the frame loop.
#
# usage: window_close_check.sh GAME WORK
set -euo pipefail
game="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work/data"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --trace-scenes --width 640 --height 360 \
  --data-dir "$work/data" --dump "$work/dump.json" >"$work/scenes.txt" 2>"$work/stderr.txt" &
pid=$!
trap 'kill -9 "$pid" 2>/dev/null || true' EXIT

fail() {
  echo "window_close_check: $*" >&2
  cat "$work/scenes.txt" "$work/stderr.txt" >&2
  exit 1
}

# Start-up takes seconds in a debug build, more on a busy machine: what is
# waited for is the menu shown, not a time.
for _ in $(seq 1 1200); do
  grep -qx "scene: Menu" "$work/scenes.txt" && break
  kill -0 "$pid" 2>/dev/null || fail "the game ended before its menu was shown"
  sleep 0.1
done
grep -qx "scene: Menu" "$work/scenes.txt" || fail "the menu was not shown within 120 s"
window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
[ -n "$window" ] || fail "no game window"
xdotool windowclose "$window"

for _ in $(seq 1 600); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running 60 s after its window was destroyed"
status=0
wait "$pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "exit status $status after its window was destroyed (0 expected, as for any close)"
if grep -q "X Error" "$work/stderr.txt"; then fail "an X error"; fi
python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); sys.exit(d["scene"] != "Menu")' "$work/dump.json" ||
  fail "no final dump of the menu in $work/dump.json"
echo "window_close_check: the destroyed window ended the game with status 0 and its final dump"
