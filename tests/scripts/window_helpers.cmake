# Helpers of the scripts that drive the game in an X window (include them):
#   fail(what)                 kills the game (pid) and stops with its output
#                              (WORK/game.log)
#   xdo(args...)               runs xdotool; sets `out` to what it printed
#   wait_for_json(path secs)   waits for a file that parses as JSON; sets `doc`
#   press_pouch(doc)           presses the mouse on the pouch where the dump
#                              `doc` puts it on screen; sets `window`, `x0`,
#                              `y0` (window pixels, y from the top)
#   pull(steps dx dy)          moves the held mouse `steps` times by (dx, dy)
#   wait_for_exit()            waits up to 10 s for the game (pid) to end
# They read the caller's WORK, pid and height.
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

function(press_pouch doc)
  string(JSON px GET "${doc}" honda screen x)
  string(JSON py GET "${doc}" honda screen y)
  # Window pixels: x from the left, y from the top (the game's y is up).
  string(REGEX REPLACE "\\..*" "" x "${px}")
  string(REGEX REPLACE "\\..*" "" y "${py}")
  math(EXPR y "${height} - ${y}")
  xdo(search --sync --onlyvisible --pid ${pid})
  string(REGEX MATCH "[0-9]+" w "${out}")
  xdo(mousemove --window ${w} ${x} ${y})
  xdo(mousedown 1)
  # The press is read where the pointer stands at the end of a frame, and a
  # frame of the software renderer takes a while: the first move waits so
  # that it does not land in the frame of the press.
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

function(wait_for_exit)
  foreach(i RANGE 100)
    execute_process(COMMAND kill -0 ${pid} RESULT_VARIABLE alive ERROR_QUIET)
    if(NOT alive EQUAL 0)
      break()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
  endforeach()
endfunction()
