# The whole game driven by real pointer events in a real X window
# (tests/scripts/menu_pointer_check.sh): Xvfb with Mesa's GLX, xdotool for
# the clicks and keys, imagemagick's import for the screenshots it keeps in
# the build tree.
find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
find_program(IMPORT import)
if(TARGET tirachinas AND XVFB_RUN AND XDOTOOL AND IMPORT)
  add_test(NAME menu_by_pointer_under_xvfb
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x800x24"
                   ${CMAKE_CURRENT_SOURCE_DIR}/scripts/menu_pointer_check.sh $<TARGET_FILE:tirachinas>
                   ${CMAKE_CURRENT_BINARY_DIR}/menu_pointer_work)
  # Alone, so that the X server starts in time and no other window takes
  # the pointer.
  set_tests_properties(menu_by_pointer_under_xvfb PROPERTIES RUN_SERIAL TRUE TIMEOUT 120 LABELS "window;slow")
endif()
