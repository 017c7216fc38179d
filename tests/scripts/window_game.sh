# Sourced by the checks that work the whole game by pointer in a real X
# window (menu_pointer_check.sh, first_player_check.sh). The caller sets
# `check` (its name, for messages), `game` and `work`, then calls, in order:
#   start_game [ARGS...]  the game at 1280 x 720 (the 1920 x 1080 canvas at
#                         two thirds) with --trace-scenes into $log, no sound,
#                         a fresh data folder $work/data; killed on exit;
#   find_window           sets `window` and its place on the screen (X, Y);
# and then, as it needs: wait_scene NAME SECONDS [TIMES], click X Y (window
# pixels from the top-left corner), fail MESSAGE (the scenes shown and the
# game's standard error, exit 1).

start_game() {
  rm -rf "$work"
  mkdir -p "$work/data"
  log="$work/scenes.txt"
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --trace-scenes --width 1280 --height 720 \
    --data-dir "$work/data" "$@" >"$log" 2>"$work/stderr.txt" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
}

fail() {
  echo "$check: $*" >&2
  echo "scenes shown:" >&2
  cat "$log" >&2
  cat "$work/stderr.txt" >&2
  exit 1
}

# Waits until the scene NAME has been shown TIMES times (default once), up
# to SECONDS.
wait_scene() {
  for _ in $(seq 1 $(( $2 * 10 ))); do
    [ "$(grep -cx "scene: $1" "$log")" -ge "${3:-1}" ] && return 0
    sleep 0.1
  done
  fail "the scene $1 was not shown ${3:-1} time(s)"
}

find_window() {
  window=$(xdotool search --sync --onlyvisible --name "Tirachinas" | head -1)
  [ -n "$window" ] || fail "no game window"
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

click() {
  xdotool mousemove "$((X + $1))" "$((Y + $2))"
  sleep 0.1
  xdotool click 1
}
