// With the address sanitizer, no library is ever unloaded.
//
// LeakSanitizer looks for pointers only in the memory of the libraries still
// loaded when the process exits. SDL closes Mesa's OpenGL driver, the GLX and
// EGL loaders and libdbus as it shuts down, and whatever they kept in their
// own globals then reads as leaked, "allocated from <unknown module>", which
// no suppression by library name can match. Kept loaded, they are scanned
// like the rest; the few allocations those libraries truly never free are
// named in lsan.supp beside this file, and a leak of ours is still reported.
//
// An executable's own symbols come first for every library of the process,
// so this dlclose takes the place of the C library's. CMake compiles the file
// into each executable that links tirachinas_engine_sdl; it is empty in a
// build without the sanitizer.
#if defined(__SANITIZE_ADDRESS__)
#define TIRACHINAS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIRACHINAS_ASAN 1
#endif
#endif

#ifdef TIRACHINAS_ASAN
extern "C" int dlclose(void*) { return 0; }
#endif
