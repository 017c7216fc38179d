# tirachinas-soak run as a program: its help names every option, a bad
# option is refused with exit 2 and one line, and --replay runs an events
# file with every check. -DSOAK=<the executable> -DWORK=<a scratch folder>
# -DSHOTS=<tests/data/match/shots>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

set(PROGRAM ${SOAK})
include(${CMAKE_CURRENT_LIST_DIR}/program_helpers.cmake)

run(0 --help)
foreach(word --minutes --seed --content --data-dir --out --replay --level --seconds)
  expect_in("${out}" "${word}")
endforeach()

run(2 --minutes 0)
expect_in("${err}" "tirachinas-soak: --minutes: expected a number above 0 and at most 10080, got \"0\"")
run(2 --seed -4)
expect_in("${err}" "tirachinas-soak: --seed: expected a whole number from 0 to 2147483647, got \"-4\"")
run(2 --replay ${WORK}/missing.txt)
expect_in("${err}" "--replay: expected a readable file")

# The first throw of level 1's kill script runs on the game's level 1 too;
# whatever it hits there, every check holds. (Its second pick would find no
# card once the first throw wins: the deck closes at the last death.)
file(STRINGS ${SHOTS}/level_001.txt shots REGEX "^3")
string(JOIN "\n" first ${shots})
file(WRITE ${WORK}/first_throw.txt "${first}\n")
run(0 --replay ${WORK}/first_throw.txt --level 1 --data-dir ${WORK}/data)
expect_in("${out}" "level 1: ")
expect_in("${out}" "every check held")
run(2 --replay ${SHOTS}/level_001.txt --level 999 --data-dir ${WORK}/data)
expect_in("${err}" "--level: expected a level of the content")
