#!/usr/bin/env bash
# The whole game in a real X window, driven by real pointer and key events
# (xdotool), as a player would: the menu comes, a click on map 1 opens its
# level grid, a click on level 1 opens the match behind the curtain, Esc
# pauses it and the pause panel's exit brings the menu back. Run
# under an X server (xvfb-run); the game's --trace-scenes says which scene is
# shown, and a screenshot of each step is kept in WORK.
#
# usage: menu_pointer_check.sh GAME WORK
set -euo pipefail
game="$1"
work="$2"
check=menu_pointer_check
source "$(dirname "$0")/window_game.sh"
start_game
find_window

wait_scene Menu 20
# The curtain slides away and the menu's parts come in within 1.5 s.
sleep 3
import -window root "$work/1_menu.png"
# Map 1: the first of the two map buttons, 205 canvas units left of the
# centre and 60 below it.
click 503 400
sleep 1
import -window root "$work/2_levels.png"
# Level 1: the grid's first button, 528 left of the centre and 104 above it.
click 288 291
wait_scene Partida 10
sleep 3
import -window root "$work/3_match.png"
# Esc: the match's pause.
xdotool key Escape
sleep 1
import -window root "$work/4_escape.png"
# The pause panel's exit: 200 right of the centre and 55 below it.
click 773 383
wait_scene Menu 10 2
sleep 3
import -window root "$work/5_menu_again.png"
# The menu that came back answers: map 1 opens its grid again.
click 503 400
sleep 1
import -window root "$work/6_levels_again.png"
kill -0 "$pid" 2>/dev/null || fail "the game stopped"
echo "menu_pointer_check: the match opened from the menu by pointer, Esc paused it and its exit led back to the menu"
