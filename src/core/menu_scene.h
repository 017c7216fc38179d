// The menu scene (build index 0), for now only what the game needs to start:
// the runtime configuration and the two persistent components.
//
// Layout, in this order (Datos first, because its creation step resets the
// live progress and reads both files before anything else reads them):
//   "Datos"         Datos, pointing at the game's progress asset
//   "AudioManager"  the audio player (menu/templates), on the game's audio
//                   asset
// Both survive scene loads; a second visit to the menu makes copies that
// destroy themselves (their creation steps still read the files and apply
// the volumes).
//
// Building the scene first applies the start-up configuration: tween
// capacities 50 and 15, vertical sync on every refresh, 60 frames a second,
// and physics stepping held (game-driven), so that the first level's objects
// stand still until its dissolve-in completes.
#pragma once

class Scene;
struct LoadedGame;

void ApplyStartConfiguration();
void BuildMenuScene(Scene& scene, LoadedGame& game);
