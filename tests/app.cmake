# The executables' command lines run end to end (tests/app): the tests start
# the real programs, found beside tirachinas-sim in the build, and the tools
# in theirs.
tirachinas_test_folder(app WINDOW
  "CommandLineTest.GamePlaysEventsAndStopsAtOneThatCannotRun:CommandLineTest.WithNoDisplayTheGameSaysSoAndExitsTwo")
if(TARGET test_app)
  add_dependencies(test_app tirachinas tirachinas-sim tirachinas-save tirachinas-drop)
  foreach(tool tirachinas-solve tirachinas-levels tirachinas-sounds)
    if(TARGET ${tool})
      add_dependencies(test_app ${tool})
    endif()
  endforeach()
  target_compile_definitions(test_app PRIVATE TIRACHINAS_APP_DIR="$<TARGET_FILE_DIR:tirachinas-sim>"
                                              TIRACHINAS_SOURCE_CONTENT="${CMAKE_SOURCE_DIR}/content")
endif()
