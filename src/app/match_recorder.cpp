#include "app/match_recorder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/scene/runtime.h"
#include "hud/boton_personaje.h"
#include "hud/game_manager_cartas.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui_controls.h"
#include "runner/progress_json.h"
#include "scenes/game_setup.h"

namespace {

constexpr float kRunnerWidth = 1920, kRunnerHeight = 1080;  // the headless screen
constexpr std::size_t kFingers = 8;

std::string Fixed(double v, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// Every digit a float holds: the replay must put the pointer on exactly the
// point the player's was on.
std::string At(Vec2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "%.9g %.9g", p.x, p.y);
  return text;
}

}  // namespace

MatchRecorder::~MatchRecorder() {
  if (file_) std::fclose(file_);
}

std::string MatchRecorder::Open(const std::string& path, int level, const LoadedGame& game, int windowWidth,
                                int windowHeight) {
  path_ = path;
  game_ = &game;
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) return path + ": cannot be written: " + std::strerror(errno);
  std::fprintf(file_,
               "# Recorded by tirachinas --record: level %d of %d, a window of %d x %d pixels, its view\n"
               "# scaled to the runner's 1920 x 1080 screen. Replay it with\n"
               "#   tirachinas-sim --level %d --events %s --seconds <the last line's length>\n"
               "# and --data-dir a folder holding the player's progress below (tirachinas-save write).\n",
               level, game.LevelCount(), windowWidth, windowHeight, level, path.c_str());
  std::fflush(file_);
  return "";
}

void MatchRecorder::Start(engine::Runtime& runtime) {
  runtime_ = &runtime;
  start_ = runtime.Time().unscaledTime;
}

double MatchRecorder::Clock() const { return runtime_->Time().unscaledTime - start_; }

void MatchRecorder::Add(double time, const std::string& text) { pending_.push_back({time, order_++, text}); }

// Lines before `before` can no longer be joined by an earlier one.
void MatchRecorder::Flush(double before) {
  std::stable_sort(pending_.begin(), pending_.end(), [](const Line& a, const Line& b) {
    return a.time < b.time || (a.time == b.time && a.order < b.order);
  });
  std::size_t n = 0;
  for (; n < pending_.size() && pending_[n].time < before; ++n)
    if (std::fprintf(file_, "%s %s\n", Fixed(std::max(0.0, pending_[n].time), 6).c_str(), pending_[n].text.c_str()) < 0)
      failed_ = true;
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(n));
  if (n > 0 && std::fflush(file_) != 0) failed_ = true;
}

// The interface presses are heard through each control's listeners, which
// run when the release clicks it: the deck's cards as picks of the type they
// show, other controls by name.
void MatchRecorder::ListenToControls() {
  for (const auto& object : SceneManager::ActiveScene().Objects()) {
    Button* button = object->GetComponent<Button>();
    if (!button || heard_.contains(button)) continue;
    heard_.insert(button);
    const SceneObject* owner = object.get();
    button->AddListener([this, button, owner] { Pressed(*button, *owner); });
  }
}

void MatchRecorder::Pressed(const Button& button, const SceneObject& object) {
  if (const GameManagerCartas* deck = GameManagerCartas::gameManagerCartas)
    for (const BotonPersonaje* card : deck->botonesPersonajes)
      if (card && card->boton == &button) {
        Add(beforeLast_, "pick " + std::to_string(card->tipo));
        return;
      }
  int named = 0;
  for (const auto& o : SceneManager::ActiveScene().Objects()) named += o->Name() == object.Name() ? 1 : 0;
  if (named == 1)
    Add(beforeLast_, "press " + object.Name());
  else
    Add(beforeLast_, "# a press on \"" + object.Name() + "\", a name the runner cannot tell apart, is not replayed");
}

// The window's pixel in the runner's screen, through the main camera's view
// rectangle (a 16:9 view on any window); the same pixel on a 1920 x 1080
// window.
Vec2 MatchRecorder::ToRunnerScreen(Vec2 window) const {
  const Camera* camera = Camera::Main();
  if (!camera) return window;
  const RectF r = camera->PixelRect();
  if (r.x == 0 && r.y == 0 && r.width == kRunnerWidth && r.height == kRunnerHeight) return window;
  return {(window.x - r.x) * (kRunnerWidth / r.width), (window.y - r.y) * (kRunnerHeight / r.height)};
}

// A press of the level: its button, its moves while held, its release. The
// pointer follows the first finger while one is down, so the mouse is read
// only with no finger on the screen.
void MatchRecorder::Mouse(double at) {
  if (Input::TouchCount() > 0) return;
  const Vec2 p = ToRunnerScreen(Input::MousePosition());
  if (Input::GetMouseButtonDown(0) && !Input::PressTakenByInterface(PointerEvent::kMousePointer)) {
    Add(at, "mouse-down " + At(p));
    mouseHeld_ = true;
  } else if (mouseHeld_ && Input::GetMouseButton(0) && p != mouseAt_) {
    Add(at, "mouse-move " + At(p));
  }
  if (Input::GetMouseButtonUp(0) && mouseHeld_) {
    Add(at, "mouse-up " + At(p));
    mouseHeld_ = false;
  }
  mouseAt_ = p;
}

void MatchRecorder::Fingers(double at) {
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch t = Input::GetTouch(i);
    auto slot = std::find(fingers_.begin(), fingers_.end(), t.id);
    if (t.phase == TouchPhase::Began) {
      if (Input::PressTakenByInterface(t.id)) continue;
      slot = std::find(fingers_.begin(), fingers_.end(), -1);
      if (slot == fingers_.end()) {
        if (fingers_.size() == kFingers) continue;  // more fingers than the runner has
        slot = fingers_.insert(fingers_.end(), -1);
      }
      *slot = t.id;
    }
    if (slot == fingers_.end()) continue;  // a finger the interface took
    const std::string f = std::to_string(slot - fingers_.begin()) + " " + At(ToRunnerScreen(t.position));
    if (t.phase == TouchPhase::Began) Add(at, "finger-down " + f);
    if (t.phase == TouchPhase::Moved) Add(at, "finger-move " + f);
    if (t.phase == TouchPhase::Ended) {
      Add(at, "finger-up " + f);
      *slot = -1;
    }
  }
}

// The progress decides the deck and the abilities; the menu scene has read
// the player's files by the end of the first frame.
void MatchRecorder::WriteProgress() {
  std::fprintf(file_, "# progress %s\n", ProgressToJson(game_->datosSO.datosManager).dump().c_str());
  progressWritten_ = true;
}

void MatchRecorder::AfterFrame() {
  if (!file_ || !runtime_) return;
  if (!progressWritten_) WriteProgress();
  const double now = Clock();
  Mouse(last_);
  Fingers(last_);
  if (const float wheel = Input::MouseScrollDelta().y; wheel != 0) Add(last_, "wheel " + Fixed(wheel, 3));
  if (Input::GetKeyDown(Key::kEscape)) Add(last_, "back");
  ListenToControls();
  beforeLast_ = last_;
  last_ = now;
  // Input of the next frame is written at this frame's time, a press it
  // clicks at the one before.
  Flush(beforeLast_);
}

std::string MatchRecorder::Finish() {
  if (!file_) return "";
  Flush(last_ + 1);
  std::fprintf(file_, "# the match ran %s s (--seconds)\n", Fixed(last_, 6).c_str());
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (failed_ || !closed) return path_ + ": the recording could not be written whole";
  return "";
}
