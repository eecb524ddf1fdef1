// The game's only contact with the advertising SDK. It keeps a rewarded video loaded, and holds the game
// paused and silent while one plays.
#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/object.h"
#include "services/ads/ad_sdk.h"

namespace velmarin {

class AdsProvider final : public Component {
 public:
  explicit AdsProvider(std::unique_ptr<AdSdk> sdk = AdSdk::Make()) : sdk_(std::move(sdk)) {}

  static inline Ref<AdsProvider> Instance;
  static inline bool& hasInited = PerRun<bool>();
  static inline bool& isIniting = PerRun<bool>();

  // Runs when a rewarded video has closed with its reward earned.
  Action OnReward;
  bool isShowBanner = false;
  bool hasLoadBanner = false;
  bool hasShowBanner = false;

  // Does nothing once it has succeeded, or while it is under way.
  void Init();
  void LoadAds() { loadRewardVideo(); }

  // Asked to show what is not loaded, these load it and show nothing.
  void loadRewardVideo() { LoadVideo(AdFormat::RewardedVideo); }
  void showRewardVideo() { ShowVideo(AdFormat::RewardedVideo); }
  void loadInterstitialAd() { LoadVideo(AdFormat::Interstitial); }
  void showInterstitialAd() { ShowVideo(AdFormat::Interstitial); }

  void loadBannerAd();
  void showBannerAd();
  void removeBannerAd();
  void hideBannerAd();
  void reshowBannerAd();

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { Init(); }
  void OnFrame() override;

  // The one operation that other threads may call: it has the next frame run `work`.
  void Post(Action work);
  void ListenTo(AdFormat format);
  void LoadVideo(AdFormat format);
  void ShowVideo(AdFormat format);
  void OnVideoReport(AdFormat format, const AdReport& report);
  void OnBannerReport(const AdReport& report);

  std::mutex postedMutex_;
  std::vector<Action> posted_;
  std::set<AdFormat> heardFormats_;
  // Last, so that its threads are gone before what they post to.
  std::unique_ptr<AdSdk> sdk_;
};

}  // namespace velmarin
