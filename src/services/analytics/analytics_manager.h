// The game's front to the analytics SDK. It must start before the controller, which reports the first island.
#pragma once

#include <memory>
#include <string_view>

#include "core/build_settings.h"
#include "engine/scene/object.h"
#include "services/analytics/analytics_sdk.h"

namespace velmarin {

class AnalyticsManager final : public Component {
 public:
  static inline Ref<AnalyticsManager> Instance;

  void PlayAds(std::string_view id) { sdk_->SendEvent("Ads", id); }
  void EnterIsland(std::string_view islandIndex) { sdk_->SendEvent("Island", islandIndex); }
  void StartLevel(std::string_view level) { sdk_->StartLevel(level); }

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override {
    sdk_->Start(BuildSettings::Current().analyticsAppKey, "Android_CN");
    sdk_->SetLogging(false);
  }

  std::unique_ptr<AnalyticsSdk> sdk_ = AnalyticsSdk::Make();
};

}  // namespace velmarin
