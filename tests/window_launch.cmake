# The game in a real X window (Xvfb), driven with real pointer events by
# xdotool: press the pouch, drag, release (tests/scripts/window_launch_check.cmake).
find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
find_program(IMPORT import)
if(TARGET tirachinas AND XVFB_RUN AND XDOTOOL AND IMPORT)
  add_test(NAME game_window_launch_under_xvfb
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x800x24"
                   env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
                   ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:tirachinas>
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/window_launch_work
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/window_launch_check.cmake)
  # Alone, so that the X server and the software renderer get the machine.
  set_tests_properties(game_window_launch_under_xvfb PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
endif()
