# The asan build's leak checking (cmake/sanitizers): the game, and a program
# that leaks on purpose, run under the suppressions the asan test preset
# loads, with no display (SDL's offscreen driver) and under Xvfb (X11, where
# D-Bus is opened too). Only in a build with the address sanitizer.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address" AND TARGET tirachinas AND TARGET tirachinas_engine_sdl)
  add_executable(leak_on_purpose sanitizer/leak_on_purpose.cpp)
  target_link_libraries(leak_on_purpose PRIVATE tirachinas_engine_sdl)
  tirachinas_warnings(leak_on_purpose)
  find_program(XVFB_RUN xvfb-run)
  set(ways offscreen)
  if(XVFB_RUN)
    list(APPEND ways x11)
  endif()
  foreach(way ${ways})
    add_test(NAME asan_leak_check_${way}
      COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:tirachinas> -DLEAKER=$<TARGET_FILE:leak_on_purpose>
        -DSUPPRESSIONS=${CMAKE_SOURCE_DIR}/cmake/sanitizers/lsan.supp -DWAY=${way} -DXVFB_RUN=${XVFB_RUN}
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/asan_leak_check_${way}
        -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/leak_check.cmake)
    set_tests_properties(asan_leak_check_${way} PROPERTIES LABELS window)
  endforeach()
  if(XVFB_RUN)
    set_tests_properties(asan_leak_check_x11 PROPERTIES RUN_SERIAL TRUE)
  endif()
endif()
