#include "engine/sdl/sdl_backend.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/input_system.h"
#include "engine/sdl/x11_window_loss.h"

namespace engine {

SdlBackend::SdlBackend(std::unique_ptr<SdlWindow> window, float fixedFrameTime, bool paceFixedFrames)
    : window_(std::move(window)), fixedFrameTime_(fixedFrameTime), paceFixedFrames_(paceFixedFrames) {}

namespace {
#ifdef __EMSCRIPTEN__
constexpr bool kBrowser = true;
#else
constexpr bool kBrowser = false;
#endif
using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }
}  // namespace

float SdlBackend::NextFrameTime() {
  const TimeState& time = Runtime::Current().Time();
  window_->SetVSync(time.vSyncCount);
  double now = Seconds(Clock::now());
  // In a browser the page's animation frames pace the loop: no waiting.
  if ((fixedFrameTime_ <= 0 || paceFixedFrames_) && !kBrowser) {
    const double work = frameStart_ < 0 ? 0 : now - frameStart_;
    const double begin = pacer_.BeginAt(
        now, work, {time.targetFrameRate, time.vSyncCount, window_->RefreshPeriod(), fixedFrameTime_ > 0});
    if (begin > now) {
      std::this_thread::sleep_until(
          Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(begin))));
      now = Seconds(Clock::now());
    }
  }
  measured_ = frameStart_ < 0 ? 1.f / 60.f : static_cast<float>(now - frameStart_);
  frameStart_ = now;

  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  // Destroyed by another client: closed, as by its close button.
  if (WindowLost()) running_ = false;

  float dt = fixedFrameTime_ > 0 ? fixedFrameTime_ : measured_;
  return dt > 0.25f ? 0.25f : dt;
}

void SdlBackend::UpdateScreen() {
  window_->RefreshSize();
  if (!screen_) return;
  screen_->SetSize(window_->Width(), window_->Height());
  screen_->dpi = window_->Dpi();
  screen_->fullScreen = window_->FullScreen();
}

// SDL gives window points from the top-left; the engine uses device pixels
// from the bottom-left.
Vec2 SdlBackend::FromWindowPoint(int x, int y) const {
  // With a 640x360 point window drawn at 1280x720 pixels, both factors are 2 and point (100, 50)
  // becomes (200, 720 - 100) = (200, 620).
  int pw = 0, ph = 0;
  SDL_GetWindowSize(window_->Handle(), &pw, &ph);
  float sx = pw > 0 ? static_cast<float>(window_->Width()) / static_cast<float>(pw) : 1.f;
  float sy = ph > 0 ? static_cast<float>(window_->Height()) / static_cast<float>(ph) : 1.f;
  return {static_cast<float>(x) * sx, static_cast<float>(window_->Height()) - static_cast<float>(y) * sy};
}

// Gives each SDL finger a small id that it keeps until it lifts. Ids are not reused while another
// finger is down: if fingers 0 and 1 are down and 0 lifts, the next one gets 2.
int SdlBackend::FingerId(std::int64_t finger) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  int id = nextFinger_++;
  fingers_[finger] = id;
  return id;
}

// A phone's back key reads as Escape.
static bool IsEscape(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

// SDL numbers the middle button before the right one, the engine after it. Other buttons give -1,
// which Handle drops.
static int ButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

void SdlBackend::Handle(const SDL_Event& e) {
  InputSystem* input = InputSystem::Find();
  auto queue = [&](InputEvent ev, bool fromTouch) {
    if (input) input->Queue(fromTouch ? ev.FromTouch() : ev);
  };
  switch (e.type) {
    case SDL_QUIT: running_ = false; break;
    case SDL_SYSWMEVENT:
      if (TakeWindowLossEvent(e)) running_ = false;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) UpdateScreen();
      // A browser tab that is hidden reads as a window minimised.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
          e.window.event == SDL_WINDOWEVENT_HIDDEN)
        queue(InputEvent::FocusLost(), false);
      break;
    case SDL_KEYUP:
      if (IsEscape(e.key.keysym.sym)) queue(InputEvent::KeyUp(Key::kEscape), false);
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat == 0 && IsEscape(e.key.keysym.sym)) queue(InputEvent::KeyDown(Key::kEscape), false);
      // A browser keeps its own full-screen key.
      if (!kBrowser && e.key.repeat == 0 &&
          (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
        window_->SetFullScreen(!window_->FullScreen());
        UpdateScreen();
      }
      break;
    case SDL_MOUSEMOTION:
      queue(InputEvent::MouseMove(FromWindowPoint(e.motion.x, e.motion.y)), e.motion.which == SDL_TOUCH_MOUSEID);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int button = ButtonIndex(e.button.button);
      if (button < 0) break;
      Vec2 at = FromWindowPoint(e.button.x, e.button.y);
      bool fromTouch = e.button.which == SDL_TOUCH_MOUSEID;
      queue(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(button, at) : InputEvent::MouseUp(button, at),
            fromTouch);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      queue(InputEvent::Scroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip}), false);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touch positions come normalised to 0..1 from the top-left.
      Vec2 at{e.tfinger.x * static_cast<float>(window_->Width()),
              (1.f - e.tfinger.y) * static_cast<float>(window_->Height())};
      int id = FingerId(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN)
        queue(InputEvent::TouchDown(id, at), false);
      else if (e.type == SDL_FINGERMOTION)
        queue(InputEvent::TouchMove(id, at), false);
      else {
        queue(InputEvent::TouchUp(id, at), false);
        fingers_.erase(e.tfinger.fingerId);
        if (fingers_.empty()) nextFinger_ = 0;
      }
      break;
    }
    default: break;
  }
}

}  // namespace engine
