// The start scene (build index 0), where the application begins. It makes
// the four components that outlive every scene change, in this order:
//   "Datos"              Datos on the game's progress asset: its creation
//                        step resets the live progress and reads both of the
//                        player's files, before any menu reads them
//   "AudioManager"       the audio player (menu/templates), which applies the
//                        stored volume levels
//   "TransicionEscenas"  the curtain (menu/templates)
//   "Ads"                the rewarded-video bridge, on the authored unit
//                        (menu/templates/ads_template.h)
// then "Arranque", whose first frame asks for the next scene in build order,
// the menu, behind the curtain. A camera clears the screen in the curtain's
// colour meanwhile.
//
// The scene keeps pointers into `game`, which must outlive it.
#pragma once

class Scene;
struct LoadedGame;

void BuildStartScene(Scene& scene, LoadedGame& game);
