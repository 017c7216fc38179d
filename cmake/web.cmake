# The web build: `emcmake cmake -DCMAKE_FIND_ROOT_PATH=DIR` with DIR the folder
# scripts/web-libs.sh prints (scripts/web.sh does all of it). The libraries
# come from that folder, built for WebAssembly from Debian's source packages;
# the desktop-only ones (ALSA, desktop OpenGL, the benchmark library) are not
# looked for. The game itself is cmake/web_game.cmake; the runner and the
# tests are built to run under node.
find_package(box2d 2.4 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(freetype REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
# The static libraries under the names of the desktop's shared ones.
foreach(lib SDL2_image SDL2_mixer SDL2_ttf)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()
# WebGL comes with emscripten's own library; there is no ALSA to hush. No
# threads on the web (any static file server can host the game): nothing
# starts a std::thread there (engine/audio/clip_prefetch.h,
# engine/ads/desktop_ads_driver.h), so the Threads target is empty.
add_library(OpenGL::GL INTERFACE IMPORTED)
add_library(ALSA::ALSA INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)

# The desktop C library's single-precision sine, cosine, tangent and arc
# tangent (cmake/web/glibc-math/README): linked ahead of emscripten's own C
# library, whose functions of those names give other last bits, so that the
# physics plays the same on both builds.
find_library(TIRACHINAS_GLIBC_MATHF tirachinas_glibc_mathf REQUIRED)
link_libraries(${TIRACHINAS_GLIBC_MATHF})

# What the web's C++ library (libc++ 13) lacks of C++20, for every source.
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web/compat)
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/web/compat/web_compat.h")
# Exceptions work only with both the compiler's and the linker's switch.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
# emcc's JavaScript passes need Debian's node modules (acorn) when the node
# on PATH is not Debian's own.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=/usr/share/nodejs")

# The programs that run under node (the runner, the save tool, the tests)
# see the machine's own files, as their desktop builds do, and load their
# code at once; their JavaScript starts with "#!/usr/bin/env node" and is
# executable, so that scripts and tests start them as they start the
# desktop's programs.
function(tirachinas_node_program target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DFILE=$<TARGET_FILE:${target}> -P ${CMAKE_SOURCE_DIR}/cmake/web/node_program.cmake)
endfunction()

# The tests that cannot run as WebAssembly under node, left out of the web
# build's CTest (they run in the desktop build), by what they need:
#   - another process (fork returns -1 there):
#       FilesTest.ConcurrentWritersNeverShowAPartOfAFileAndNoneFails
#       FilesTest.AKilledWritersTemporaryFileIsRemovedAtTheNextStart
#       DatosTest.AProgressFileOfAnotherUserIsKeptAsideNotWrittenOver
#       DatosTest.AFolderThatCannotBeOpenedIsOneWarning
#   - the machine's own kinds of file, named pipes, devices and sparse files
#     of gigabytes, which node's file system bridge does not tell apart
#     (and a browser's storage cannot hold):
#       FilesTest.AReadRefusesWhatIsNotASmallEnoughFileWithoutWaiting
#       FilesTest.SetAsideKeepsWhateverStandsThereUnderAFreshName
#       DatosTest.AFileThatCannotBeReadIsMovedAsideBeforeAnySave (also reads
#       standard error)
#       SettingsTest.AFolderOrAPipeInItsPlaceIsSetAside (also reads standard
#       error)
#     and, within ContentLoader.RefusesHostileFilesWithOneLine, its pipe and
#     its sparse file (left out by the test itself under emscripten)
#   - what the code printed on standard error (gtest's CaptureStderr
#     captures nothing there):
#       RoutineScheduling.ExceptionStopsOnlyItsRoutineWithOneLine
#       SettingsTest.DamagedFileIsSetAsideAndNeverOverwritten
#       DatosTest.LevelFileFromALongerCatalogueIsIgnoredAndKeptAside
#       DatosTest.AnUnwritableDataFolderIsSaidOnceAndTheProgressStaysInMemory
#       DatosTest.DamagedFilesAreRefusedWholeKeptAsideAndNeverOverwritten
#       DatosTest.AFileThatCanBeNeitherReadNorMovedIsNeverWrittenOver
#       SettingsTest.AFileThatCannotBeMovedAsideIsLeftAlone
#       SaveNoticeTest.AFailedSaveIsToldOnceAndItsRecoveryToo
#   - threads, which the web build has not:
#       MainThreadQueue.WorkFromAnotherThreadRunsOnTheMainThreadInTheNextInputPhase
#       MainThreadQueue.KeepsEachThreadsOrderAndLeavesWorkPostedByWorkForTheNextDrain
#       MainThreadQueue.IsSafeWhenTheRuntimeGoes
#       RewardedVideo.ALoadReportMadeOnAWorkerThreadIsHandledOnTheMainThread
# tests/CMakeLists.txt hands them to gtest_discover_tests as a negative filter.
set(TIRACHINAS_NODE_SKIPPED_TESTS
  FilesTest.ConcurrentWritersNeverShowAPartOfAFileAndNoneFails
  FilesTest.AKilledWritersTemporaryFileIsRemovedAtTheNextStart
  DatosTest.AProgressFileOfAnotherUserIsKeptAsideNotWrittenOver
  DatosTest.AFolderThatCannotBeOpenedIsOneWarning
  FilesTest.AReadRefusesWhatIsNotASmallEnoughFileWithoutWaiting
  FilesTest.SetAsideKeepsWhateverStandsThereUnderAFreshName
  DatosTest.AFileThatCannotBeReadIsMovedAsideBeforeAnySave
  SettingsTest.AFolderOrAPipeInItsPlaceIsSetAside
  DatosTest.AFileThatCanBeNeitherReadNorMovedIsNeverWrittenOver
  SettingsTest.AFileThatCannotBeMovedAsideIsLeftAlone
  SaveNoticeTest.AFailedSaveIsToldOnceAndItsRecoveryToo
  RoutineScheduling.ExceptionStopsOnlyItsRoutineWithOneLine
  SettingsTest.DamagedFileIsSetAsideAndNeverOverwritten
  DatosTest.LevelFileFromALongerCatalogueIsIgnoredAndKeptAside
  DatosTest.AnUnwritableDataFolderIsSaidOnceAndTheProgressStaysInMemory
  DatosTest.DamagedFilesAreRefusedWholeKeptAsideAndNeverOverwritten
  MainThreadQueue.WorkFromAnotherThreadRunsOnTheMainThreadInTheNextInputPhase
  MainThreadQueue.KeepsEachThreadsOrderAndLeavesWorkPostedByWorkForTheNextDrain
  MainThreadQueue.IsSafeWhenTheRuntimeGoes
  RewardedVideo.ALoadReportMadeOnAWorkerThreadIsHandledOnTheMainThread)
