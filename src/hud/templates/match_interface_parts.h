// The parts of the match interface (match_interface.h), each built under the
// canvas and wired into UIManager, and the palette they share.
#pragma once

#include "hud/templates/widgets.h"
#include "platform/math.h"

class SceneObject;
class UIManager;

namespace MatchInterface {

using Widgets::AddImage;
using Widgets::AddLabel;
using Widgets::AddRoundButton;
using Widgets::Element;

inline constexpr ColorF kPanel{1.f, 0.965f, 0.9f, 1};  // cream
inline constexpr ColorF kInk{0.29f, 0.18f, 0.1f, 1};   // warm dark brown
inline constexpr ColorF kGreen{0.3f, 0.73f, 0.28f, 1};
inline constexpr ColorF kRed{0.88f, 0.32f, 0.23f, 1};
inline constexpr ColorF kWhite{1, 1, 1, 1};
inline constexpr Vec2 kCentre{0.5f, 0.5f};

// The level name, the player level with its bar, the score, the coin
// counter and the four controls.
void BuildPlayHud(SceneObject& canvas, UIManager& ui);
// The stars, the win score with its exit.
void BuildWinScreen(SceneObject& canvas, UIManager& ui);
void BuildLossScreen(SceneObject& canvas, UIManager& ui);
// Over everything: a dimmed screen that takes every press, and the panel.
void BuildPauseScreen(SceneObject& canvas, UIManager& ui);

}  // namespace MatchInterface
