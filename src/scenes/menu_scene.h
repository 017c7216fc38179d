// The menu scene (build index 1). Layout, in this order (the creation steps
// run in it once the whole layout exists):
//   "Camara"        the menu's camera and the landscape behind the interface
//                   (menu/templates/menu_backdrop.h)
//   "Canvas"        the menu's interface (menu/templates/menu_layout.h)
//   "LevelManager"  the menu controller LevelManager, on the game's level
//                   select, audio and configuration assets and the catalogue,
//                   with the navigation between the panels (MenuNavigation)
//                   and the menu's music loop "musica_menu" (SceneMusic)
// The controller's creation step applies the runtime configuration and
// builds the level select; it reads the live progress, which the start
// scene's Datos has read before (scenes/start_scene.h).
//
// The scene keeps pointers into `game`, which must outlive it.
#pragma once

class Scene;
struct LoadedGame;

inline constexpr const char* kMenuMusic = "musica_menu";
inline constexpr const char* kMatchMusic = "musica_partida";

void BuildMenuScene(Scene& scene, LoadedGame& game);
