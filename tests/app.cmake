# The executables' command lines run end to end (tests/app): the tests start
# the real programs, found beside tirachinas-sim in the build.
tirachinas_test_folder(app WINDOW "CommandLineTest.GamePlaysEventsAndStopsAtOneThatCannotRun")
if(TARGET test_app)
  add_dependencies(test_app tirachinas tirachinas-sim tirachinas-save tirachinas-drop)
  target_compile_definitions(test_app PRIVATE TIRACHINAS_APP_DIR="$<TARGET_FILE_DIR:tirachinas-sim>")
endif()
