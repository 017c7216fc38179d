// The match scene (build index 2, after the menu): its authored objects,
// and the two resets that the match's controls call (restart and going on
// to the next level), for the tools that drive a match without pressing
// them.
//
// Layout, in this order (the creation steps run in it once the whole layout
// exists):
//   "GameManager"  GameManager, with the catalogue, the two explosion frame
//                  animations and the level builder of the loaded content,
//                  and the match's music loop (SceneMusic)
//   "Camara"       tagged "MainCamera": the perspective Camera (sky colour),
//                  Camara (its creation step puts it at (0, -3, -10)) and
//                  AspectUtility fitting the camera to the screen
//     "Fondo"        ParallaxBackdrop with the content's backdrops, on the
//                    play plane
//   "Limites"      four thick trigger boxes tagged "Limites" (left, right,
//                  top, bottom) around the play area of every level of the
//                  catalogue
//   "Water"        a trigger strip tagged "Water" across the play area,
//                  below the lowest ground, above the bottom bound
//   "UIManager"    UIManager, with the catalogue
//   "GameManagerCartas"  GameManagerCartas, with the card bar
//   "Canvas"       the match interface (1920 x 1080 reference), its group
//                  gating all input on it:
//     "HudPersonajes"  the card bar, bottom-centre, hidden at y -150, with
//                      the page control (hud/templates/hud_personajes_layout.h)
//     then the HUD, the controls, the win and loss screens and the pause
//     panel (hud/templates/match_interface.h), wired into UIManager
// The panels stand where the HUD's slides start from; the slides move them.
//
// The scene keeps pointers into `game`, which must outlive it.
#pragma once

class Scene;
struct LoadedGame;
struct NivelesSo;

void BuildMatchScene(Scene& scene, LoadedGame& game);

namespace MatchScene {

// The world rectangle that the bounds enclose: every level's terrain, edge
// colliders, objects, slingshot and camera range, with a margin.
struct PlayArea {
  float left = 0, right = 0, bottom = 0, top = 0;
  float ground = 0;  // the lowest terrain or edge point of any level
};
PlayArea PlayAreaOf(const LoadedGame& game);

// Both resets need a match scene whose first frame has run (the match
// controller exists and has built the level); call them on the main thread,
// between frames or from a control's listener. They are the interface's own
// (UIManager), for the tools that drive a match without pressing controls.
//
// Restart (UIManager::Reiniciar): the game running and the time scale 1,
// the attempt's experience dropped, the tween sweep, every timed routine
// stopped, the score and the HUD reset, the deck dealt again, then the
// attempt reset (GameManager::ReiniciarPelotas).
void Restart();

// Going on to the next level (UIManager::SiguienteNivel), after the enemies
// still alive are taken out of the enemies group (as after a win, when every
// one has died; so it may also be taken without a win): every routine
// stopped and the tween sweep, the terrain routine started while
// LevelManager::nivel names the level being left, nivel raised, the level
// rebuilt, the score reset, the attempt reset (which rebuilds once more, in
// the same frame), the HUD reset and the deck dealt again. The caller makes
// sure a next level exists.
//
// Whenever either reset comes, also while the terrain still moves in, the
// level ends whole: its terrain shown, its colliders laid and the slingshot
// at its place.
void NextLevel();

}  // namespace MatchScene
