# The game in a real X window, worked with real pointer events: the events
# file picks a character (a tap of the scripted finger on its card, through
# the window's input) and writes a dump once the view has settled; then
# xdotool presses the pouch where that
# dump puts it on screen, drags it back, holds it while the screen is taken
# (the aim: dots and stretched bands), and lets go. The game is then asked
# to quit (SIGTERM, which SDL turns into a window close) and its final dump
# must show the character thrown and flying, and its card spent.
# Run under xvfb-run. -DGAME=<tirachinas> -DWORK=<a scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(width 1280)
set(height 720)

include(${CMAKE_CURRENT_LIST_DIR}/window_helpers.cmake)

file(WRITE ${WORK}/events.txt "3 pick 0\n5 dump ${WORK}/ready.json\n")
start_game()

wait_for_json(${WORK}/ready.json 120)
string(JSON seated GET "${doc}" roster 0 kinematic)
if(NOT seated)
  fail("the picked character is not in the pouch: ${doc}")
endif()
press_pouch("${doc}")
# Back and a little down, well past the full pull, in small moves.
pull(12 -15 5)
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.5)
execute_process(COMMAND import -window root ${WORK}/aim.png RESULT_VARIABLE shot)
if(NOT shot EQUAL 0 OR NOT EXISTS ${WORK}/aim.png)
  fail("no screenshot of the aim")
endif()
xdo(mouseup 1)

execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 3)
end_game()

string(JSON counter GET "${doc}" contadorPersonajes)
string(JSON kinematic GET "${doc}" roster 0 kinematic)
string(JSON bx GET "${doc}" roster 0 x)
string(JSON ax GET "${doc}" honda anchor x)
string(JSON sounds GET "${doc}" sounds)
string(FIND "${sounds}" "efecto_01_lanzamiento" armed)
string(JSON left GET "${doc}" cartas cantidadCartasPersonajes 0)
if(NOT counter EQUAL 1 OR kinematic OR armed EQUAL -1 OR bx LESS ax OR NOT left EQUAL 3)
  fail("no throw: contadorPersonajes ${counter}, kinematic ${kinematic}, x ${bx} (anchor ${ax}), "
       "cards of type 0 left ${left}, sounds ${sounds}")
endif()
message(STATUS "thrown: x ${bx} from the anchor at ${ax}; the aim is in ${WORK}/aim.png")
