// The desktop driver's placeholder video: a full-screen interface of our own
// that counts down on the clock and then reports that it was watched.
//
// Build makes, in the active scene, a root object "RewardedVideoScreen"
// that survives scene loads, with a Canvas drawn over every other canvas
// (sorting order kSortingOrder): an opaque backdrop that keeps every press
// from the game behind it, a title, the countdown label "Reward in N" (N
// whole seconds left, rounded up), a bar that fills as the video plays and
// a "Close" button.
//
// Callbacks, each run at most once and only one of the two:
//   watched        in the per-frame step of the first frame on which
//                  `seconds` of unscaled time have passed since Build;
//   closedEarly    when the Close button is pressed (inside its listener,
//                  in the input phase) or the back key (Escape, a phone's
//                  back control; in the per-frame step), or when the screen
//                  is freed before the end by anything else (inside its
//                  OnDestroy).
// The screen destroys its own object once it has run one of them.
//
// Ownership: the screen belongs to its scene. Whoever keeps a pointer to it
// is told through `gone` (from OnDestroy) and must call Detach before it
// itself goes, after which no callback runs.
#pragma once

#include <functional>

#include "platform/scene.h"

class Button;
class Image;
class Text;

namespace engine {

class DesktopVideoScreen : public Component {
 public:
  static constexpr int kSortingOrder = 30000;
  struct Callbacks {
    std::function<void()> watched;
    std::function<void()> closedEarly;
    std::function<void()> gone;
  };

  static DesktopVideoScreen& Build(float seconds, Callbacks callbacks);
  // Build makes it; made alone it only counts down.
  DesktopVideoScreen(float seconds, Callbacks callbacks);

  void Detach() { callbacks_ = {}; }
  // What the Close button does.
  void CloseEarly();
  float SecondsLeft() const;

 protected:
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void Finish();

  Callbacks callbacks_;
  double startedAt_ = 0;  // unscaled
  float seconds_;
  bool finished_ = false;
  Text* countdown_ = nullptr;
  Image* bar_ = nullptr;
};

}  // namespace engine
