// The runner's verbs for the card deck and the camera, played through the
// pointer input of the headless backend as a player's fingers would:
//   pick T        a tap on the card of character type T (0 to 5) at the
//                 card's place on the screen. A card on the page not shown
//                 is reached by a tap on the page control first, then the
//                 tap on the card two frames later;
//   press NAME    a tap at the centre of the interface element whose scene
//                 object is called NAME (the first one, depth first);
//   wheel D       the scroll wheel turned D notches (positive away from the
//                 player: zooms in);
//   pinch D0 D1   two fingers put down D0 pixels apart, level, around the
//                 screen's centre, spread (or closed) to D1 pixels apart in
//                 equal moves over kPinchMoves frames, then lifted.
// An event at the end of frame F puts its first input on frame F + 1; a tap
// is a finger put down on one frame and lifted on the next, and a tap due
// while another is under way follows it. Taps use finger kTapFinger and the
// pinch kPinchFingers, so they can overlap other fingers.
//
// A tap that cannot land refuses the run: the card or element missing,
// hidden, or outside the screen (the card bar slid away), or a page control
// that did not switch the page. A tap that lands on a card that cannot be
// pressed (locked, none left, just picked) does nothing, as for a player.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "sim_events.h"

class RectTransform;
namespace engine { class InputScript; }

namespace SimCardCameraVerbs {

inline constexpr int kTapFinger = 8;
inline constexpr int kPinchFingers[2] = {9, 10};
inline constexpr int kPinchMoves = 6;

// When `verb` is one of the verbs above: reads its arguments from `words`
// into `e` and returns true, with `error` set (no file or line) if they are
// wrong. False for any other verb.
bool Parse(const std::string& verb, std::istream& words, SimEvent& e, std::string& error);
// The verb's words as in an events file ("pinch 300 400").
std::string Describe(const SimEvent& e);

// Plays the events on an input script, frame by frame. Messages start with
// `source`:line: and the event ("ev.txt:3: pick 4: the card ...").
class Player {
 public:
  // Runs event `e` after frame `frame`; "" or why it cannot run.
  std::string Run(const SimEvent& e, const std::string& source, engine::InputScript& script, int frame);
  // After each frame: the steps that waited for it; "" or why one failed.
  std::string AfterFrame(engine::InputScript& script, int frame);

 private:
  struct Later {
    int frame;
    std::string where;  // the message's start
    std::function<std::string(engine::InputScript&, int)> step;
  };
  std::string Start(const SimEvent& e, engine::InputScript& script, int frame, const std::string& where);
  // A tap of kTapFinger at the element's centre; "" or why it cannot land.
  std::string Tap(engine::InputScript& script, int frame, const RectTransform& rect, const std::string& what);
  std::string TapCard(engine::InputScript& script, int frame, int tipo);

  std::vector<Later> later_;
  int nextTapFrame_ = 0;  // the first frame the tap finger is free
};

}  // namespace SimCardCameraVerbs
