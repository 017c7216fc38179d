// The runner's verbs for the whole game (tirachinas-sim --scene menu, or the
// game's --events from its start), which work in whichever scene is shown:
//   wait-scene NAME  the events after it wait until the scene NAME ("Menu",
//                    "Partida") is shown; their times then count from the
//                    frame it was shown on
//   slide NAME V     a tap of the tap finger on the slider called NAME at the
//                    place of the value V (within its range, e.g. -60 to 0
//                    dB); a slider in whole numbers takes a whole V exactly
// and FindControl, through which `press NAME` (card_camera_verbs.cpp) finds
// any named control of the scene shown, and a level button by its number.
//
// A slide that cannot land refuses the run: the slider missing, not shown,
// off the screen, or the value outside its range.
#pragma once

#include <string>

class SceneObject;

// The control called `name` in the scene shown, or, for a name that is a
// number N, the level button "BotonNivelN" of the menu's level grid; nullptr
// if there is none.
SceneObject* FindControl(const std::string& name);
