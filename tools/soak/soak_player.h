// The soak's random player: between steps of a match it looks at the match
// and may give it one event, as a player's hand would, through the runner's
// own verbs (sim_verbs.h): a card picked (only when the pick would land),
// the pouch pulled in any direction and let go, the thrown character
// tapped, the camera wheeled or pinched, a restart, the next level, a
// control of the match interface shown (pause, resume, the outcome screens'
// restart and next level, the exits).
//
// Each event is given for the next frame: its time is the clock that frame
// will reach, written to a millionth, so the events file it writes runs the
// same in tirachinas-sim. It gives nothing while an event waits or a
// pointer is still busy, so the file's order is the order things happen.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>

#include "platform/math.h"

class MatchSim;

class SoakPlayer {
 public:
  // `firstLine`: the events file line the first event will stand on (after
  // the file's header).
  SoakPlayer(std::uint64_t seed, int levelCount, int characterTypes, int firstLine);

  void AfterStep(MatchSim& sim);

  // Every event given so far, one a line.
  const std::string& EventsText() const { return text_; }
  int Events() const { return events_; }
  int Restarts() const { return restarts_; }
  int NextLevels() const { return nextLevels_; }
  int Presses() const { return presses_; }

 private:
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(double p) { return Uniform(0, 1) < p; }
  void Give(MatchSim& sim, const std::string& words);
  // One of the free choices: "" when it chose to wait.
  std::string Choose();
  std::string Drag();
  std::string Press();
  void SeeTargets();

  std::mt19937_64 rng_;
  int levelCount_ = 1;
  int characterTypes_ = 1;
  int line_ = 1;
  double next_ = 0;    // the clock from which it may act again
  double tapAt_ = -1;  // a tap planned after a throw
  bool held_ = false;  // the mouse still holds the pouch after a drag
  // The taps that would land ("pick T", "press NAME") and where, as of the
  // last step; those that landed on the same point the step before.
  std::map<std::string, Vec2> targets_;
  std::set<std::string> steady_;
  std::string text_;
  int events_ = 0, restarts_ = 0, nextLevels_ = 0, presses_ = 0;
};
