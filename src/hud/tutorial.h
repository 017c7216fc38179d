// The first-time player's way in: a hand that shows what to do, and a hint
// the first time something new appears. One per match scene, on the match
// canvas between the card bar and the match interface (so that the hand
// points over the cards and the pause and outcome screens cover it),
// reachable as Tutorial::tutorial.
//
// The hand (on a level whose record has a tutorial sprite, until the player
// has done each once):
//   pick  taps the first card that can be picked, while the slingshot is
//         empty and the card bar stands shown;
//   pull  once a card has ever been picked, while a character sits in the
//         slingshot and the player is not aiming: presses the pouch and
//         draws it back to the level's tutorial position (from the
//         slingshot's anchor), where a ring stays while the player aims
//         (3.3 s a cycle: it presses the pouch 0.6 s, draws it back over
//         1.1 s and holds it at the ring 0.6 s).
// A press on the empty slingshot shows the pick hand again for a while, on
// any level. The hints, one at a time, in a bubble under the top bar:
//   ability  the first pick of a character type that has an ability, once
//            the player has thrown before: how to fire it; after the throw
//            the hand taps the character until its ability is fired or
//            spent;
//   tank, balloons, water  the first level that holds them, once the
//            camera's opening move is over; the hand points at the first
//            of them (the water of a pit: a terrain piece of the water
//            profile) until the player aims. Each goes at the first throw
//            after it has been read for kHintSeconds.
// What has been done and shown is kept in the settings store (1 under the
// keys below) and never shown again. Nothing here blocks a press, holds the
// game or changes anything of the match: the hand and the bubble catch no
// pointer, and everything moves on its own clock of game time.
//
// Hooks (all on the main thread): NivelNuevo from the match controller's
// tutorial step (a level laid; also noticed by the per-frame step),
// CartaElegida from the deck's pick, Lanzado from the slingshot's throw,
// HondaVacia from a press on the slingshot with nothing in it. The
// per-frame step places the hand and the bubble. Everything shows only
// while the game runs, enemies remain and the camera's opening move is over.
//
// The scene sets every reference (hud/templates/tutorial_layout.h) before
// the object becomes active.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/math.h"
#include "platform/scene.h"

class Ball;
class CanvasGroup;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
struct ContenedorDatos;

class Tutorial : public Component {
 public:
  static inline Tutorial* tutorial = nullptr;

  // The settings keys, in the order the dump lists them.
  static constexpr const char* kCarta = "TutorialCarta";
  static constexpr const char* kHonda = "TutorialHonda";
  static constexpr const char* kTanque = "PistaTanque";
  static constexpr const char* kGlobos = "PistaGlobos";
  static constexpr const char* kAgua = "PistaAgua";
  static constexpr int kTiposConHabilidad = 5;
  static constexpr std::array<const char*, kTiposConHabilidad> kHabilidad = {
      "PistaHabilidad0", "PistaHabilidad1", "PistaHabilidad2", "PistaHabilidad3", "PistaHabilidad4"};
  // The terrain profile of a pit's water.
  static constexpr const char* kPerfilAgua = "agua";
  // A hint is read this long before a throw may send it away.
  static constexpr float kHintSeconds = 4;
  // A press on the empty slingshot shows the pick hand this long.
  static constexpr float kNudgeSeconds = 3;

  enum class Mano { kNinguna, kCarta, kHonda, kToque, kSenala };

  ContenedorDatos* contenedorDatos = nullptr;
  RectTransform* mano = nullptr;  // the hand; its pivot is the fingertip
  Image* manoImagen = nullptr;
  SpriteRef spriteMano;             // the hand at rest, where the level names none
  SpriteRef spriteManoPulsa;        // the hand pressing
  SceneObject* objetivo = nullptr;  // the ring at the end of the hand's pull
  RectTransform* pista = nullptr;   // the hint's bubble
  CanvasGroup* pistaGrupo = nullptr;
  Image* pistaIcono = nullptr;
  Text* pistaTexto = nullptr;

  void NivelNuevo();
  void CartaElegida(int tipo);
  void Lanzado(const Ball& ball);
  void HondaVacia();

  // For the dump and the tests.
  static std::vector<const char*> Keys();
  bool Done(std::string_view key) const;
  Mano ManoMostrada() const { return manoMostrada_; }
  // The fingertip in screen pixels, while the hand shows.
  std::optional<Vec2> PuntaMano() const;
  // The key of the hint on the screen, or nullptr (also while one waits
  // for the game to run again).
  const char* PistaMostrada() const;
  std::string TextoPista() const;
  // The end of the hand's pull on the play plane, while its ring shows.
  std::optional<Vec2> Objetivo() const;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  struct Hint {
    const char* key = nullptr;
    std::string text;
    SpriteRef icon;
    int tipo = -1;  // the character type of an ability hint
    float shown = 0;
    bool thrown = false;  // a throw came after it appeared
  };

  void Mark(const char* key);
  bool Gate() const;
  bool Loaded() const;
  void StartHint(Hint hint);
  void UpdateHint(bool gate, float dt);
  Mano PickHand(Vec2& at, bool& pressing);
  void PlaceHand(Mano which, Vec2 screen, bool pressing, float alpha);
  std::optional<Vec2> PointAt() const;
  std::optional<Vec2> CardScreen() const;

  std::vector<std::string> done_;  // the keys stored as done
  std::int32_t nivel_ = 0;
  std::vector<Hint> cola_;  // the level's hints still to show
  std::optional<Hint> pistaActual_;
  const Ball* toque_ = nullptr;  // the thrown character the hand taps
  float toqueDesde_ = 0;
  float nudge_ = 0;
  float reloj_ = 0;  // the hand's cycle
  Mano manoMostrada_ = Mano::kNinguna;
  Mano manoAnterior_ = Mano::kNinguna;
};
