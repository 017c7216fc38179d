# Helpers of the scripts that run one of our programs and read what it
# printed. The script sets PROGRAM to the executable before it includes this.

# Runs PROGRAM with the arguments given, fails unless it exits with
# `expected_rc`, and leaves its output in `out` and `err`.
function(run expected_rc)
  execute_process(COMMAND ${PROGRAM} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc)
    get_filename_component(name ${PROGRAM} NAME)
    message(FATAL_ERROR "${name} ${ARGN}: exit ${rc}, expected ${expected_rc}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_in text what)
  string(FIND "${text}" "${what}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${what}\" in:\n${text}")
  endif()
endfunction()
