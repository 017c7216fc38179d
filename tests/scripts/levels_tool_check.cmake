# tirachinas-levels build, into a scratch folder: the files must be
# byte for byte those of content/levels; a book with a broken level must be
# refused (exit 1, one line naming the file, the line and the level) with
# nothing written; the level select's star requirements are the book's.
# -DTOOL=<tirachinas-levels> -DSOURCE=<the source tree> -DWORK=<a scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${TOOL} build --out ${WORK}/levels --no-rest-check
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tirachinas-levels build: exit ${rc}\n${out}\n${err}")
endif()
file(GLOB built RELATIVE ${WORK}/levels ${WORK}/levels/*.json)
file(GLOB committed RELATIVE ${SOURCE}/content/levels ${SOURCE}/content/levels/*.json)
list(SORT built)
list(SORT committed)
if(NOT built STREQUAL committed)
  message(FATAL_ERROR "the book builds the levels ${built}\nbut content/levels holds ${committed}")
endif()
foreach(name ${built})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/levels/${name} ${SOURCE}/content/levels/${name}
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "content/levels/${name} is not what the book (tools/levels/levels.txt) builds (run tirachinas-levels build)")
  endif()
endforeach()

# The maps' star requirements of the menu's level select must be the book's
# (a map line's stars=, in the book or the files it includes), when the
# content has that file.
if(EXISTS ${SOURCE}/content/level_select.json)
  file(STRINGS ${SOURCE}/tools/levels/levels.txt maps REGEX "^(map [0-9]+|include) ")
  set(lines "")
  foreach(line ${maps})
    if(line MATCHES "^include ([^ #]+)")
      file(STRINGS ${SOURCE}/tools/levels/${CMAKE_MATCH_1} included REGEX "^map [0-9]+ ")
      list(APPEND lines ${included})
    else()
      list(APPEND lines "${line}")
    endif()
  endforeach()
  set(maps ${lines})
  file(READ ${SOURCE}/content/level_select.json select)
  set(index 0)
  foreach(line ${maps})
    string(REGEX REPLACE "^map ([0-9]+) .*" "\\1" map "${line}")
    set(stars 0)
    if(line MATCHES " stars=([0-9]+)")
      set(stars ${CMAKE_MATCH_1})
    endif()
    string(JSON held ERROR_VARIABLE missing GET "${select}" botonesMenuNiveles ${index} requisitoStarts)
    if(missing OR NOT held EQUAL stars)
      message(FATAL_ERROR "content/level_select.json: map ${map} asks for ${held} stars, the book for ${stars} "
                          "(run tirachinas-levels build)")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
endif()

file(WRITE ${WORK}/broken.txt "map 1 profile=terreno_pasto\nlevel 1\n  tower x=20 in=s\n  pyramid x=21 rows=1\n  candy x=10 h=5\n")
execute_process(COMMAND ${TOOL} build --book ${WORK}/broken.txt --out ${WORK}/refused
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "a broken book: exit ${rc}, expected 1\n${out}\n${err}")
endif()
string(FIND "${err}" "broken.txt:4: level 1: pyramid: x:" at)
if(at EQUAL -1)
  message(FATAL_ERROR "a broken book: the message does not name the line and the level:\n${err}")
endif()
if(EXISTS ${WORK}/refused)
  message(FATAL_ERROR "a refused book wrote ${WORK}/refused")
endif()
