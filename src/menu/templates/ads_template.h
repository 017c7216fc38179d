// The rewarded video's parts that the menu places:
//
// AdsTemplate(rewardID): the persistent object "Ads" with the Ads component
// (menu/ads.h) on the authored unit identifier (LoadedGame::rewardID, from
// content/ads.json). Instantiate it at the top level of the start scene,
// among the other persistent components; a later copy destroys itself.
//
// BuildRewardButton(parent, position): the reward control "RewardVideo",
// 250 x 112 canvas units centred at `position` from the parent's centre: a
// green control showing a play sign, "+50" and a coin. A press calls
// LevelManager::levelManager->BotonReward(), which shows the video when one
// is loaded and does nothing otherwise.
#pragma once

#include <string>

#include "platform/math.h"
#include "platform/scene.h"

class Button;

inline constexpr const char* kAdsTemplateName = "Ads";
inline constexpr const char* kRewardButtonName = "RewardVideo";

ObjectTemplate AdsTemplate(const std::string& rewardID);
Button& BuildRewardButton(SceneObject& parent, Vec2 position);
