// The bridge to the advertising service for the menu's reward: one rewarded
// video is kept requested in advance, shown when the player asks and one is
// ready, and 50 coins are paid when the service reports it watched to the
// end, whatever amount the service names. Ads::ads is the one instance.
//
// Creation step: if Ads::ads is already set, this component's object is
// destroyed (at the end of the frame) and nothing else happens; otherwise it
// becomes Ads::ads and its object survives scene loads (it must be a root).
// First frame of the instance, in order: rewardAd = the service's shared
// video; PedirReward(); HandleUserEarnedReward and the close handler are
// subscribed, once for the life of the instance (they are dropped when its
// object goes).
//
// Paying a reward (HandleUserEarnedReward), in order: coins + 50; the menu's
// balances (LevelManager::ActualizarTextos, when a menu is shown); the
// progress file written (Datos::GuardarDatos); the purchase sound
// (AudiosUI(2)); the next video requested.
//
// A video that fails to load, or that the player closes before the end,
// pays nothing. So that the reward control does not stay dead for the rest
// of the run, a video closed early is requested again at once, and a tap on
// the control with no video in hand (the last load failed) asks for one; the
// tap itself still shows nothing.
//
// All handlers run on the main thread, in the input phase of a frame
// (platform/ads.h). rewardID, the service's unit identifier, is authored in
// content/ads.json and set by the template (menu/templates/ads_template.h)
// before the object becomes active.
#pragma once

#include <string>

#include "platform/scene.h"

class RewardedVideo;
struct AdReward;

class Ads : public Component {
 public:
  static inline Ads* ads = nullptr;
  static constexpr int kMonedasPorReward = 50;

  RewardedVideo* rewardAd = nullptr;
  std::string rewardID;

  // Shows the rewarded video if one is loaded; otherwise shows nothing.
  void MostrarReward();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void PedirReward();
  void HandleUserEarnedReward(RewardedVideo& sender, const AdReward& reward);

  int rewardKey_ = 0;  // the subscriptions, for Unsubscribe
  int closedKey_ = 0;
};
