// The match interface: every panel, label, star, coin and control that
// UIManager drives, laid out on the match canvas (reference 1920 x 1080,
// width and height matched half and half), and wired into UIManager's
// fields and into the controls' listeners.
//
// Anchors keep it whole from 4:3 to 21:9: the play HUD hangs from the top
// edge (level name top-left, the pause control beside it, the player level
// and experience bar top-centre, the score top-right), the outcome controls
// from the side edges (restart left, next level right, continue
// bottom-right), the coin counter of the win screen from the top-right and
// the win, loss and pause screens from the centre and the top.
//
// Built hidden where UIManager's steps expect them: the HUD and score
// panels parked for their first slide, controls 0, 2, 3 parked off screen,
// the pause panel, the loss panel, the stars, the win score and the coin
// panel inactive, the filled stars at scale 0.
//
// Controls are named for tools (tirachinas-sim's press NAME): "NextLevel"
// (control 0), "Pause" (1), "Continue" (2), "Restart" (3); on the pause
// panel "Resume", "PauseRestart", "Exit"; "LossExit" on the loss panel and
// "WinExit" on the win screen.
//
// `canvas` is the canvas's root object; UIManager's contenedorDatos must be
// set (the level names and the coins' resting places come from it). Build
// it after the card bar, so that the outcome screens and the pause panel are
// drawn over it.
#pragma once

class SceneObject;
class UIManager;

void BuildMatchInterface(SceneObject& canvas, UIManager& ui);
