// The points of each kill and break, shown where they happened: a number in
// the interface's font that pops in, rises 1.6 world units and fades out
// over 1.1 s (a block's "+100" small and pale, an enemy's points large and
// gold, the last enemy's larger still). Presentation only: the score itself
// is the match controller's.
//
// The pop-ups are a fixed pool of labels laid out with the match interface
// (BuildScorePopups, under the canvas, before the HUD so that the HUD's
// panels draw over them); Mostrar takes the oldest. In its per-frame step
// the component ages them on scaled game time (a pause holds them) and puts
// each over its world point through the main camera, its picture's shake
// included. ScorePopups::scorePopups is the instance, set by the creation
// step and cleared when its object goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

class Text;

class ScorePopups : public Component {
 public:
  static inline ScorePopups* scorePopups = nullptr;
  static constexpr int kCount = 12;
  static constexpr float kSeconds = 1.1f;
  static constexpr float kRise = 1.6f;

  enum class Kind { kBloque, kEnemigo, kUltimoEnemigo };

  struct Popup {
    SceneObject* object = nullptr;
    std::vector<Text*> labels;  // the outline's copies first, the face last
    Vec2 world;                 // where the points were made
    Kind kind = Kind::kBloque;
    float age = -1;  // below 0 while free
    float alpha = 0;
    Vec2 shown;  // world point it stands over now
    Vec2 half;   // half its size in the world, near enough
  };
  std::vector<Popup> popups;  // laid out by BuildScorePopups

  // Points `puntos` made at `world`; nothing for 0 or fewer.
  void Mostrar(Vec2 world, std::int32_t puntos, Kind kind);
  int Alive() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void Place(Popup& p);
  int next_ = 0;
};

// The pool of pop-ups under `canvas`, with its component.
ScorePopups& BuildScorePopups(SceneObject& canvas);

// Shows points made at `world` when the match has its pop-ups.
void ShowPoints(Vec2 world, std::int32_t puntos, ScorePopups::Kind kind);
