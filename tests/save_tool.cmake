# tirachinas-save run end to end in a fresh folder (tests/scripts/save_tool_check.cmake).
if(TARGET tirachinas-save)
  add_test(NAME save_tool
    COMMAND ${CMAKE_COMMAND}
      -DTOOL=$<TARGET_FILE:tirachinas-save>
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/save_tool_work
      -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/save_tool_check.cmake)
endif()
