# One stored solution (content/solutions/level_NNN.events) replayed through
# tirachinas-sim: the level must end won, no enemy left, with exactly the
# score the solution's "# expect won score=N seconds=T" line records.
# A solution that carries a "# progress {...}" line is replayed with that
# progress, written first by tirachinas-save.
# -DSIM=<tirachinas-sim> -DSAVE=<tirachinas-save> -DFILE=<the solution> -DLEVEL=<its level> -DWORK=<a scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(STRINGS ${FILE} expect REGEX "^# expect won score=[0-9]+ seconds=[0-9.]+$")
if(NOT expect)
  message(FATAL_ERROR "${FILE}: no \"# expect won score=N seconds=T\" line")
endif()
string(REGEX REPLACE "^# expect won score=([0-9]+) seconds=([0-9.]+)$" "\\1;\\2" expect "${expect}")
list(GET expect 0 score)
list(GET expect 1 seconds)

file(STRINGS ${FILE} progress REGEX "^# progress ")
if(progress)
  string(REGEX REPLACE "^# progress " "" progress "${progress}")
  file(WRITE ${WORK}/progress.json "${progress}")
  execute_process(COMMAND ${SAVE} --data-dir ${WORK}/data write INPUT_FILE ${WORK}/progress.json
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "level ${LEVEL}: the solution's progress cannot be written: ${err}")
  endif()
endif()

execute_process(
  COMMAND ${SIM} --level ${LEVEL} --seconds ${seconds} --events ${FILE} --data-dir ${WORK}/data
          --dump ${WORK}/dump.json
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "level ${LEVEL}: tirachinas-sim exit ${rc}\n${out}\n${err}")
endif()
file(READ ${WORK}/dump.json dump)
string(JSON got_score GET "${dump}" score)
string(JSON got_enemies GET "${dump}" enemies)
if(NOT got_enemies EQUAL 0)
  message(FATAL_ERROR "level ${LEVEL}: no longer won: ${got_enemies} enemies left after ${seconds} s (${FILE})")
endif()
if(NOT got_score EQUAL score)
  message(FATAL_ERROR "level ${LEVEL}: won with score ${got_score}, the solution expects ${score} (${FILE})")
endif()
