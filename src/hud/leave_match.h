// Where leaving a match goes: back one scene in build order, to the menu,
// behind the curtain (TransicionEscenas::TransicionEntrada(-1)). A match
// opened without the start scene's curtain (a test that builds the match
// scene alone) loads the scene before it at once instead. Salir calls this
// as its scene step.
#pragma once

namespace LeaveMatch {
// Asks for the scene change; it happens at the end of a later frame.
void LoadPreviousScene();
}  // namespace LeaveMatch
