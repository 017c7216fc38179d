# The level tool as a program (tests/scripts/levels_tool_check.cmake): the
# committed levels are exactly what the book builds, a broken book is
# refused with nothing written, and every committed level stands still
# with no shot.
if(TARGET tirachinas-levels)
  add_test(NAME LevelTool.RegeneratesTheSameBytes
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:tirachinas-levels> -DSOURCE=${CMAKE_SOURCE_DIR}
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/levels_tool_work -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/levels_tool_check.cmake)
  add_test(NAME LevelTool.LevelsStandStill
    COMMAND $<TARGET_FILE:tirachinas-levels> check --jobs 4)
  set_tests_properties(LevelTool.RegeneratesTheSameBytes LevelTool.LevelsStandStill
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()
