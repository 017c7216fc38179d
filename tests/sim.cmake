# The match tests (tests/game/match) run tirachinas-sim's own code, the
# tirachinas_sim library; the match screenshot test (tests/engine/sdl) builds
# the game's match scene.
if(TARGET test_game AND TARGET tirachinas_sim)
  target_link_libraries(test_game PRIVATE tirachinas_sim)
endif()
if(TARGET test_engine_sdl)
  target_link_libraries(test_engine_sdl PRIVATE tirachinas_game)
endif()
# tirachinas-sim run as a program (tests/scripts/sim_check.cmake).
if(TARGET tirachinas-sim)
  add_test(NAME sim_tool
    COMMAND ${CMAKE_COMMAND}
      -DSIM=$<TARGET_FILE:tirachinas-sim>
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/sim_tool_work
      -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/sim_check.cmake)
endif()
