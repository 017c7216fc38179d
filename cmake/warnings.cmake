# Warnings on for the project's own targets only; dependencies' headers come
# in as system headers and are not judged. Warnings are fatal only where we
# ask for it (the presets and CI turn TIRACHINAS_WERROR on): a packager's or a
# newer compiler's first build must not fail on a warning we have not seen.
option(TIRACHINAS_WERROR "Treat compiler warnings as errors" OFF)

function(tirachinas_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(TIRACHINAS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
