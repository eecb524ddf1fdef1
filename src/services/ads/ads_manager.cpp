/*
 * Holds the reward of the video asked for last, and runs it when the provider reports one as
 * earned.
 */
#include "services/ads/ads_manager.h"

#include <utility>

#include <fmt/core.h>

#include "engine/ui/label.h"
#include "services/ads/ads_provider.h"

namespace velmarin {

void AdsManager::PlayAd(Action reward) {
  rewardAction = std::move(reward);
  PlayRewardAd();
}

void AdsManager::PlayRewardAd() {
  AdsProvider::Instance->showRewardVideo();
  // Setting this after the show call is in time, as the provider handles reports only in its next
  // OnFrame.
  AdsProvider::Instance->OnReward = [this] { GetReward(); };
}

void AdsManager::GetReward() const {
  if (rewardAction) rewardAction();
}

void AdsManager::PlayVideoAd() { AdsProvider::Instance->showInterstitialAd(); }

void AdsManager::SetAdsReadyText() const {
  if (AdsReadyText) AdsReadyText->text = fmt::format("R{0}", rewardAdsReady);
}

}  // namespace velmarin
