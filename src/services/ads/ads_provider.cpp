/*
 * Loads and shows ads through the SDK and turns its reports into game state. The SDK may call from
 * any thread, so each listener only posts work, which OnFrame then runs. A video goes from Load to
 * a Loaded report, then to Show, and after Closed straight on to the next load. Banners take a
 * path of their own, which does nothing until isShowBanner is set.
 */
#include "services/ads/ads_provider.h"

#include <utility>

#include "core/build_settings.h"
#include "core/game_tools.h"
#include "engine/app/app.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "services/ads/ads_manager.h"

namespace velmarin {
namespace {

using Kind = AdReport::Kind;

constexpr int kBannerHeight = 100;

const std::string& Placement(AdFormat format) {
  const BuildSettings& settings = BuildSettings::Current();
  if (format == AdFormat::Banner) return settings.adBannerPlacement;
  return format == AdFormat::RewardedVideo ? settings.adRewardedPlacement : settings.adInterstitialPlacement;
}

void SetReady(AdFormat format, bool isReady) {
  (format == AdFormat::RewardedVideo ? AdsManager::rewardAdsReady : AdsManager::interstitialAdsReady) =
      isReady;
  // The flags are static and are set even while there is no AdsManager; only the text needs one.
  if (AdsManager::Instance) AdsManager::Instance->SetAdsReadyText();
}

}  // namespace

void AdsProvider::Post(Action work) {
  const std::scoped_lock lock(postedMutex_);
  posted_.push_back(std::move(work));
}

void AdsProvider::OnFrame() {
  std::unique_lock lock(postedMutex_);
  // The queue is taken whole and the lock released before any work runs, because work can lead to
  // another Post, as when LoadAds is answered at once. With the mutex still held that would hang;
  // this way the new work waits for the next frame.
  const std::vector<Action> due = std::exchange(posted_, {});
  lock.unlock();
  for (const Action& work : due) work();
}

void AdsProvider::Init() {
  // The exchange tests and sets the flag in one step, so a second call during a start returns
  // here.
  if (hasInited || std::exchange(isIniting, true)) return;
  const BuildSettings& settings = BuildSettings::Current();
  sdk_->SetChannel(settings.adChannel, settings.adSubChannel);
  sdk_->SetDebugLogging(false);
  sdk_->RequestUserLocation([this](AdSdk::Location location) {
    Post([this, location] {
      Log::Info("ads: user location {}", static_cast<int>(location));
      const bool mustAsk =
          location == AdSdk::Location::EuropeanUnion && sdk_->ConsentLevel() == AdSdk::Consent::Undecided;
      if (mustAsk) sdk_->ShowConsentDialog();
    });
  });
  sdk_->Init(settings.adAppId, settings.adAppKey, [this](bool hasSucceeded, std::string message) {
    Post([this, hasSucceeded, message = std::move(message)] {
      hasInited = hasSucceeded;
      // Cleared after a failure too, so that a later Init can try again.
      isIniting = false;
      if (hasSucceeded) return LoadAds();
      Log::Info("ads: the SDK did not start: {}", message);
    });
  });
}

void AdsProvider::ListenTo(AdFormat format) {
  // The insertion fails for a format already heard, so repeated loads do not set its listener
  // again.
  if (!heardFormats_.insert(format).second) return;
  Log::Info("ads: listening at placement {}", Placement(format));
  sdk_->SetListener(format, [this, format](AdReport report) {
    Post([this, format, report = std::move(report)] {
      Log::Info("ads: event {} of format {}: {} {}", static_cast<int>(report.kind), static_cast<int>(format),
                report.code, report.message);
      format == AdFormat::Banner ? OnBannerReport(report) : OnVideoReport(format, report);
    });
  });
}

void AdsProvider::LoadVideo(AdFormat format) {
  // A video that is already loaded needs no new load and so brings no report; the flag is set here
  // instead.
  if (heardFormats_.contains(format) && sdk_->IsReady(format, Placement(format)))
    return SetReady(format, true);
  ListenTo(format);
  sdk_->Load(format, Placement(format), {});
}

void AdsProvider::ShowVideo(AdFormat format) {
  if (!sdk_->IsReady(format, Placement(format))) return LoadVideo(format);
  sdk_->Show(format, Placement(format));
}

void AdsProvider::OnVideoReport(AdFormat format, const AdReport& report) {
  if (report.kind == Kind::Loaded || report.kind == Kind::LoadFailed) {
    SetReady(format, report.kind == Kind::Loaded);
  } else if (report.kind == Kind::PlayStarted) {
    GameTools::GamePause("ads");
    Audio::SetMasterVolume(0);
  } else if (report.kind == Kind::Closed) {
    Audio::SetMasterVolume(1);
    GameTools::GameResume("ads");
    // The video is used up, so the flag drops before LoadVideo, which may raise it again. The
    // reward runs last, once the sound is back and the "ads" pause is over, as it can start a
    // pause of its own.
    SetReady(format, false);
    LoadVideo(format);
    if (format == AdFormat::RewardedVideo && report.isRewarded && OnReward) OnReward();
  }
}

void AdsProvider::OnBannerReport(const AdReport& report) {
  if (report.kind == Kind::Loaded) {
    hasLoadBanner = true;
    // The load may have been started by showBannerAd itself; called again, it now gets past its
    // hasLoadBanner test.
    showBannerAd();
  } else if (report.kind == Kind::Impression || report.kind == Kind::CloseTapped) {
    hasShowBanner = report.kind == Kind::Impression;
  }
}

void AdsProvider::loadBannerAd() {
  if (!isShowBanner) return;
  ListenTo(AdFormat::Banner);
  const int width = static_cast<int>(App::ScreenSize().x);
  // A screen 1080 wide asks for the size "1080x100" and the adaptive width "1080".
  sdk_->Load(AdFormat::Banner, Placement(AdFormat::Banner),
             {{"size", fmt::format("{}x{}", width, kBannerHeight)},
              {"adaptive_width", std::to_string(width)},
              {"adaptive_orientation", "current"}});
}

void AdsProvider::showBannerAd() {
  if (!isShowBanner || hasShowBanner) return;
  if (!hasLoadBanner) return loadBannerAd();
  sdk_->Show(AdFormat::Banner, Placement(AdFormat::Banner));
}

void AdsProvider::removeBannerAd() {
  sdk_->CleanBanner(Placement(AdFormat::Banner));
  // Otherwise showBannerAd would take the banner for shown and return early.
  hasShowBanner = false;
}

void AdsProvider::hideBannerAd() { sdk_->SetBannerHidden(Placement(AdFormat::Banner), true); }

void AdsProvider::reshowBannerAd() { sdk_->SetBannerHidden(Placement(AdFormat::Banner), false); }

}  // namespace velmarin
