# The README shows the rules of the house exactly as tirachinas-layers
# --rules prints them, so that the tables and the check cannot part.
# -DTOOL=<tirachinas-layers> -DREADME=<README.md>
execute_process(COMMAND ${TOOL} --rules RESULT_VARIABLE rc OUTPUT_VARIABLE rules)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tirachinas-layers --rules: exit ${rc}")
endif()
file(READ ${README} readme)
string(FIND "${readme}" "${rules}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${README} does not hold the rules as tirachinas-layers --rules prints them; "
    "paste its output into the section \"The rules of the house\":\n${rules}")
endif()
