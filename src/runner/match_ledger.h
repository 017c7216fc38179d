// What a match destroyed, read from the game's own state between frames:
// every enemy death and block break, with the match clock of its frame and
// the number of launches of the attempt made before it, and what the score
// and the attempt's experience must be by the rules (52000 points spread
// over the enemies, halved from the fourth launch of an attempt; 100 points
// a block while block points are on; 20 experience a death and 5 a break
// while the player level is at most 14). The dump's "ledger" section and
// the soak tool's checks read it.
//
// The host calls AfterFrame after every frame, before the events that follow
// it run, and AfterEvents after them. Deaths and breaks can only come from
// the physics phase, which runs before the frame's input phase: so what
// died in a frame died before that frame's launch, and at the launches,
// points per enemy and block points of the last observation. What events
// change (a restart or a next level) starts from the state they leave.
//
// It reads; it never changes the game. The signs it goes by:
//   death   an enemy of the pool whose eyes were shown and are now hidden
//           on an active object (only the death hides them; placement shows
//           them again);
//   break   a block that was active with its sprite shown and is now
//           inactive with its sprite hidden (a rebuild's clearing leaves the
//           sprite of a standing block shown, and one that left through the
//           bounds was hidden already);
//   launch  the launches left one fewer than at the last observation (only
//           the launch takes one away; the deck's deal sets the count);
//   reset   spawnScore higher than at the last observation (only the
//           attempt reset raises it): the launches count from 0 again. A
//           score or an experience back at 0 is the HUD's reset (or the
//           banking of a won attempt's experience), from which the expected
//           values count on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ObjectPollingSO;

class MatchLedger {
 public:
  struct Loss {
    double time = 0;  // the match clock of the frame
    int index = 0;    // in its pool (listaEnemigos or listaBloques)
    int launch = 0;   // launches of the attempt made before it
    int points = 0;   // what the rules give for it
  };

  explicit MatchLedger(const ObjectPollingSO& so) : so_(so) {}

  void AfterFrame(double clock);
  void AfterEvents();

  const std::vector<Loss>& Kills() const { return kills_; }
  const std::vector<Loss>& BlocksBroken() const { return blocks_; }
  // Launches of the current attempt, and of the whole match.
  int Launches() const { return launches_; }
  int LaunchesInMatch() const { return launchesInMatch_; }
  // Deaths and breaks seen in the last frame observed.
  int KillsLastFrame() const { return killsLastFrame_; }
  // The enemies group's count as the last frame left it, before its events
  // (a next level or a restart empties it); -1 without a match.
  int GroupAfterFrame() const { return groupAfterFrame_; }
  int BlocksLastFrame() const { return blocksLastFrame_; }
  // The score and experience the rules give from what was destroyed since
  // they were last reset; -1 before the match controller exists.
  std::int64_t ExpectedScore() const { return expectedScore_; }
  double ExpectedExp() const { return expectedExp_; }
  // Resets of the attempt seen (after at least one launch, see above).
  int ResetsSeen() const { return resets_; }

 private:
  // The state the next frame is measured against.
  struct Seen {
    bool valid = false;
    std::vector<char> eyes;    // by enemy index: eyes shown on an active enemy
    std::vector<char> blocks;  // by block index: active with its sprite shown
    int restantes = 0, spawnScore = 0, sumarPuntos = 0;
    bool blockPoints = true;
    std::int64_t score = 0;
    double exp = 0;
    bool gainsExp = true;
  };
  Seen Look() const;
  void Rebase(const Seen& now);
  // The resets `now` shows against the last observation; then `now` is it.
  void AfterEvents(const Seen& now);

  const ObjectPollingSO& so_;
  Seen seen_;
  std::vector<Loss> kills_, blocks_;
  int launches_ = 0, launchesInMatch_ = 0, resets_ = 0;
  int killsLastFrame_ = 0, blocksLastFrame_ = 0;
  int groupAfterFrame_ = -1;
  std::int64_t expectedScore_ = -1;
  double expectedExp_ = 0;
};
