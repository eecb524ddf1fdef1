/*
 * Plays a pretend ad, so that the game can go through its ad flow without a network. Init decides
 * whether anything can load, Load marks a format as loaded, and Show uses up that mark and spawns
 * the clip. The clip ends in Close, through its countdown or its close button, and Close sends the
 * final report. StandInAds::fault is read at each of these steps, so it can be changed while the
 * game runs.
 */
#include "services/ads/stand_in_ad_sdk.h"

#include <set>
#include <thread>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/ad_sdk.h"

namespace velmarin {
namespace {

using Fault = StandInAds::Fault;
using Kind = AdReport::Kind;

// A real SDK answers from threads of its own. Waiting for this one keeps every run of the game the same.
template <class Listener, class... Args>
void Answer(const Listener& listener, Args... args) {
  // The caller is held until the listener returns, so a listener must not wait for the calling
  // thread or for a lock it holds. Those of AdsProvider only queue work.
  if (listener) std::thread(listener, std::move(args)...).join();
}

class StandInAdSdk final : public AdSdk {
 public:
  void SetChannel(const std::string&, const std::string&) override {}
  void SetDebugLogging(bool) override {}
  void RequestUserLocation(std::function<void(Location)> listener) override {
    Answer(listener, Location::Unknown);
  }
  Consent ConsentLevel() const override { return Consent::Undecided; }
  void ShowConsentDialog() override {}
  void SetBannerHidden(const std::string&, bool) override {}
  void CleanBanner(const std::string&) override {}

  void Init(const std::string&, const std::string&,
            std::function<void(bool, std::string)> listener) override {
    isStarted_ = StandInAds::fault != Fault::Start;
    Answer(listener, isStarted_, std::string(isStarted_ ? "" : "no network"));
  }

  void SetListener(AdFormat format, Listener listener) override { listeners_[format] = std::move(listener); }

  bool IsReady(AdFormat format, const std::string&) const override { return loaded_.contains(format); }

  void Load(AdFormat format, const std::string&, const Extras&) override {
    // Banners fail here even with no fault set.
    if (!isStarted_ || StandInAds::fault == Fault::Load || format == AdFormat::Banner) {
      return Report(format, {.kind = Kind::LoadFailed, .code = 1, .message = "no ad to show"});
    }
    loaded_.insert(format);
    Report(format, {Kind::Loaded});
  }

  void Show(AdFormat format, const std::string&) override {
    // The mark goes before the clip is spawned, so even a failed play uses up the ad and needs a
    // new Load.
    if (loaded_.erase(format) == 0) return;
    Object* clip = StandInAds::fault == Fault::Play ? nullptr : Assets::Spawn("AdClip");
    if (!clip) {
      Report(format, {.kind = Kind::PlayFailed, .code = 2, .message = "the clip does not play"});
      // Closed follows a failure as well; it is what makes the provider load the next video.
      return Report(format, {Kind::Closed});
    }
    Report(format, {Kind::PlayStarted});
    auto& closeButton = clip->At<Button>("Safe/CloseBtn");
    closeButton.onClick.Listen([=, this] { Close(format, *clip, false); });
    // The routine belongs to the clip's own button, so closing the clip early also ends the
    // countdown, and no second Closed follows.
    closeButton.Start(Play(format, *clip));
  }

 private:
  // A format without a listener yields an empty one, which Answer skips.
  void Report(AdFormat format, AdReport report) { Answer(listeners_[format], std::move(report)); }

  Routine Play(AdFormat format, Ref<Object> clip) {
    // With kClipSeconds at 5 the label counts 5, 4, 3, 2, 1, and the clip ends after five seconds.
    for (int left = StandInAds::kClipSeconds; left > 0; --left) {
      clip->At<Label>("Safe/Countdown/Seconds").text = std::to_string(left);
      co_await RealSeconds(1);
    }
    Report(format, {Kind::PlayEnded});
    Close(format, *clip, format == AdFormat::RewardedVideo);
  }

  void Close(AdFormat format, Object& clip, bool isRewarded) {
    clip.Hide();
    clip.Destroy();
    // The provider does not act on Rewarded; it goes by isRewarded in the Closed report that comes
    // after.
    if (isRewarded) Report(format, {Kind::Rewarded});
    Report(format, {Kind::Closed, isRewarded});
  }

  std::map<AdFormat, Listener> listeners_;
  std::set<AdFormat> loaded_;
  bool isStarted_ = false;
};

}  // namespace

std::unique_ptr<AdSdk> AdSdk::Make() { return std::make_unique<StandInAdSdk>(); }

}  // namespace velmarin
