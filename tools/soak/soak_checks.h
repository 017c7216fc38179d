// The rules a match must keep whatever the player does, checked between
// frames by the soak tool (after each step of a MatchSim: the frame, then
// its events):
//   creation   nothing is created during play except what a level needs
//              beyond every earlier level of the scene: a level-object,
//              terrain or debris pool that grows to the count of the level
//              being built (the one the step began with, or the one its
//              events moved on to), with exactly the objects of its new
//              entries; and nothing is freed;
//   enemies    every enemy of the pool is either alive in the enemies group
//              (active, collider on, eyes shown) or gone (inactive, or dead:
//              out of the group with its collider off), the group holds
//              nothing else, and while the physics runs every placed enemy
//              is one of the two and the group counts exactly the living
//              (it is what the win test counts). While a rebuild holds the
//              physics still, the next level's interlude may leave enemies
//              out of the group and cleared ones in it;
//   score      the score is exactly the points of what the ledger saw
//              destroyed since the score was last reset (match_ledger.h):
//              never lower, and never higher; the attempt's experience is
//              exactly its deaths' and breaks' worth;
//   win        the win routine starts once, in the frame whose deaths leave
//              the enemies group empty, and at no other time;
//   bounds     no body outside the rectangle the level bounds enclose is
//              still awake (a dynamic body, or a kinematic one that moves).
// Creation and freeing are counted from the first check at 2.5 s of game
// time (scaled: a pause holds it), when the first build's physics starts: the start-up before
// it makes the slingshot, the roster, the effect pools and their parts over
// the first frames, places the level at 0.1 s and lets the camera's
// background camera go at 2 s. While an exit leaves (no level set) nothing
// is checked; a match scene loaded again starts the checks over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scenes/match_scene.h"

class GameManager;
class MatchSim;
class SceneObject;

class SoakChecks {
 public:
  explicit SoakChecks(MatchSim& sim);

  // After each step: "" or what broke, in one line.
  std::string Check();

 private:
  // The size of every pool that may grow during a match, in one order.
  std::vector<std::size_t> PoolSizes() const;
  std::vector<std::size_t> PoolNeeds(int nivel) const;
  // The new entries of pool `pool` from index `from` on, as objects.
  std::vector<const SceneObject*> PoolEntries(std::size_t pool, std::size_t from) const;
  std::string CheckCreation();
  std::string CheckEnemies() const;
  std::string CheckScore() const;
  std::string CheckWin();
  std::string CheckBounds() const;

  MatchSim& sim_;
  MatchScene::PlayArea area_;
  bool started_ = false;
  std::uint64_t created_ = 0;
  std::int64_t unfreed_ = 0;  // objects held minus objects created
  std::vector<std::size_t> pools_;
  int wins_ = 0;
  int nivel_ = 1;                         // LevelManager::nivel at the last check
  double gameTime_ = 0;                   // the scaled frame times of the steps checked
  const GameManager* manager_ = nullptr;  // the match scene's controller the checks follow
};
