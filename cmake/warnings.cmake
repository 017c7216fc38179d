# Warnings on and fatal for the project's own targets only; dependencies'
# headers come in as system headers and are not judged.
function(tirachinas_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers)
endfunction()
