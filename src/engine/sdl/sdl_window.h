// The application window with its OpenGL 3.3 core context.
//
// Sizes: Width()/Height() are the drawable area in device pixels (on a
// high-density display larger than the window's size in screen points);
// every drawing and every screen coordinate uses them. The window can be
// resized by the user, and SetFullScreen switches between a window and the
// desktop's full-screen mode. Vertical sync follows SetVSync (0 off, 1 on).
//
// One window per process; SDL's video subsystem is started by Open and shut
// down by the destructor.
#pragma once

#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Tirachinas";
  int width = 1280, height = 720;  // device pixels asked for
  bool fullScreen = false;
  bool hidden = false;
};

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens the window and its context; on failure returns false and fills
  // `error` with SDL's own message. With no display to open it on (no X
  // server nor Wayland compositor reached, and no driver that draws nowhere
  // asked for by SDL_VIDEODRIVER), it fails too and NoDisplay() says so:
  // SDL would fall back on its offscreen driver and the game run unseen.
  bool Open(const WindowOptions& options, std::string& error);
  bool NoDisplay() const { return noDisplay_; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  float Dpi() const { return dpi_; }
  bool FullScreen() const { return fullScreen_; }
  // Re-reads the drawable size (after a resize event).
  void RefreshSize();
  void SetSize(int width, int height);
  void SetFullScreen(bool fullScreen);
  void SetVSync(int count);
  // Seconds per refresh of the window's display (1/60 where SDL does not
  // know its rate).
  double RefreshPeriod() const;
  void Swap();
  SDL_Window* Handle() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0, height_ = 0;
  float dpi_ = 0;  // what SDL reports (in a browser, what the page says), 0 when it cannot tell
  bool fullScreen_ = false;
  bool noDisplay_ = false;
  int vsync_ = -2;
};

}  // namespace engine
