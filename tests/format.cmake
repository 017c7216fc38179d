# The C++ files in the format of .clang-format (scripts/check-format.sh names
# every file that differs). Registered where clang-format is installed.
find_program(CLANG_FORMAT NAMES clang-format-14 clang-format)
if(CLANG_FORMAT)
  add_test(NAME code_format COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-format.sh ${CLANG_FORMAT})
endif()
