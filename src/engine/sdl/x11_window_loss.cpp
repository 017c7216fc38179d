#include "engine/sdl/x11_window_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef TIRACHINAS_X11
#include <X11/Xlib.h>
#endif

namespace engine {

#ifdef TIRACHINAS_X11
namespace {
Display* gDisplay = nullptr;
Window gWindow = 0;
bool gLost = false;
XErrorHandler gPrevious = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  if (display == gDisplay && error->resourceid == gWindow) {
    gLost = true;
    return 0;
  }
  return gPrevious ? gPrevious(display, error) : 0;
}
}  // namespace

void WatchForWindowLoss(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  gDisplay = info.info.x11.display;
  gWindow = info.info.x11.window;
  gLost = false;
  gPrevious = XSetErrorHandler(OnXError);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool TakeWindowLossEvent(const SDL_Event& e) {
  if (e.type != SDL_SYSWMEVENT || !gDisplay || e.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == gWindow) gLost = true;
  return gLost;
}

bool WindowLost() { return gLost; }

void EndWindowLossWatch() {
  if (!gDisplay) return;
  XSync(gDisplay, False);
  XSetErrorHandler(gPrevious);
  gDisplay = nullptr;
  gWindow = 0;
}
#else
void WatchForWindowLoss(SDL_Window*) {}
bool TakeWindowLossEvent(const SDL_Event&) { return false; }
bool WindowLost() { return false; }
void EndWindowLossWatch() {}
#endif

}  // namespace engine
