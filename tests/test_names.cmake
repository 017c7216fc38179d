# The test executables' case names checked for readability
# (tests/scripts/test_names_check.cmake).
get_directory_property(test_targets BUILDSYSTEM_TARGETS)
list(FILTER test_targets INCLUDE REGEX "^test_")
set(test_files "")
foreach(t ${test_targets})
  list(APPEND test_files $<TARGET_FILE:${t}>)
endforeach()
add_test(NAME readable_test_names
  COMMAND ${CMAKE_COMMAND} "-DTESTS=${test_files}" -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/test_names_check.cmake)
