# The game in a real 1920 x 1080 X window with --record: the events file picks
# a character (the scripted finger on its card) and dumps the match at 4 s
# and at 14 s; xdotool presses the pouch where the first dump puts it, pulls
# it back in small moves, lets go, and turns the wheel. The recording is then
# replayed by tirachinas-sim for 14 s: its dump must equal the window's dump
# at 14 s, field for field (the thrown character, the blocks, the score, the
# camera, the sounds).
# Run under xvfb-run. -DGAME=<tirachinas> -DSIM=<tirachinas-sim> -DWORK=<a scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/replay-data)
set(width 1920)
set(height 1080)
set(level 2)

include(${CMAKE_CURRENT_LIST_DIR}/window_helpers.cmake)

file(WRITE ${WORK}/events.txt "2.6 pick 0\n4 dump ${WORK}/ready.json\n14 dump ${WORK}/window.json\n")
start_game(--level ${level} --record '${WORK}/recorded.events')

wait_for_json(${WORK}/ready.json 150)
press_pouch("${doc}")
pull(10 -14 4)
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.5)
xdo(mouseup 1)
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
# Two notches of the wheel away from the player (button 4): the zoom in.
xdo(click --repeat 2 4)

wait_for_json(${WORK}/window.json 200)
set(windowDoc "${doc}")
end_game()

file(STRINGS ${WORK}/recorded.events moves REGEX "^[0-9.]+ mouse-move ")
file(STRINGS ${WORK}/recorded.events picks REGEX "^[0-9.]+ pick 0$")
file(STRINGS ${WORK}/recorded.events ups REGEX "^[0-9.]+ mouse-up ")
file(STRINGS ${WORK}/recorded.events wheels REGEX "^[0-9.]+ wheel ")
list(LENGTH moves moveCount)
if(NOT picks OR NOT ups OR NOT wheels OR moveCount LESS 3)
  file(READ ${WORK}/recorded.events recorded)
  fail("the recording misses the pick, the drag's moves, the release or the wheel:\n${recorded}")
endif()

execute_process(
  COMMAND ${SIM} --level ${level} --seconds 14 --events ${WORK}/recorded.events --data-dir ${WORK}/replay-data
          --dump ${WORK}/replay.json
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("the replay: tirachinas-sim exit ${rc}\n${out}\n${err}")
endif()
file(READ ${WORK}/replay.json replayDoc)
string(JSON thrown GET "${windowDoc}" contadorPersonajes)
if(NOT thrown EQUAL 1)
  fail("the window run threw no character: ${windowDoc}")
endif()
string(JSON same EQUAL "${windowDoc}" "${replayDoc}")
if(NOT same)
  fail("the replay's dump differs from the window's:\nwindow ${windowDoc}\nreplay ${replayDoc}")
endif()
message(STATUS "the recording replays to the window's dump (${WORK}/recorded.events)")
