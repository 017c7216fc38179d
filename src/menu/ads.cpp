#include "menu/ads.h"

#include "data/datos.h"
#include "menu/audio_manager.h"
#include "menu/level_manager.h"
#include "platform/ads.h"

void Ads::OnCreate() {
  if (ads != nullptr) {
    Destroy(Object());
    return;
  }
  ads = this;
  DontDestroyOnLoad(Object());
}

void Ads::OnFirstFrame() {
  if (ads != this) return;
  rewardAd = &RewardedVideo::Shared();
  PedirReward();
  rewardKey_ = rewardAd->RewardEarned().Subscribe(
      [this](RewardedVideo& sender, const AdReward& reward) { HandleUserEarnedReward(sender, reward); });
  // After a paid video the next one is already on its way and this asks
  // for nothing more; after one closed early it asks again.
  closedKey_ = rewardAd->Closed().Subscribe([this](RewardedVideo&) { PedirReward(); });
}

void Ads::OnDestroy() {
  if (ads != this) return;
  if (rewardAd) {
    rewardAd->RewardEarned().Unsubscribe(rewardKey_);
    rewardAd->Closed().Unsubscribe(closedKey_);
  }
  ads = nullptr;
}

void Ads::PedirReward() { rewardAd->Load(rewardID, AdRequest{}); }

void Ads::MostrarReward() {
  if (rewardAd == nullptr) return;  // before the first frame
  if (rewardAd->IsLoaded()) {
    rewardAd->Show();
    return;
  }
  // Nothing while a request is pending; a new request after a failed one.
  PedirReward();
}

void Ads::HandleUserEarnedReward(RewardedVideo&, const AdReward&) {
  Datos::datos->datosSO->datosManager.coins += kMonedasPorReward;
  if (LevelManager::levelManager) LevelManager::levelManager->ActualizarTextos();
  Datos::datos->GuardarDatos();
  AudioManager::UI(2);
  PedirReward();
}
