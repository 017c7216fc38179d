# Fails naming the levels of content/levels that have no stored solution.
# -DMISSING=<their names, comma-separated>
if(MISSING)
  string(REPLACE "," ", " MISSING "${MISSING}")
  message(FATAL_ERROR "no stored solution in content/solutions for: ${MISSING} (tirachinas-solve --level N writes one)")
endif()
