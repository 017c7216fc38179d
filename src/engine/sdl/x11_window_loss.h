// A window destroyed by another X client (`xdotool windowclose`, a window
// manager's forced close) read as the window's close, not as a fault.
//
// Xlib's default answer to a request on a window that no longer exists is
// to print the error and exit with status 1, and the game keeps drawing
// into its window until the next frame's events. WatchForWindowLoss, once
// the window is open, puts a handler in front of the connection's: an error
// about this window, or a DestroyNotify of it (TakeEvent, handed every
// window-system event), marks it lost; every other error goes on to the
// handler there was. EndWindowLossWatch, after the window's own destruction,
// reads the errors that destruction raised while the handler still stands,
// then gives the connection its handler back.
//
// On any other video driver (Wayland, offscreen, the browser) all of this
// does nothing.
#pragma once

union SDL_Event;
struct SDL_Window;

namespace engine {

void WatchForWindowLoss(SDL_Window* window);
// Whether `e` tells that the watched window was destroyed; marks it lost.
bool TakeWindowLossEvent(const SDL_Event& e);
bool WindowLost();
void EndWindowLossWatch();

}  // namespace engine
