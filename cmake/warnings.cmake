# Warnings on for the project's own targets only; dependencies' headers come
# in as system headers and are not judged. Warnings are fatal only where we
# ask for it (the presets and CI turn TIRACHINAS_WERROR on): a packager's or a
# newer compiler's first build must not fail on a warning we have not seen.
option(TIRACHINAS_WERROR "Treat compiler warnings as errors" OFF)

function(tirachinas_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  # GCC 12 at -O2 and above reports -Wrestrict inside std::string's own
  # operator+ for ordinary code such as `":" + std::to_string(n)` (GCC bug
  # 105329, fixed in 13); which call it picks depends on inlining, so it
  # cannot be avoided line by line. Off for that compiler only.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(TIRACHINAS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
