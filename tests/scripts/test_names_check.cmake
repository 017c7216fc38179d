# Every parameterised case of every test executable has a readable name: not
# gtest's bare index ("Falls/2") and no parameter printed as raw bytes
# ("16-byte object <22-03 ...>"), which CTest would also put in its test
# names. Run with: cmake -DTESTS="<executable>;..." -P test_names_check.cmake
set(bad "")
foreach(exe ${TESTS})
  execute_process(COMMAND ${exe} --gtest_list_tests RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${exe} --gtest_list_tests: exit ${rc}\n${err}")
  endif()
  string(REPLACE "\n" ";" lines "${out}")
  foreach(line ${lines})
    if(line MATCHES "-byte object <" OR line MATCHES "/[0-9]+ +# GetParam")
      get_filename_component(name ${exe} NAME)
      string(APPEND bad "\n  ${name}: ${line}")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "parameterised cases without a readable name (give the suite a PrintTo and a name generator, "
                      "see tests/case_name.h):${bad}")
endif()
