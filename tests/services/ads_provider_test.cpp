/*
 * Drives the ads adapter against an SDK that only writes down the calls it gets, so a test can
 * compare them with a list such as "Listen Banner", "Load Banner". The tests also play the SDK's
 * other half: they send reports, which arrive on a separate thread and take effect in the next
 * frame. After that frame they check the pause list, the volume, the rewards and the flags for ads
 * that are ready.
 */
#include "services/ads/ads_provider.h"

#include <thread>

#include <gmock/gmock.h>

#include "core/game_tools.h"
#include "engine/app/app.h"
#include "engine/audio/audio.h"
#include "services/ads/ads_manager.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = AdReport::Kind;

// Notes every call that the adapter makes, and answers only when told to, from a thread of its own.
class RecordingAdSdk final : public AdSdk {
 public:
  explicit RecordingAdSdk(std::vector<std::string>& calls) : calls_(calls) {}

  void Report(AdFormat format, AdReport report) {
    // Joining at once means that the listener has returned before the test goes on, so the two
    // threads do not overlap. at() throws if no listener was set, so a format has to be loaded
    // once before it can report.
    std::thread(listeners_.at(format), std::move(report)).join();
  }

  // The formats for which IsReady answers yes. Loading adds nothing here; the test has to do it.
  std::set<AdFormat> ready;
  Extras lastExtras;

 private:
  void Note(std::string_view call, AdFormat format) {
    constexpr std::string_view kNames[] = {"Rewarded", "Interstitial", "Banner"};
    // The format's value is the index, so the names have to stay in the order of the AdFormat
    // enumerators.
    calls_.push_back(fmt::format("{} {}", call, kNames[static_cast<int>(format)]));
  }

  // These calls are not noted, so the expected lists hold only listening, loading, showing and the
  // handling of banners.
  void SetChannel(const std::string&, const std::string&) override {}
  void SetDebugLogging(bool) override {}
  void RequestUserLocation(std::function<void(Location)>) override {}
  Consent ConsentLevel() const override { return Consent::Given; }
  void ShowConsentDialog() override {}
  void Init(const std::string&, const std::string&, std::function<void(bool, std::string)>) override {}

  void SetListener(AdFormat format, Listener listener) override {
    Note("Listen", format);
    listeners_[format] = std::move(listener);
  }
  bool IsReady(AdFormat format, const std::string&) const override { return ready.contains(format); }
  void Load(AdFormat format, const std::string&, const Extras& extras) override {
    Note("Load", format);
    lastExtras = extras;
  }
  void Show(AdFormat format, const std::string&) override { Note("Show", format); }
  void SetBannerHidden(const std::string&, bool isHidden) override {
    Note(isHidden ? "Hide" : "Reshow", AdFormat::Banner);
  }
  void CleanBanner(const std::string&) override { Note("Clean", AdFormat::Banner); }

  // This is the test's own list, so the test can clear it between steps.
  std::vector<std::string>& calls_;
  std::map<AdFormat, Listener> listeners_;
};

class AdsProviderTest : public EngineFixture {
 protected:
  AdsProviderTest() {
    auto sdk = std::make_unique<RecordingAdSdk>(calls);
    // The provider takes over the SDK in the next line, so the plain pointer has to be saved
    // first. The local variable hides the member, hence `this->`.
    this->sdk = sdk.get();
    ads = Object::Create("Ads").Add<AdsProvider>(std::move(sdk));
    ads->OnReward = [this] { ++rewards; };
    Frames(1);
  }

  // The adapter hears of it in the next frame.
  void Report(AdFormat format, AdReport report) {
    // This is a copy, compared after the SDK's thread has ended but before the frame in which the
    // report may take effect.
    const auto paused = GameTools::PauseId;
    sdk->Report(format, std::move(report));
    EXPECT_EQ(GameTools::PauseId, paused) << "nothing changes on the SDK's thread";
    Frames(1);
  }

  std::vector<std::string> calls;
  RecordingAdSdk* sdk = nullptr;
  Ref<AdsProvider> ads;
  int rewards = 0;
};

TEST_F(AdsProviderTest, AnInterstitialLoadsPausesAndSilencesTheGameAndEarnsNothing) {
  // With nothing ready, the wish to play an ad turns into a load, and the listener is set before
  // it so that no report is missed.
  Object::Create("Relay").Add<AdsManager>().PlayVideoAd();
  EXPECT_THAT(calls, ElementsAre("Listen Interstitial", "Load Interstitial")) << "nothing to show yet";
  Report(AdFormat::Interstitial, {Kind::Loaded});
  EXPECT_EQ(AdsManager::interstitialAdsReady, 1);
  EXPECT_EQ(AdsManager::rewardAdsReady, 0);

  sdk->ready.insert(AdFormat::Interstitial);
  calls.clear();
  ads->loadInterstitialAd();
  ads->showInterstitialAd();
  EXPECT_THAT(calls, ElementsAre("Show Interstitial")) << "a loaded one is not loaded again";

  // The ad on screen is used up, so the close below finds none ready and asks for another.
  sdk->ready.clear();
  Report(AdFormat::Interstitial, {Kind::PlayStarted});
  EXPECT_THAT(GameTools::PauseId, ElementsAre("ads"));
  EXPECT_EQ(Audio::MasterVolume(), 0);
  // The report claims a reward on purpose: an interstitial must not pay one even then.
  Report(AdFormat::Interstitial, {.kind = Kind::Closed, .isRewarded = true});
  EXPECT_THAT(GameTools::PauseId, IsEmpty());
  EXPECT_EQ(Audio::MasterVolume(), 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_THAT(calls, ElementsAre("Show Interstitial", "Load Interstitial")) << "the next one is asked for";

  // A failed load has to take back the flag that the earlier Loaded report had set.
  Report(AdFormat::Interstitial, {.kind = Kind::LoadFailed, .code = 3});
  EXPECT_EQ(AdsManager::interstitialAdsReady, 0);
}

TEST_F(AdsProviderTest, BannersThatAreNotAllowedNeverReachTheSdkButCanAlwaysBeTakenDown) {
  const struct {
    // isShowBanner is left at its default here, which bars banners; the next test sets it. Taking
    // one down must still get through, or a banner shown earlier could stay on screen.
    const char* name;
    void (AdsProvider::*operation)();
    bool reachesWhenBarred;
  } cases[] = {
      {"load", &AdsProvider::loadBannerAd, false},    {"show", &AdsProvider::showBannerAd, false},
      {"hide", &AdsProvider::hideBannerAd, true},     {"reshow", &AdsProvider::reshowBannerAd, true},
      {"remove", &AdsProvider::removeBannerAd, true},
  };
  for (const auto& [name, operation, reachesWhenBarred] : cases) {
    SCOPED_TRACE(name);
    calls.clear();
    ((*ads).*operation)();
    EXPECT_EQ(calls.empty(), !reachesWhenBarred);
  }
}

TEST_F(AdsProviderTest, AnAllowedBannerShowsOnceItHasLoadedAndUntilItIsClosed) {
  ads->isShowBanner = true;
  ads->showBannerAd();
  EXPECT_THAT(calls, ElementsAre("Listen Banner", "Load Banner"));
  // On a screen 1080 wide, the size would read "1080x100" and the adaptive width "1080".
  const int width = static_cast<int>(App::ScreenSize().x);
  EXPECT_EQ(sdk->lastExtras["size"], fmt::format("{}x100", width));
  EXPECT_EQ(sdk->lastExtras["adaptive_width"], std::to_string(width));

  calls.clear();
  Report(AdFormat::Banner, {Kind::Loaded});
  EXPECT_TRUE(ads->hasLoadBanner);
  EXPECT_THAT(calls, ElementsAre("Show Banner")) << "it shows as soon as it has loaded";
  // The impression marks the banner as on screen, and the second request to show it then does
  // nothing.
  Report(AdFormat::Banner, {Kind::Impression});
  ads->showBannerAd();
  EXPECT_THAT(calls, ElementsAre("Show Banner")) << "one on screen is not shown again";

  // A tap on the close button clears that mark, so the banner can be shown again. No second load
  // appears in the calls, because the loaded one still serves.
  Report(AdFormat::Banner, {Kind::CloseTapped});
  EXPECT_FALSE(ads->hasShowBanner);
  ads->showBannerAd();
  Report(AdFormat::Banner, {Kind::Impression});
  EXPECT_TRUE(ads->hasShowBanner);
  ads->removeBannerAd();
  EXPECT_FALSE(ads->hasShowBanner);
  EXPECT_THAT(calls, ElementsAre("Show Banner", "Show Banner", "Clean Banner"));
}

}  // namespace
}  // namespace velmarin
