# The windowed tests draw the engine demo through the real OpenGL renderer;
# they open their window on SDL's offscreen driver (Mesa, no X server) unless
# SDL_VIDEODRIVER says otherwise.
if(TARGET test_engine_sdl)
  target_sources(test_engine_sdl PRIVATE ${CMAKE_SOURCE_DIR}/src/app/demo_scene.cpp)
  # The match, menu and shop screenshots build the game's own scenes.
  target_link_libraries(test_engine_sdl PRIVATE tirachinas_game)
  # The quit-signal test starts the game itself.
  if(TARGET tirachinas)
    add_dependencies(test_engine_sdl tirachinas)
  endif()
endif()

# The same demo frame checks in a real X window: Xvfb with Mesa's GLX, as a
# desktop without a GPU would run the game. -noreset: an X server resets when
# its last client leaves and refuses connections meanwhile, which the next
# test's window, opened right after the last one closed, would run into.
find_program(XVFB_RUN xvfb-run)
if(TARGET test_engine_sdl AND XVFB_RUN)
  add_test(NAME demo_frame_under_xvfb
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24 -noreset"
                   env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
                   $<TARGET_FILE:test_engine_sdl> --gtest_filter=DemoFrameTest.*)
  # Alone, so that the X server starts in time on a busy machine.
  set_tests_properties(demo_frame_under_xvfb PROPERTIES RUN_SERIAL TRUE LABELS window)
endif()
