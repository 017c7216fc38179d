# A match played in a real X window (Xvfb) with real pointer events, recorded
# with --record and replayed by tirachinas-sim to the same dump
# (tests/scripts/record_replay_check.cmake).
find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
if(TARGET tirachinas AND TARGET tirachinas-sim AND XVFB_RUN AND XDOTOOL)
  add_test(NAME game_record_replay_under_xvfb
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1920x1080x24"
                   env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
                   ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:tirachinas> -DSIM=$<TARGET_FILE:tirachinas-sim>
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/record_replay_work
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/record_replay_check.cmake)
  # Alone, so that the X server and the software renderer get the machine.
  set_tests_properties(game_record_replay_under_xvfb PROPERTIES RUN_SERIAL TRUE TIMEOUT 300 LABELS "window;slow")
endif()
