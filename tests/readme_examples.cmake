# The README's examples run and compared with what it shows
# (tests/scripts/readme_examples.py says how an example is marked and
# shortened with "...").
find_program(PYTHON3 python3)
if(PYTHON3 AND TARGET tirachinas-sim)
  add_test(NAME readme_examples
           COMMAND ${PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/readme_examples.py ${CMAKE_SOURCE_DIR}/README.md
                   ${CMAKE_BINARY_DIR})
endif()
