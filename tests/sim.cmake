# tirachinas-sim run as a program (tests/scripts/sim_check.cmake).
if(TARGET tirachinas-sim)
  add_test(NAME sim_tool
    COMMAND ${CMAKE_COMMAND}
      -DSIM=$<TARGET_FILE:tirachinas-sim>
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/sim_tool_work
      -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/sim_check.cmake)
endif()
