// For the asan build's check of its leak suppressions: opens and closes the
// window, OpenGL and audio as the game does, so that the system libraries'
// own allocations are there to be suppressed, then, given "leak", loses an
// allocation of its own, which the leak checker must still report.
//
//   leak_on_purpose DATA_DIR [leak]
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/sdl/windowed_runtime.h"

namespace {

// Not inlined, so that the report names it.
[[gnu::noinline]] void LeakOnPurpose() {
  char* lost = new char[4096];
  std::memset(lost, 1, 4096);
  std::printf("lost %p\n", static_cast<void*>(lost));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: leak_on_purpose DATA_DIR [leak]\n");
    return 2;
  }
  engine::WindowedOptions options;
  options.window.width = 320;
  options.window.height = 200;
  options.fixedFrameTime = 1.f / 60.f;
  options.dataDir = argv[1];
  std::string error;
  engine::WindowedRuntime wr = engine::MakeWindowedRuntime(options, error);
  if (!wr.runtime) {
    std::fprintf(stderr, "leak_on_purpose: %s\n", error.c_str());
    return 1;
  }
  for (int i = 0; i < 3; ++i) wr.runtime->RunFrame();
  wr.runtime.reset();
  if (argc > 2 && std::string(argv[2]) == "leak") LeakOnPurpose();
  return 0;
}
