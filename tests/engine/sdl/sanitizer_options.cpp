// Mesa's OpenGL driver, which SDL loads and unloads, leaves allocations that
// the sanitizer build's leak checker reports from an unloaded module. The
// window tests turn leak checking off for that reason; every other test
// executable still checks our own code for leaks. The function is only read
// by the address sanitizer's runtime and is inert in other builds.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
