#include "engine/sdl/sdl_window.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/em_asm.h>
#include <emscripten/html5.h>
#endif

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/sdl/x11_window_loss.h"

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
// The page's density in device pixels to the inch. A desktop's browser makes
// its CSS pixel 1/96 inch; a phone's or a tablet's, whose pointer is a
// finger, about 1/160 (what their systems take as a screen's point), so a
// finger's 9 mm there counts as 57 CSS pixels, not 34. The device pixel ratio
// changes with the page's zoom and with the screen the window is on.
float PageDpi() {
  const double perInch = EM_ASM_DOUBLE(
      { return typeof matchMedia == 'function' && matchMedia('(pointer: coarse)').matches ? 160 : 96; });
  return static_cast<float>(perInch * emscripten_get_device_pixel_ratio());
}
}  // namespace
#endif

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  EndWindowLossWatch();
  if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    error = std::string("SDL: cannot start video: ") + SDL_GetError();
    return false;
  }
  // SDL tries the display servers first and, when none answers, settles on
  // a driver that draws nowhere. Only a run that names one (the tests, a
  // screenshot on a server) wants that.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const bool drawsNowhere = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (drawsNowhere && !(asked && *asked)) {
    noDisplay_ = true;
    error =
        "no display found: neither an X server (DISPLAY) nor a Wayland compositor (WAYLAND_DISPLAY) could be reached; "
        "SDL_VIDEODRIVER=offscreen runs the game without one";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // The context attributes must be set before the window exists.
  // In a browser: OpenGL ES 3.0, which is WebGL 2.
#ifdef __EMSCRIPTEN__
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    error = std::string("SDL: cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
#ifdef __EMSCRIPTEN__
    error = std::string("GL: cannot make a WebGL 2 context: ") + SDL_GetError();
#else
    error = std::string("GL: cannot make an OpenGL 3.3 core context: ") + SDL_GetError();
#endif
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  WatchForWindowLoss(window_);
  fullScreen_ = options.fullScreen;
  RefreshSize();
#ifdef __EMSCRIPTEN__
  // The page sizes the canvas (the viewport, in CSS pixels); SDL draws it at
  // the display's pixel density, and RefreshSize reads the page's.
  SetVSync(1);
  return true;
#endif
  // On a high-density display the window's points are several device pixels
  // each; ask for a size in device pixels by shrinking the window in points.
  int pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &pw, &ph);
  if (!fullScreen_ && pw > 0 && width_ > pw) {
    float ratio = static_cast<float>(width_) / static_cast<float>(pw);
    SDL_SetWindowSize(window_, static_cast<int>(std::lround(options.width / ratio)),
                      static_cast<int>(std::lround(options.height / ratio)));
    RefreshSize();
  }
  float ddpi = 0;
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) dpi_ = ddpi;
  SetVSync(1);
  return true;
}

void SdlWindow::RefreshSize() {
  if (!window_) return;
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  if (width_ <= 0 || height_ <= 0) SDL_GetWindowSize(window_, &width_, &height_);
#ifdef __EMSCRIPTEN__
  dpi_ = PageDpi();
#endif
}

void SdlWindow::SetSize(int width, int height) {
  if (!window_) return;
  int pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &pw, &ph);
  float ratio = pw > 0 ? static_cast<float>(width_) / static_cast<float>(pw) : 1.f;
  // A drawable width of 0 would otherwise lead to a division by zero below.
  if (ratio <= 0) ratio = 1;
  SDL_SetWindowSize(window_, static_cast<int>(std::lround(width / ratio)),
                    static_cast<int>(std::lround(height / ratio)));
  RefreshSize();
}

void SdlWindow::SetFullScreen(bool fullScreen) {
  if (!window_ || fullScreen == fullScreen_) return;
  // The flag changes only when SDL accepts the switch, so a refused one can be asked for again.
  if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    fullScreen_ = fullScreen;
  else
    std::fprintf(stderr, "SDL: cannot switch full screen: %s\n", SDL_GetError());
  RefreshSize();
}

// The swap interval is the count itself (2: one frame every second
// refresh); a driver that refuses an interval above 1 gets 1, which is the
// nearest it can do.
void SdlWindow::SetVSync(int count) {
  const int interval = count > 0 ? count : 0;
  // vsync_ holds the interval asked for, not the one obtained, so a refused 2 is not retried each
  // frame. It starts at -2, which no interval equals, so the first call always reaches SDL.
  if (interval == vsync_) return;
  vsync_ = interval;
  if (SDL_GL_SetSwapInterval(interval) != 0 && interval > 1) SDL_GL_SetSwapInterval(1);
}

double SdlWindow::RefreshPeriod() const {
  SDL_DisplayMode mode{};
  if (window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return 1.0 / mode.refresh_rate;
  return 1.0 / 60;
}

void SdlWindow::Swap() {
  if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace engine
