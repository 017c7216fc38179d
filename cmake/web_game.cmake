# The web build's programs (included last by the top-level CMakeLists, once
# every target exists):
#   - the game, tirachinas, linked for the browser into page/ with the page
#     around it (web/page: the page, its script, the manifest, the service
#     worker, the icons) and the content preloaded at /content;
#   (every other program, the runner, the save tool and the tests, runs under
#   node: tirachinas_node_program in cmake/web.cmake);
#   - the browser tests (web/tests), run by CTest beside the others.

# The game: WebGL 2, the data folder on the browser's storage (IDBFS), the
# content package, and what the page's script (web/page/shell.js) reads.
set(page ${CMAKE_BINARY_DIR}/page)
set(TIRACHINAS_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set_target_properties(tirachinas PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page})
# EM_ASM's JavaScript names its arguments $0, $1.
target_compile_options(tirachinas PRIVATE -Wno-dollar-in-identifier-extension)
target_link_options(tirachinas PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lidbfs.js -sFORCE_FILESYSTEM=1
  -sEXPORTED_FUNCTIONS=_main,_tirachinas_dump,_tirachinas_pick_point,_tirachinas_press_point,_tirachinas_world_point
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,addRunDependency,removeRunDependency
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/cmake/web/sdl_helpers.js"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=tirachinas_sdl_helpers
  # The content the game reads, without the stored solutions and the demo's
  # files (tools and tests read those).
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/content/solutions"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/content/demo"
  "SHELL:--exclude-file *.md"
  # The interface's font (engine/sdl/ui_ttf_glyphs.h), from Debian's
  # fonts-dejavu-core, at the path the game opens it by.
  "SHELL:--preload-file ${TIRACHINAS_WEB_FONT}@${TIRACHINAS_WEB_FONT}")
# A content file changed is a new package.
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET tirachinas APPEND PROPERTY LINK_DEPENDS ${content_files}
  ${CMAKE_SOURCE_DIR}/cmake/web/sdl_helpers.js)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB page_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
add_custom_command(OUTPUT ${page}/sw.js ${page}/icon-192.png ${page}/icon-512.png ${page}/icon.svg
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/tools/make_icons.py ${CMAKE_SOURCE_DIR}/content ${page}
          192 512
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/tools/stamp_page.py ${CMAKE_SOURCE_DIR}/web/page ${page}
          tirachinas.js tirachinas.wasm tirachinas.data icon.svg icon-192.png icon-512.png
  DEPENDS tirachinas ${page_sources} ${CMAKE_SOURCE_DIR}/web/tools/make_icons.py
          ${CMAKE_SOURCE_DIR}/web/tools/stamp_page.py
          ${CMAKE_SOURCE_DIR}/content/art/personajes/personaje_00_reposo.svg
  COMMENT "The web page")
add_custom_target(web_page ALL DEPENDS ${page}/sw.js)

# The browser tests (web/tests/*.test.mjs, node's test runner): one CTest
# test a file. They need web/node_modules (npm ci in web/, which
# scripts/web.sh test runs) and, for the menu's picture, the desktop build
# named by TIRACHINAS_DESKTOP_BUILD in the environment.
find_program(TIRACHINAS_NODE node REQUIRED)
file(GLOB browser_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/tests/*.test.mjs)
foreach(file ${browser_tests})
  get_filename_component(name ${file} NAME_WE)
  add_test(NAME Browser.${name} COMMAND ${TIRACHINAS_NODE} --test ${file})
  set_tests_properties(Browser.${name} PROPERTIES ENVIRONMENT "TIRACHINAS_WEB_PAGE=${page}" PROCESSORS 2 TIMEOUT 900)
endforeach()
