// What the game needs of an advertising SDK. It may call any listener from any thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace velmarin {

enum class AdFormat { RewardedVideo, Interstitial, Banner };

struct AdReport {
  enum class Kind {
    Loaded,
    LoadFailed,
    PlayStarted,
    PlayEnded,
    PlayFailed,
    Rewarded,
    Clicked,
    Closed,
    Impression,
    CloseTapped
  };

  Kind kind;
  // With Closed.
  bool isRewarded = false;
  // With a failure.
  int code = 0;
  std::string message;
};

class AdSdk {
 public:
  enum class Location { Unknown, EuropeanUnion, Elsewhere };
  enum class Consent { Undecided, Given, Refused };
  using Extras = std::map<std::string, std::string>;
  using Listener = std::function<void(AdReport)>;

  // Defined by the one file that is linked in as the SDK.
  static std::unique_ptr<AdSdk> Make();
  // No listener is called once this has returned.
  virtual ~AdSdk() = default;

  virtual void SetChannel(const std::string& channel, const std::string& subChannel) = 0;
  virtual void SetDebugLogging(bool isOn) = 0;
  virtual void RequestUserLocation(std::function<void(Location)> listener) = 0;
  virtual Consent ConsentLevel() const = 0;
  virtual void ShowConsentDialog() = 0;
  virtual void Init(const std::string& appId, const std::string& appKey,
                    std::function<void(bool hasSucceeded, std::string message)> listener) = 0;

  virtual void SetListener(AdFormat format, Listener listener) = 0;
  virtual bool IsReady(AdFormat format, const std::string& placement) const = 0;
  virtual void Load(AdFormat format, const std::string& placement, const Extras& extras) = 0;
  // A banner is shown along the bottom of the screen.
  virtual void Show(AdFormat format, const std::string& placement) = 0;

  virtual void SetBannerHidden(const std::string& placement, bool isHidden) = 0;
  virtual void CleanBanner(const std::string& placement) = 0;
};

}  // namespace velmarin
