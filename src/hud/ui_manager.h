// The match screen's interface controller. One per match scene, reachable as
// UIManager::uIManager (set by the creation step, cleared when its object
// goes). It owns the HUD and score panels and their slides, the score label,
// the pause panel, the win and loss screens, the experience bar and the four
// controls botonActivables, which change role between play and the outcome
// screens:
//   0  next level (SiguienteNivel): parked right of the screen at x 180,
//      in at x -180 on the win screen, hidden on the last level;
//   1  pause (PauseEntrar): at the top, y -110 in play, up out of sight at
//      y 100 on the outcome screens;
//   2  continue after a win (BotonSiguiente): parked at (180, 125), in at
//      x -170 one second after the last enemy's death;
//   3  restart (Reiniciar): parked left of the screen at x -150, in at
//      x 130 on the outcome screens.
// Every move of a control is a tween of its anchored x or y over 0.5 s. The
// pause panel holds resume (PauseSalir), restart and exit (Salir); the loss
// and win screens each hold an exit too (lossExit, winExit), the win
// screen's usable only once its reward is written, like controls 0, 1, 3.
//
// Steps, in the order the engine runs them:
//   OnCreate      UIManager::uIManager = this;
//   OnFirstFrame  the HUD slides in (after 1.5 s), the score shows 0 and
//                 pulses once, the player level and experience bar, the
//                 coins owned and the level's name are shown;
//   OnFrame       the back key (Escape, a phone's back control) opens the
//                 pause panel (when the pause control could be pressed)
//                 and closes it again, and on an outcome screen presses its
//                 exit once that answers; losing the window's focus pauses
//                 (the game stays paused until the player resumes);
//   OnDestroy     clears UIManager::uIManager.
//
// Timelines (game time, so a pause holds them):
//   win   from the last enemy's death: continue slides in at 1 s, usable at
//         1.5 s; from its press T: experience banked and the progress file
//         written at T, the coin panel in and the level file written at
//         T + 0.2 s, coins counted one by one, cards, coins and progress
//         file written and the leaving controls usable at T + 1.4, 1.6 or
//         1.9 s for one, two or three stars;
//   loss  from the last launch: the check at 12 s, the HUD and card bar
//         leave, at 12.5 s the game stops and controls 1 and 3 move, they
//         are usable at 12.8 s, the loss panel is in with its sound at
//         13.25 s.
// Restart (Reiniciar) and the next level (SiguienteNivel) share the tween
// sweep (core/tween_sweep.h), the stop of every timed routine, the score
// reset, the common HUD reset ReiniciarHud and the attempt reset of the
// match controller; the next level also raises LevelManager::nivel and
// swaps the terrain. Leaving (Salir) holds the physics still, forgets the
// level's pools, sweeps, stops the routines and changes scene
// (hud/leave_match.h).
//
// The fields are the match interface's authored parts: the layout
// (hud/templates/match_interface.h) sets every one of them before the
// object becomes active. contenedorDatos points into the loaded content,
// which outlives the scene. Operations run on the main thread, from control
// listeners, tween callbacks, routine steps and the other components'
// calls; none may be called before the first frame of the match.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/routine.h"
#include "platform/scene.h"

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
struct ContenedorDatos;

class UIManager : public Component {
 public:
  static inline UIManager* uIManager = nullptr;

  // Anchored positions of the moves above.
  static constexpr float kHudScoreShownX = -128;
  static constexpr float kHudScoreParkedX = 128;
  static constexpr float kHudScoreWinX = 150;
  static constexpr float kPerdisteShownY = -150;
  static constexpr float kPerdisteGoneY = 800;
  static constexpr float kCoinsShownY = -100;
  static constexpr float kCoinsGoneY = 100;

  SceneObject* pause = nullptr;
  SceneObject* estrellas = nullptr;  // the win screen's stars; the coin icons rest in it
  RectTransform* hud = nullptr;
  RectTransform* hudScore = nullptr;
  RectTransform* hudScoreMenuGanaste = nullptr;
  RectTransform* perdiste = nullptr;
  RectTransform* coinsRectFija = nullptr;   // the fixed coin the flying coins reach
  RectTransform* coinsRectCoins = nullptr;  // the panel that carries the flying coins
  std::vector<Button*> botonActivables;     // the four controls, see above
  Text* textoScore = nullptr;
  Text* textoScoreMenuGanaste = nullptr;
  Text* coinsText = nullptr;
  Text* textoMapaNivel = nullptr;
  Text* textoNivel = nullptr;
  Image* fillNivel = nullptr;               // the experience bar, fill 0..1
  std::vector<RectTransform*> start;        // filled stars (3)
  std::vector<RectTransform*> startVacias;  // empty stars (3)
  std::vector<RectTransform*> coinsRect;    // the win screen's coin icons (6)
  bool activadorScore = true;               // no score pulse is running
  SceneObject* canvasParticulasUI = nullptr;
  std::vector<SceneObject*> particulasEstrellasUI;  // one star effect per star (3)
  CanvasGroup* canvasGroup = nullptr;               // gates all input on the interface
  ContenedorDatos* contenedorDatos = nullptr;
  Vec2 hudVector{116.5f, -125};  // x: the HUD panel's shown x (hidden at -x); y: its y
  float expTemporal = 0;         // experience of this attempt, not yet banked
  float expSiguienteNivel = 0;   // working copy of the stored one

  // The pause panel's resume control and the outcome screens' exits.
  Button* botonReanudar = nullptr;
  Button* lossExit = nullptr;
  Button* winExit = nullptr;

  // What the last win screen paid (0 until one opens, and after a reset),
  // the player level the experience bar shows and the starts of the win
  // routine since the scene was loaded; for tools and tests.
  int awardedStars = 0;
  int awardedCoins = 0;
  int shownLevel = 0;
  int winRoutinesStarted = 0;

  // ---- HUD, score, pause, restart, exit ----
  void HudAnimacion();
  // textoScore = the match score, then the pulse.
  void ActualizarTextoScore();
  // Scale 1.1 and back over 0.2 s; one pulse at a time.
  void AnimarTextoScore();
  void ResetearScore();
  void ReiniciarHud();
  void PauseEntrar();
  void PauseSalir();
  void Reiniciar();
  void Salir();

  // ---- experience ----
  // Adds to expTemporal while the stored player level is at most 14.
  void SumarExp(int sumarExp);
  void ActualizarDatosExp();
  // Banks expTemporal into the stored experience, raising the player level
  // (up to 15), writes the progress file and animates the bar.
  void ActualizarFillImage();

  // ---- win and loss ----
  // The win routine starts when the enemies group has no child left.
  void Ganar();
  void BotonSiguiente();
  void Puntuacion();
  void SetParentCoins();
  void AnimacionesCoins(int cantidadCoins, int cantidadEstrellas);
  void AnimacionCoinRectFija();
  void GuardadoStart();
  void SiguienteNivel();
  void PerdisteCorutina();
  void Perdiste();
  void AudioUIPerdiste();
  TimedRoutine Ganaste();
  TimedRoutine Perdiste2();
  TimedRoutine ActivarParticulas(int cantidadEstrellas);

  RectTransform& Control(int i) const;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  // The bar's animation from the shown level after `levels` gained, ending
  // at fill `fill`.
  void AnimarBarra(int levels, float fill);
  void SubirNivelMostrado();
  void MostrarNombreNivel();
  void SetLeavingControlsInteractable(bool on);
};
