# The match's pause in a real X window, worked with real pointer events:
# xdotool clicks the pause control, resume, the pause control again and the
# pause panel's restart, each where the game's last dump puts it on screen.
# The events file only writes dumps, 3 s of the match clock apart, which the
# clicks come between; each is checked, and the final one once the game is
# asked to quit.
# Run under xvfb-run. -DGAME=<tirachinas> -DWORK=<a scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(width 1280)
set(height 720)

include(${CMAKE_CURRENT_LIST_DIR}/window_helpers.cmake)

# Clicks the control `name` at the centre the dump in `doc` gives it.
function(click name)
  string(JSON pressable GET "${doc}" outcome controls ${name} pressable)
  if(NOT pressable)
    fail("${name} cannot be pressed: ${doc}")
  endif()
  string(JSON sx GET "${doc}" outcome controls ${name} screen x)
  string(JSON sy GET "${doc}" outcome controls ${name} screen y)
  # Window pixels: x from the left, y from the top (the game's y is up).
  string(REGEX REPLACE "\\..*" "" x "${sx}")
  string(REGEX REPLACE "\\..*" "" y "${sy}")
  math(EXPR y "${height} - ${y}")
  xdo(mousemove --window ${window} ${x} ${y})
  xdo(click 1)
endfunction()

# Fails unless the dump's outcome `path...` reads `expected`.
function(expect expected)
  string(JSON value GET "${doc}" outcome ${ARGN})
  if(NOT "${value}" STREQUAL "${expected}")
    fail("${ARGN}: ${value}, expected ${expected}, in ${doc}")
  endif()
endfunction()

file(WRITE ${WORK}/events.txt "3 dump ${WORK}/ready.json\n6 dump ${WORK}/paused.json\n9 dump ${WORK}/resumed.json\n"
                              "12 dump ${WORK}/paused_again.json\n15 dump ${WORK}/restarted.json\n")
start_game()

wait_for_json(${WORK}/ready.json 120)
xdo(search --sync --onlyvisible --pid ${pid})
string(REGEX MATCH "[0-9]+" window "${out}")
click(Pause)

wait_for_json(${WORK}/paused.json 60)
expect(0.0 timeScale)
expect(OFF juegoEstado)
expect(ON panels Pause shown)
expect(OFF controls Pause shown)
execute_process(COMMAND import -window root ${WORK}/paused.png)
click(Resume)

wait_for_json(${WORK}/resumed.json 60)
expect(1.0 timeScale)
expect(ON juegoEstado)
expect(OFF panels Pause shown)
expect(ON panels Hud shown)
click(Pause)

wait_for_json(${WORK}/paused_again.json 60)
expect(ON panels Pause shown)
click(PauseRestart)

# The restart resumed first, parked the continue control again and slid the
# HUD in anew.
wait_for_json(${WORK}/restarted.json 60)
expect(1.0 timeScale)
expect(ON juegoEstado)
expect(OFF panels Pause shown)
expect(OFF controls Continue shown)
expect(180.0 controls Continue x)
expect(125.0 controls Continue y)
expect(ON controls Pause pressable)
expect(116.5 panels Hud x)

end_game()
string(JSON n LENGTH "${doc}" sounds)
set(count 0)
math(EXPR last "${n} - 1")
foreach(i RANGE ${last})
  string(JSON list GET "${doc}" sounds ${i} list)
  string(JSON number GET "${doc}" sounds ${i} number)
  if(list STREQUAL "AudiosUI" AND number EQUAL 1)
    math(EXPR count "${count} + 1")
  endif()
endforeach()
string(JSON sounds GET "${doc}" sounds)
# Pause, resume, pause, and the restart's own sound with its resume.
if(NOT count EQUAL 5)
  fail("UI sound 1 played ${count} times, expected 5: ${sounds}")
endif()
message(STATUS "paused, resumed, restarted from the pause panel; the pause is in ${WORK}/paused.png")
