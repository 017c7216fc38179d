// SDL's own JavaScript (built from its source, not emscripten's port of it)
// calls two of emscripten's helpers that only that port would pull in; this
// library names them so that the link keeps them.
mergeInto(LibraryManager.library, {
  tirachinas_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  tirachinas_sdl_helpers: function() {},
});
