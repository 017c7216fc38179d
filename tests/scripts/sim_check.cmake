# tirachinas-sim run as a program: its help, its refusals (exit 2 with the
# file and line named) and two real runs whose dumps are compared.
# -DSIM=<the executable> -DWORK=<a scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)

set(PROGRAM ${SIM})
include(${CMAKE_CURRENT_LIST_DIR}/program_helpers.cmake)

run(0 --help)
foreach(word --level --data-dir --content --seconds --events --dump restart next-level instantiated
             "drag DX DY [STEPS]" release tap "pick T" "press NAME" "wheel D" "pinch D0 D1" "dump PATH"
             cartas camara roster sounds ledger)
  expect_in("${out}" "${word}")
endforeach()

file(WRITE ${WORK}/bad.txt "# one good line, one bad\n1 restart\n2 jump\n")
run(2 --data-dir ${WORK}/data --events ${WORK}/bad.txt)
expect_in("${err}" "${WORK}/bad.txt:3: unknown verb \"jump\"")
run(2 --data-dir ${WORK}/data --events ${WORK}/missing.txt)
expect_in("${err}" "--events: expected a readable file, got \"${WORK}/missing.txt\" (no such file)")
file(WRITE ${WORK}/baddrag.txt "3 pick 0\n3.1 drag -3\n")
run(2 --data-dir ${WORK}/data --events ${WORK}/baddrag.txt)
expect_in("${err}" "baddrag.txt:2: drag needs its arguments: drag DX DY [STEPS]")
file(WRITE ${WORK}/baddump.txt "1 dump ${WORK}/no/such/folder/d.json\n")
run(1 --data-dir ${WORK}/data --seconds 2 --events ${WORK}/baddump.txt --dump ${WORK}/after_bad.json)
expect_in("${err}" "${WORK}/no/such/folder/d.json: the dump cannot be written")
if(NOT EXISTS ${WORK}/after_bad.json)
  message(FATAL_ERROR "the end dump was not written after a dump verb failed")
endif()
# A tap that cannot land stops the run at its frame: the card bar is still
# out of view at 0.5 s. No dump is written.
file(WRITE ${WORK}/early.txt "0.5 pick 0\n")
run(2 --data-dir ${WORK}/data --events ${WORK}/early.txt --dump ${WORK}/early.json)
expect_in("${err}" "early.txt:1: pick 0: the card of type 0 is outside the screen")
if(EXISTS ${WORK}/early.json)
  message(FATAL_ERROR "a run stopped by an event wrote its dump")
endif()
file(WRITE ${WORK}/late.txt "9 restart\n")
run(2 --data-dir ${WORK}/data --events ${WORK}/late.txt --seconds 3)
expect_in("${err}" "late.txt:1: 9 is after the end of the run")
run(2 --data-dir ${WORK}/data --level 999)
expect_in("${err}" "--level: expected a level of the content, from 1 to ")
run(2 --data-dir ${WORK}/data --seconds -1)
expect_in("${err}" "--seconds")
run(2 --data-dir ${WORK}/data --no-such-option)

# A plain run and one with a restart at 1 s: the restart creates no scene
# object, and by 3 s its rebuild (physics back at 2.9 s) is done.
run(0 --data-dir ${WORK}/data --seconds 3 --dump ${WORK}/plain.json)
file(WRITE ${WORK}/restart.txt "1 restart\n")
run(0 --data-dir ${WORK}/data --seconds 3 --events ${WORK}/restart.txt --dump ${WORK}/restart.json)
file(READ ${WORK}/plain.json plain)
file(READ ${WORK}/restart.json restarted)
foreach(doc plain restarted)
  string(JSON time GET "${${doc}}" time)
  string(JSON nivel GET "${${doc}}" nivel)
  string(JSON physics GET "${${doc}}" physics)
  string(JSON blocks LENGTH "${${doc}}" pools listaBloques)
  string(JSON first GET "${${doc}}" pools listaBloques 0 active)
  string(JSON pieces LENGTH "${${doc}}" terrain)
  if(NOT time EQUAL 3 OR NOT nivel EQUAL 1 OR NOT physics STREQUAL "fixed" OR blocks EQUAL 0
     OR NOT first OR pieces EQUAL 0)
    message(FATAL_ERROR "${doc} dump: time ${time}, nivel ${nivel}, physics ${physics}, ${blocks} blocks "
                        "(first active: ${first}), ${pieces} terrain pieces")
  endif()
  string(JSON made_${doc} GET "${${doc}}" instantiated)
endforeach()
if(NOT made_plain EQUAL made_restarted)
  message(FATAL_ERROR "the restart created scene objects: ${made_plain} without it, ${made_restarted} with it")
endif()

# A throw through the scripted pointer: picked, pulled, released; the dump
# written by the dump verb mid-aim and the one at the end tell the story.
file(WRITE ${WORK}/throw.txt "3 pick 0\n3.1 drag -3 -1\n3.4 dump ${WORK}/aim.json\n3.5 release\n")
run(0 --data-dir ${WORK}/data --seconds 4.5 --events ${WORK}/throw.txt --dump ${WORK}/throw.json)
file(READ ${WORK}/aim.json aim)
file(READ ${WORK}/throw.json thrown)
string(JSON pickable GET "${aim}" honda isPickable)
string(JSON seated GET "${aim}" roster 0 kinematic)
string(JSON counter GET "${thrown}" contadorPersonajes)
string(JSON flying GET "${thrown}" roster 0 kinematic)
string(JSON sounds LENGTH "${thrown}" sounds)
if(NOT pickable OR NOT seated OR NOT counter EQUAL 1 OR flying OR sounds LESS 3)
  message(FATAL_ERROR "throw: pickable ${pickable}, seated ${seated} while aiming; counter ${counter}, "
                      "kinematic ${flying}, ${sounds} sounds after it")
endif()
