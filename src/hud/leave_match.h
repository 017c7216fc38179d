// Where leaving a match goes: back one scene in build order, to the menu.
//
// Until the menu has its level select and scene curtain, the menu scene
// cannot offer a level to play, so leaving loads the match scene again, and
// the match scene, finding no level chosen (LevelManager::nivel is 0 after
// leaving), opens the level the application opened first (OpenMatch
// records it in firstLevel): the player starts that level afresh. Salir
// calls this as its scene step.
#pragma once

namespace LeaveMatch {
inline int firstLevel = 1;
// Asks for the scene change; it happens at the end of a later frame.
void LoadPreviousScene();
}  // namespace LeaveMatch
