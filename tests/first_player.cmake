# A first-time player who follows the tutorial's hand and wins level 1, in a
# real X window from no files (tests/scripts/first_player_check.sh): Xvfb
# with Mesa's GLX, xdotool for the pointer, imagemagick to find the hand on
# the screen and keep the screenshots in the build tree.
find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
find_program(IMPORT import)
find_program(CONVERT convert)
find_program(PYTHON3 python3)
if(TARGET tirachinas AND XVFB_RUN AND XDOTOOL AND IMPORT AND CONVERT AND PYTHON3)
  add_test(NAME first_player_follows_the_hand_under_xvfb
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x800x24"
                   ${CMAKE_CURRENT_SOURCE_DIR}/scripts/first_player_check.sh $<TARGET_FILE:tirachinas>
                   ${CMAKE_CURRENT_BINARY_DIR}/first_player_work)
  # Alone, so that the X server starts in time and no other window takes
  # the pointer.
  set_tests_properties(first_player_follows_the_hand_under_xvfb PROPERTIES RUN_SERIAL TRUE TIMEOUT 180
                       LABELS "window;slow")
endif()
