// The path of the last throw, drawn as a row of faint dots behind the
// character as it flies and kept, still, until the next throw is released,
// so that the player can correct the next pull. On the slingshot's root; the
// slingshot (Honda::trayectoria) hands it each thrown character.
//
// Steps:
//   OnFirstFrame  creates the dots (inactive) from prefapPunto;
//   OnFrame       after the frame's physics: while the character followed
//                 flies free (active, its trail shown: no contact yet, not
//                 in the water, not exploded), a dot is put down each time
//                 it has gone kSpacing from the last one, until the dots
//                 run out. A change of level (LevelManager::nivel) drops the
//                 path: it belonged to another level. A restart keeps it.
// Follow drops the dots shown and starts a new path at the character's
// place. It only reads the character: nothing of the flight changes.
//
// Main thread only; the pointers are set by the slingshot's template.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

class Ball;

class PreviousPath : public Component {
 public:
  static constexpr int kPuntos = 60;
  static constexpr float kSpacing = 0.8f;

  ObjectTemplate prefapPunto;
  std::vector<SceneObject*> puntos;

  void Follow(const Ball& ball);
  // Drops the dots shown and follows nothing.
  void Clear();
  // The dots shown.
  int Shown() const { return shown_; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void PutDot(Vec2 at);

  const Ball* ball_ = nullptr;
  Vec2 last_;
  int shown_ = 0;
  std::int32_t nivel_ = 0;  // the level the path was drawn on
};
