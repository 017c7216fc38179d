# tirachinas-soak as a program: its help, a refusal and a replay
# (tests/scripts/soak_check.cmake), and the soak itself for one minute of
# random matches on the game's content with a fixed seed, the run CI makes.
if(TARGET tirachinas-soak)
  add_test(NAME soak_tool
    COMMAND ${CMAKE_COMMAND}
      -DSOAK=$<TARGET_FILE:tirachinas-soak>
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/soak_tool_work
      -DSHOTS=${CMAKE_CURRENT_SOURCE_DIR}/data/match/shots
      -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/soak_check.cmake)
  add_test(NAME soak_one_minute
    COMMAND tirachinas-soak --minutes 1 --seed 1 --out ${CMAKE_CURRENT_BINARY_DIR}/soak_failure)
  set_tests_properties(soak_one_minute PROPERTIES TIMEOUT 300 LABELS slow)
endif()
