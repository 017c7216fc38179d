# Every stored solution (content/solutions, a new player's deck; and
# content/solutions/abilities, with the other types' cards) replayed through
# tirachinas-sim, one test per level so that ctest runs them in parallel: a
# change to the physics, the rules or the content that loses a level or
# changes its score fails here (tests/scripts/solution_check.cmake).
# Solution.EveryLevel fails when a level has no solution for a new player.
if(TARGET tirachinas-sim AND TARGET tirachinas-save)
  foreach(kind Solution SolutionWithAbilities)
    set(folder ${CMAKE_SOURCE_DIR}/content/solutions)
    if(kind STREQUAL "SolutionWithAbilities")
      set(folder ${folder}/abilities)
    endif()
    file(GLOB solutions CONFIGURE_DEPENDS ${folder}/level_*.events)
    foreach(file ${solutions})
      get_filename_component(name ${file} NAME_WE)
      string(REGEX REPLACE "^level_0*" "" level ${name})
      add_test(NAME ${kind}.${name}
        COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:tirachinas-sim> -DSAVE=$<TARGET_FILE:tirachinas-save>
          -DFILE=${file} -DLEVEL=${level} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/solutions/${kind}/${name}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/solution_check.cmake)
      set_tests_properties(${kind}.${name} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
    endforeach()
  endforeach()
  file(GLOB levels CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/levels/level_*.json)
  set(missing "")
  foreach(file ${levels})
    get_filename_component(name ${file} NAME_WE)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/content/solutions/${name}.events)
      list(APPEND missing ${name})
    endif()
  endforeach()
  string(REPLACE ";" "," missing "${missing}")
  add_test(NAME Solution.EveryLevel
    COMMAND ${CMAKE_COMMAND} "-DMISSING=${missing}"
      -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/every_level_solved.cmake)
endif()
