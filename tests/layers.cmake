# The rules of the house (tools/layers): every include of the tree keeps
# them, and the README's tables are the rules the check holds.
if(TARGET tirachinas-layers)
  add_test(NAME include_rules COMMAND tirachinas-layers --root ${CMAKE_SOURCE_DIR})
  add_test(NAME include_rules_in_readme
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:tirachinas-layers> -DREADME=${CMAKE_SOURCE_DIR}/README.md
      -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/rules_in_readme_check.cmake)
endif()
