# Helpers of the window checks that drive the game in a real X window:
# start_game (${GAME} in a width x height window on ${WORK}/data with the
# events of ${WORK}/events.txt and the final dump ${WORK}/final.json; its
# process id in `pid`), end_game (SIGTERM, which SDL turns into a window
# close, then the final dump in `doc` once the game has gone), fail (kills
# the game and shows its output, ${WORK}/game.log), xdo (xdotool, its output
# in `out`) and wait_for_json (a dump file the game writes, its text in
# `doc`).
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

function(start_game)
  execute_process(
    COMMAND bash -c "'${GAME}' --level 1 --data-dir '${WORK}/data' --width ${width} --height ${height} \
--events '${WORK}/events.txt' --dump '${WORK}/final.json' >'${WORK}/game.log' 2>&1 & echo $!"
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
