# Runs tirachinas-save (TOOL) in the folder WORK and checks its outputs and
# exit codes. Run with: cmake -DTOOL=... -DWORK=... -P save_tool_check.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Runs the tool with ARGS (and stdin from INPUT if given); sets out, err, rc.
function(run)
  cmake_parse_arguments(R "" "INPUT" "ARGS" ${ARGN})
  set(extra "")
  if(R_INPUT)
    file(WRITE ${WORK}/stdin.txt "${R_INPUT}")
    set(extra INPUT_FILE ${WORK}/stdin.txt)
  endif()
  execute_process(COMMAND ${TOOL} ${R_ARGS} ${extra}
    OUTPUT_VARIABLE o ERROR_VARIABLE e RESULT_VARIABLE r)
  set(out "${o}" PARENT_SCOPE)
  set(err "${e}" PARENT_SCOPE)
  set(rc "${r}" PARENT_SCOPE)
endfunction()

function(expect what actual wanted)
  if(NOT "${actual}" STREQUAL "${wanted}")
    message(FATAL_ERROR "${what}: got [${actual}], wanted [${wanted}]\nstderr: ${err}")
  endif()
endfunction()

function(expect_match what actual pattern)
  if(NOT "${actual}" MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: [${actual}] does not match [${pattern}]")
  endif()
endfunction()

# Exactly one line on stderr.
function(expect_one_line what text)
  string(REGEX MATCHALL "\n" breaks "${text}")
  list(LENGTH breaks n)
  expect("${what}: stderr lines" "${n}" "1")
endfunction()

set(progress "{\"coins\":120,\"diamantes\":3,\"nivelHonda\":2,\"nivel\":4,\"expActual\":37.5,\"expSiguienteNivel\":500.0,\"nivelPersonaje\":[2,1,1,1,1,1,1,1,1,1,1,1,1,1,3],\"cantidadCartas\":[5,0,0,0,0,0,0,0,0,0,0,0,0,0,1]}")

# write then read through --data-dir gives the same JSON back.
run(ARGS --data-dir ${WORK} write INPUT "${progress}")
expect("write" "${rc}" "0")
run(ARGS --data-dir ${WORK} read)
expect("read rc" "${rc}" "0")
expect("read output" "${out}" "${progress}\n")

# An explicit PATH names the same file.
run(ARGS read ${WORK}/12122222.json)
expect("read PATH" "${out}" "${progress}\n")

# Bad input is refused with one line and the file is left as it was.
run(ARGS --data-dir ${WORK} write INPUT "{\"coins\":1}")
expect("write incomplete rc" "${rc}" "1")
expect_one_line("write incomplete" "${err}")
expect_match("write incomplete message" "${err}" "is missing")
string(REPLACE "\"nivel\":4" "\"nivel\":16" outOfRange "${progress}")
run(ARGS --data-dir ${WORK} write INPUT "${outOfRange}")
expect("write out of range rc" "${rc}" "1")
expect_match("write out of range message" "${err}" "nivel 16 is outside 1..15")
run(ARGS --data-dir ${WORK} read)
expect("file unchanged after refusals" "${out}" "${progress}\n")

# A missing file and a damaged one: exit 1, one line naming the file.
run(ARGS read ${WORK}/absent.json)
expect("read missing rc" "${rc}" "1")
expect_one_line("read missing" "${err}")
expect_match("read missing message" "${err}" "absent.json: file not found")
# CMake strings cannot hold the file's zero bytes, so the cut is made by head.
execute_process(COMMAND head -c 100 ${WORK}/12122222.json OUTPUT_FILE ${WORK}/cut.json)
file(SIZE ${WORK}/cut.json cutSize)
expect("truncated copy size" "${cutSize}" "100")
run(ARGS read ${WORK}/cut.json)
expect("read damaged rc" "${rc}" "1")
expect_one_line("read damaged" "${err}")
expect_match("read damaged message" "${err}" "cut.json: offset [0-9]+: ")

# The level file: loose JSON in, one canonical line out.
set(levels "{\"nivelesDesbloqueado\":[false,true],\"score\":[40000,0],\"caramelo\":[{\"caramelo\":[true]},{\"caramelo\":[]}]}")
run(ARGS --data-dir ${WORK} write-levels INPUT " { \"score\" : [40000, 0],\n \"caramelo\": [{\"caramelo\":[true]},{\"caramelo\":[]}], \"nivelesDesbloqueado\": [false, true] }")
expect("write-levels rc" "${rc}" "0")
file(READ ${WORK}/Datos.json written)
expect("level file content" "${written}" "${levels}")
run(ARGS --data-dir ${WORK} read-levels)
expect("read-levels" "${out}" "${levels}\n")
run(ARGS --data-dir ${WORK} write-levels INPUT "{\"nivelesDesbloqueado\":[true],\"score\":[],\"caramelo\":[]}")
expect("write-levels short rc" "${rc}" "1")
expect_match("write-levels short message" "${err}" "score has 0 entries for 1 levels")

# write-levels checks the file by the game's rules against the content's
# levels (those of the source tree's content): a file for one level more is
# refused and the file on disk kept; shorter candy lists are what a content
# update makes.
file(GLOB contentLevels ${CMAKE_CURRENT_LIST_DIR}/../../content/levels/level_*.json)
list(LENGTH contentLevels contentCount)
math(EXPR overCount "${contentCount} + 1")
set(unlocked "")
set(scores "")
set(candyLists "")
foreach(i RANGE 1 ${overCount})
  if(i GREATER 1)
    string(APPEND unlocked ",")
    string(APPEND scores ",")
    string(APPEND candyLists ",")
  endif()
  string(APPEND unlocked "true")
  string(APPEND scores "${i}")
  string(APPEND candyLists "{\"caramelo\":[]}")
endforeach()
set(tooMany "{\"nivelesDesbloqueado\":[${unlocked}],\"score\":[${scores}],\"caramelo\":[${candyLists}]}")
run(ARGS --data-dir ${WORK} write-levels INPUT "${tooMany}")
expect("write-levels too many levels rc" "${rc}" "1")
expect_one_line("write-levels too many levels" "${err}")
expect_match("write-levels too many levels message" "${err}" "written for ${overCount} levels, the catalogue has ${contentCount}")
file(READ ${WORK}/Datos.json written)
expect("level file kept after the refusal" "${written}" "${levels}")
file(MAKE_DIRECTORY ${WORK}/no-content)
run(ARGS --data-dir ${WORK} --content ${WORK}/no-content write-levels INPUT "${levels}")
expect("write-levels without content rc" "${rc}" "1")
expect_one_line("write-levels without content" "${err}")
run(ARGS --data-dir ${WORK} --content ${WORK}/missing-content write-levels INPUT "${levels}")
expect("write-levels with a missing content folder rc" "${rc}" "2")
expect_one_line("write-levels with a missing content folder" "${err}")
set(noCandies "{\"nivelesDesbloqueado\":[false,true,true],\"score\":[1,2,3],\"caramelo\":[{\"caramelo\":[]},{\"caramelo\":[]},{\"caramelo\":[]}]}")
run(ARGS --data-dir ${WORK} write-levels INPUT "${noCandies}")
expect("write-levels short candy lists rc" "${rc}" "0")

# A data folder that cannot be made: the message gives the real cause.
file(WRITE ${WORK}/plain "a file where a folder should be")
run(ARGS write ${WORK}/plain/data/12122222.json INPUT "${progress}")
expect("write into a folder under a file rc" "${rc}" "1")
expect_one_line("write into a folder under a file" "${err}")
expect_match("write into a folder under a file cause" "${err}" "plain is not a folder")
# The same folder given as --data-dir is refused as an argument.
run(ARGS --data-dir ${WORK}/plain/data write INPUT "${progress}")
expect("data folder under a file rc" "${rc}" "2")
expect_one_line("data folder under a file" "${err}")

# Arguments.
run(ARGS frobnicate)
expect("bad argument rc" "${rc}" "2")
expect_match("bad argument message" "${err}" "^tirachinas-save: unknown command \"frobnicate\"")
run(ARGS)
expect("no command rc" "${rc}" "2")
run(ARGS --help)
expect("help rc" "${rc}" "0")
foreach(word read write read-levels write-levels --data-dir)
  expect_match("help mentions ${word}" "${out}" "${word}")
endforeach()
message(STATUS "tirachinas-save checks passed")
