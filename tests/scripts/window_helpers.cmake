# Helpers of the window checks that drive the game in a real X window:
# start_game (${GAME} in a width x height window on ${WORK}/data with the
# events of ${WORK}/events.txt and the final dump ${WORK}/final.json; its
# process id in `pid`), end_game (SIGTERM, which SDL turns into a window
# close, then the final dump in `doc` once the game has gone), fail (kills
# the game and shows its output, ${WORK}/game.log), xdo (xdotool, its output
# in `out`), wait_for_json (a dump file the game writes, its text in
# `doc`), press_pouch (the mouse pressed on the pouch where a dump puts it
# on screen; the window and the press in `window`, `x0`, `y0`) and pull
# (the held mouse moved a number of times by a step).
function(fail what)
  if(DEFINED pid)
    execute_process(COMMAND kill -9 ${pid} ERROR_QUIET)
  endif()
  file(READ ${WORK}/game.log log)
  message(FATAL_ERROR "${what}\ngame output:\n${log}")
endfunction()

function(xdo)
  execute_process(COMMAND xdotool ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    fail("xdotool ${ARGN}: ${rc} ${err}")
  endif()
  string(STRIP "${out}" out)
  set(out "${out}" PARENT_SCOPE)
endfunction()

# Waits up to `seconds` for a file that parses as JSON; sets `doc`.
function(wait_for_json path seconds)
  math(EXPR tries "${seconds} * 10")
  foreach(i RANGE ${tries})
    if(EXISTS ${path})
      file(READ ${path} text)
      string(JSON t ERROR_VARIABLE bad GET "${text}" time)
      if(NOT bad)
        set(doc "${text}" PARENT_SCOPE)
        return()
      endif()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
  endforeach()
  fail("${path} did not appear within ${seconds} s")
endfunction()

# Any arguments go on the game's command line after these.
function(start_game)
  string(JOIN " " more ${ARGN})
  execute_process(
    COMMAND bash -c "'${GAME}' --level 1 --data-dir '${WORK}/data' --width ${width} --height ${height} \
--events '${WORK}/events.txt' --dump '${WORK}/final.json' ${more} >'${WORK}/game.log' 2>&1 & echo $!"
    OUTPUT_VARIABLE game OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(pid ${game} PARENT_SCOPE)
endfunction()

function(end_game)
  execute_process(COMMAND kill -TERM ${pid})
  wait_for_json(${WORK}/final.json 60)
  foreach(i RANGE 100)
    execute_process(COMMAND kill -0 ${pid} RESULT_VARIABLE alive ERROR_QUIET)
    if(NOT alive EQUAL 0)
      break()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
  endforeach()
  set(doc "${doc}" PARENT_SCOPE)
endfunction()

# The press is read where the pointer stands at the end of a frame, and a
# frame of the software renderer takes a while: the first move waits so
# that it does not land in the frame of the press.
function(press_pouch dump)
  string(JSON px GET "${dump}" honda screen x)
  string(JSON py GET "${dump}" honda screen y)
  # Window pixels: x from the left, y from the top (the game's y is up).
  string(REGEX REPLACE "\\..*" "" x "${px}")
  string(REGEX REPLACE "\\..*" "" y "${py}")
  math(EXPR y "${height} - ${y}")
  xdo(search --sync --onlyvisible --pid ${pid})
  string(REGEX MATCH "[0-9]+" w "${out}")
  xdo(mousemove --window ${w} ${x} ${y})
  xdo(mousedown 1)
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.5)
  set(window ${w} PARENT_SCOPE)
  set(x0 ${x} PARENT_SCOPE)
  set(y0 ${y} PARENT_SCOPE)
endfunction()

function(pull steps dx dy)
  foreach(step RANGE 1 ${steps})
    math(EXPR x "${x0} + ${dx} * ${step}")
    math(EXPR y "${y0} + ${dy} * ${step}")
    xdo(mousemove --window ${window} ${x} ${y})
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.05)
  endforeach()
endfunction()
