// tirachinas --record FILE: the player's match written as an events file of
// tirachinas-sim (sim_events.h), so that the runner replays it headless, a
// bug report a tester can attach. Recording steps fixed 1/60 s frames (as
// --events does), so that the replay's frames are the window's.
//
// What is written, each at the match-clock time at which the runner must
// run it for its input to reach the same frame as the player's did:
//   pick T              a press on the card of character type T;
//   press NAME          a press on another interface control (the page
//                       control, and whatever controls the match has), by its
//                       scene object's name;
//   mouse-down X Y, mouse-move X Y, mouse-up X Y
//                       every other press of the mouse with its moves and its
//                       release: pulling the slingshot, tapping a character,
//                       panning (input_verbs.cpp);
//   finger-down F X Y, finger-move, finger-up   the same for touches;
//   wheel D             the scroll wheel;
//   back                the back key (Escape).
// Pixels are those of the runner's 1920 x 1080 screen: the window's view is
// scaled to it, so a 1920 x 1080 window replays bit for bit and any other
// size to within the scaling's rounding. Presses that the interface takes
// are written only as the pick or press they make.
//
// The file is written as the match goes (a line reaches the file two frames
// after its input, once nothing earlier can still come), so a run that
// ends badly leaves what came before. Its head names the level, the window
// and the player's progress (as tirachinas-save read prints it); its last
// line the run's length for --seconds.
//
// Order: Open once the content is loaded; Start before the match is opened;
// AfterFrame after every frame; Finish once the loop ends.
#pragma once

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/math.h"

class Button;
class SceneObject;
namespace engine {
class Runtime;
}
struct LoadedGame;

class MatchRecorder {
 public:
  ~MatchRecorder();
  // "" or why FILE cannot be written.
  std::string Open(const std::string& path, int level, const LoadedGame& game, int windowWidth, int windowHeight);
  bool Active() const { return file_ != nullptr; }
  void Start(engine::Runtime& runtime);
  void AfterFrame();
  // "" or why the file could not be finished.
  std::string Finish();

 private:
  struct Line {
    double time;
    std::size_t order;
    std::string text;
  };
  double Clock() const;
  void Add(double time, const std::string& text);
  void Flush(double before);
  void ListenToControls();
  void Pressed(const Button& button, const SceneObject& object);
  Vec2 ToRunnerScreen(Vec2 window) const;
  void Mouse(double at);
  void Fingers(double at);

  void WriteProgress();

  std::FILE* file_ = nullptr;
  std::string path_;
  const LoadedGame* game_ = nullptr;
  bool progressWritten_ = false;
  engine::Runtime* runtime_ = nullptr;
  double start_ = 0;
  // The match clock at the end of the last two frames: input read in frame F
  // is written at F - 1's time, an interface press (made by a release two
  // frames after the runner's tap begins) at F - 2's.
  double last_ = 0, beforeLast_ = 0;
  std::vector<Line> pending_;
  std::size_t order_ = 0;
  std::set<const Button*> heard_;
  bool mouseHeld_ = false;  // a press of the level (not of the interface) is down
  Vec2 mouseAt_;
  std::vector<int> fingers_;  // the window's finger ids, by runner finger
  bool failed_ = false;
};
