// The relay between the ad buttons and the SDK's adapter: it holds the reward that the next video earns.
#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace velmarin {

class Label;

class AdsManager final : public Component {
 public:
  static inline Ref<AdsManager> Instance;
  // 1 while a video of that kind is loaded.
  static inline int& rewardAdsReady = PerRun<int>();
  static inline int& interstitialAdsReady = PerRun<int>();

  // The last one that was set wins.
  Action rewardAction;
  // Optional: shows `rewardAdsReady`.
  Ref<Label> AdsReadyText;

  void PlayAd(Action reward);
  void PlayRewardAd();
  void GetReward() const;
  // An interstitial, which earns nothing.
  void PlayVideoAd();
  void SetAdsReadyText() const;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace velmarin
