# The asan build's leak checker with its suppressions (SUPPRESSIONS): the
# game ends with exit 0, no leak reported; the program that leaks on purpose
# (LEAKER) is clean without its leak, and with it the report holds exactly
# that one allocation, named. WAY is offscreen (no display; the audio device
# as the machine has it) or x11 (under XVFB_RUN). WORK is a scratch folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)

if(WAY STREQUAL "x11")
  set(prefix ${XVFB_RUN} -a -s "-screen 0 1280x800x24" env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy)
else()
  set(prefix ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen --unset=SDL_AUDIODRIVER)
endif()
set(ENV{LSAN_OPTIONS} "suppressions=${SUPPRESSIONS}")

function(run expect_clean)
  execute_process(COMMAND ${prefix} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect_clean AND (NOT rc EQUAL 0 OR err MATCHES "LeakSanitizer"))
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}: exit ${rc}, expected 0 and no leak report\n${err}")
  endif()
  set(rc ${rc} PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run(TRUE ${GAME} --frames 30 --data-dir ${WORK}/data)
run(TRUE ${LEAKER} ${WORK}/data)
run(FALSE ${LEAKER} ${WORK}/data leak)
if(rc EQUAL 0)
  message(FATAL_ERROR "the leak on purpose was not reported (exit 0)\n${err}")
endif()
foreach(needed "in LeakOnPurpose" "SUMMARY: AddressSanitizer: 4096 byte(s) leaked in 1 allocation(s).")
  string(FIND "${err}" "${needed}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${needed}\" in the leak report:\n${err}")
  endif()
endforeach()
