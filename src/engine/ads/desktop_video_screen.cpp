#include "engine/ads/desktop_video_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/input.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace engine {

namespace {

RectTransform& AddRect(SceneObject& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 at) {
  auto& rect = o.AddComponent<RectTransform>();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(at);
  return rect;
}

Text& AddLabel(SceneObject& o, std::string text, float size) {
  auto& label = o.AddComponent<Text>();
  label.SetText(std::move(text));
  label.SetFontSize(size);
  label.SetColor({1, 1, 1, 1});
  return label;
}

}  // namespace

DesktopVideoScreen& DesktopVideoScreen::Build(float seconds, Callbacks callbacks) {
  Scene& scene = SceneManager::ActiveScene();
  SceneObject& root = scene.CreateObject("RewardedVideoScreen");
  DontDestroyOnLoad(root);
  auto& canvas = root.AddComponent<Canvas>();
  canvas.SetReferenceResolution({1920, 1080});
  canvas.SetFitInside(true);
  canvas.SetSortingOrder(kSortingOrder);

  // Opaque, and a raycast target, so the game behind neither shows nor
  // takes presses while the video plays.
  SceneObject& backdrop = scene.CreateObject("Backdrop", &root);
  AddRect(backdrop, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  backdrop.AddComponent<Image>().SetColor({0.05f, 0.06f, 0.09f, 1});

  SceneObject& title = scene.CreateObject("Title", &root);
  AddRect(title, {0.5f, 0.5f}, {0.5f, 0.5f}, {1200, 120}, {0, 160});
  AddLabel(title, "Rewarded video", 72);

  SceneObject& countdown = scene.CreateObject("Countdown", &root);
  AddRect(countdown, {0.5f, 0.5f}, {0.5f, 0.5f}, {1200, 80}, {0, 0});
  Text& countdownText = AddLabel(countdown, "", 48);

  SceneObject& track = scene.CreateObject("Track", &root);
  AddRect(track, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 24}, {0, -140});
  track.AddComponent<Image>().SetColor({0.2f, 0.22f, 0.28f, 1});
  SceneObject& fill = scene.CreateObject("Progress", &track);
  AddRect(fill, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto& bar = fill.AddComponent<Image>();
  bar.SetColor({0.95f, 0.75f, 0.25f, 1});
  bar.SetRaycastTarget(false);

  SceneObject& close = scene.CreateObject("Close", &root);
  auto& closeRect = AddRect(close, {1, 1}, {1, 1}, {200, 72}, {-40, -40});
  closeRect.SetPivot({1, 1});
  auto& closeImage = close.AddComponent<Image>();
  closeImage.SetColor({0.3f, 0.32f, 0.38f, 1});
  auto& closeButton = close.AddComponent<Button>();
  closeButton.SetTargetGraphic(&closeImage);
  SceneObject& caption = scene.CreateObject("Caption", &close);
  AddRect(caption, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  AddLabel(caption, "Close", 36);

  auto& screen = root.AddComponent<DesktopVideoScreen>(seconds, std::move(callbacks));
  screen.countdown_ = &countdownText;
  screen.bar_ = &bar;
  closeButton.AddListener([&screen] { screen.CloseEarly(); });
  screen.Refresh();
  return screen;
}

DesktopVideoScreen::DesktopVideoScreen(float seconds, Callbacks callbacks)
    : callbacks_(std::move(callbacks)), startedAt_(Time::UnscaledTimeSinceStart()), seconds_(std::max(0.f, seconds)) {}

// The difference is taken in double and only then narrowed, so a long uptime costs no precision.
float DesktopVideoScreen::SecondsLeft() const {
  const double elapsed = Time::UnscaledTimeSinceStart() - startedAt_;
  return std::max(0.f, seconds_ - static_cast<float>(elapsed));
}

void DesktopVideoScreen::Refresh() {
  const float left = SecondsLeft();
  // The small offset stops a sliver above a whole second from rounding up: 3.00005 left shows 3,
  // while 3.2 shows 4.
  if (countdown_) countdown_->SetText("Reward in " + std::to_string(static_cast<int>(std::ceil(left - 1e-4f))));
  // With 2 of 5 seconds left the fill is 1 - 2/5 = 0.6. A length of 0 shows a full bar instead of
  // dividing by zero.
  if (bar_) bar_->SetFillAmount(seconds_ > 0 ? 1 - left / seconds_ : 1);
}

void DesktopVideoScreen::OnFrame() {
  if (finished_) return;
  // The back key is the Close button's way out too.
  if (Input::GetKeyDown(Key::kEscape)) return CloseEarly();
  Refresh();
  if (SecondsLeft() > 0) return;
  Finish();
  if (callbacks_.watched) callbacks_.watched();
}

void DesktopVideoScreen::CloseEarly() {
  if (finished_) return;
  Finish();
  if (callbacks_.closedEarly) callbacks_.closedEarly();
}

void DesktopVideoScreen::Finish() {
  finished_ = true;
  Destroy(Object());
}

void DesktopVideoScreen::OnDestroy() {
  // Freed before the end by something else: the player saw no whole video.
  if (!finished_) {
    finished_ = true;
    if (callbacks_.closedEarly) callbacks_.closedEarly();
  }
  // This stands outside the test because the holder must drop its pointer after a normal ending
  // too.
  if (callbacks_.gone) callbacks_.gone();
}

}  // namespace engine
