# The game in a real X window (Xvfb), driven with real pointer events by
# xdotool, one check a script of tests/scripts: the launch (press the pouch,
# drag, release: window_launch_check.cmake) and the pause (pause, resume,
# restart from the pause panel: window_pause_check.cmake).
find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
find_program(IMPORT import)
function(tirachinas_window_check name script)
  if(TARGET tirachinas AND XVFB_RUN AND XDOTOOL AND IMPORT)
    add_test(NAME ${name}
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x800x24"
                     env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
                     ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:tirachinas>
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}_work
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/${script})
    # Alone, so that the X server and the software renderer get the machine.
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE TIMEOUT 300 LABELS "window;slow")
  endif()
endfunction()
tirachinas_window_check(game_window_launch_under_xvfb window_launch_check.cmake)
tirachinas_window_check(game_window_pause_under_xvfb window_pause_check.cmake)
# A window destroyed by another X client ends the game as any close does
# (tests/scripts/window_close_check.sh).
if(TARGET tirachinas AND XVFB_RUN AND XDOTOOL)
  add_test(NAME game_window_destroyed_under_xvfb
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x800x24"
                   ${CMAKE_CURRENT_SOURCE_DIR}/scripts/window_close_check.sh $<TARGET_FILE:tirachinas>
                   ${CMAKE_CURRENT_BINARY_DIR}/window_destroyed_work)
  set_tests_properties(game_window_destroyed_under_xvfb PROPERTIES RUN_SERIAL TRUE TIMEOUT 300 LABELS "window")
endif()
