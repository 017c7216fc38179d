#!/usr/bin/env bash
# A first-time player in a real X window, from no files at all, who does
# what the hand shows and nothing else: the menu's map 1 and its level 1 by
# pointer, then in the match the hand is looked for on the screen (its cuff
# is the one teal of the match's picture), its card is clicked where the
# hand taps it, the pouch is pressed where the hand presses it and drawn to
# where the hand draws it, and let go; then the continue control. The level
# must be won (level 2 opened in the level file), the tutorial must have
# stored the pick and the pull, and no hand may show once both are done.
# Run under an X server (xvfb-run); the game's --trace-scenes says which
# scene is shown, and a screenshot of each step is kept in WORK.
#
# usage: first_player_check.sh GAME WORK
set -euo pipefail
game="$1"
work="$2"
check=first_player_check
source "$(dirname "$0")/window_game.sh"
start_game --dump "$work/dump.json"
find_window

# The hand's cuff, and where the fingertip stands from the cuff's middle:
# the drawing's tip is 32 canvas units left of the cuff's middle and 158
# above it, at two thirds here; the hand over the cards is turned 160
# degrees, fingertip down.
cuff="#17b8a6"
shot=0
# Sets tip to "X Y" of the fingertip, or "" when no hand shows; keeps the
# screenshot as WORK/hand_N.png.
find_hand() {  # up | down
  tip=""
  shot=$((shot + 1))
  local png="$work/hand_$shot.png"
  import -window "$window" "$png"
  local box
  box=$(convert "$png" -alpha off -fuzz 10% -fill black +opaque "$cuff" -format '%@' info: 2>/dev/null)
  case "$box" in 0x0*|"") return 0 ;; esac
  local w h x y
  IFS='x+' read -r w h x y <<<"$box"
  # A cuff seen whole (not half faded, not cut by the window's edge).
  [ "$w" -ge 40 ] || return 0
  if [ "$1" = up ]; then
    tip="$((x + w / 2 - 21)) $((y + h / 2 - 105))"
  else
    tip="$((x + w / 2 - 16)) $((y + h / 2 + 106))"
  fi
}

wait_scene Menu 20
sleep 3
import -window "$window" "$work/1_menu.png"
# Map 1, then level 1 (tests/scripts/menu_pointer_check.sh gives the places).
click 503 400
sleep 1
click 288 291
wait_scene Partida 10

# The hand comes once the camera's opening move is over.
for _ in $(seq 1 40); do
  find_hand down
  [ -n "$tip" ] && break
  sleep 0.2
done
[ -n "$tip" ] || fail "no hand showed the card"
cp "$work/hand_$shot.png" "$work/2_hand_on_the_card.png"
read -r cx cy <<<"$tip"
click "$cx" "$cy"
# The camera turns to the character in the slingshot; then the hand's pull.
sleep 2

# Follows one whole pull of the hand: the sightings from when it shows to
# when it goes. It holds still on the ring before it goes, and it pressed
# the pouch before it moved: the sighting farthest from the last is the
# pouch.
cycle=() sx="" ex="" between=0
for _ in $(seq 1 120); do
  find_hand up
  # A pull already under way when the looking began is not followed.
  if [ "$between" -eq 0 ]; then
    [ -z "$tip" ] && between=1
    continue
  fi
  if [ -n "$tip" ]; then
    cycle+=("$tip")
    [ "${#cycle[@]}" -eq 1 ] && cp "$work/hand_$shot.png" "$work/3_hand_on_the_pouch.png"
  elif [ "${#cycle[@]}" -ge 3 ]; then
    read -r ex ey <<<"${cycle[-1]}"
    best=-1
    for p in "${cycle[@]}"; do
      read -r px py <<<"$p"
      d=$(((px - ex) * (px - ex) + (py - ey) * (py - ey)))
      if [ "$d" -gt "$best" ]; then best=$d sx=$px sy=$py; fi
    done
    break
  else
    cycle=()
  fi
done
[ -n "$sx" ] || fail "no hand showed the pull"
echo "first_player_check: the hand pulls from $sx,$sy to $ex,$ey"

# The player's pull: pressed on the pouch, drawn along the hand's line in
# ten moves, held, let go.
xdotool mousemove "$((X + sx))" "$((Y + sy))"
sleep 0.1
xdotool mousedown 1
for i in $(seq 1 10); do
  xdotool mousemove "$((X + sx + (ex - sx) * i / 10))" "$((Y + sy + (ey - sy) * i / 10))"
  sleep 0.05
done
sleep 0.3
import -window "$window" "$work/4_aiming.png"
xdotool mouseup 1
sleep 0.8
import -window "$window" "$work/5_flight.png"
find_hand up
[ -z "$tip" ] || fail "a hand still shows after the pick and the pull"
# The continue control comes in when the last enemy falls: 170 canvas units
# left of the right edge and 125 above the foot. A click there before it
# comes lands on the level and does nothing; the win screen writes the
# level file.
for _ in $(seq 1 40); do
  click $((1280 - 113)) $((720 - 83))
  sleep 1
  [ -f "$work/data/Datos.json" ] && break
done
[ -f "$work/data/Datos.json" ] || fail "no win screen came"
import -window "$window" "$work/6_won.png"
sleep 3
import -window "$window" "$work/7_win_screen.png"
kill -TERM "$pid"
wait "$pid" || true
trap - EXIT

python3 - "$work/dump.json" <<'EOF' || fail "the dump says otherwise (see above)"
import json, sys
d = json.load(open(sys.argv[1]))
levels = d["files"]["levels"]
assert levels and levels["nivelesDesbloqueado"][1], "level 2 is not open: level 1 was not won"
assert levels["score"][0] > 0, "no score stored for level 1"
shown = d["files"]["settings"]
assert shown.get("TutorialCarta") == 1 and shown.get("TutorialHonda") == 1, "the tutorial stored %s" % shown
print("first_player_check: level 1 won with %d points by following the hand" % levels["score"][0])
EOF
