// Where leaving a match goes: back one scene in build order, to the menu.
//
// Until the menu has its level select and scene curtain, the menu scene
// cannot offer a level to play, so leaving opens the match scene again at
// the level the application opened first (OpenMatch records it in
// firstLevel): the player starts that level afresh. Salir calls this as its
// scene step, after LevelManager::nivel went to 0.
#pragma once

namespace LeaveMatch {
inline int firstLevel = 1;
// Asks for the scene change; it happens at the end of a later frame.
void LoadPreviousScene();
}  // namespace LeaveMatch
