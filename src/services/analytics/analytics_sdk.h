// What the game needs of an analytics SDK.
#pragma once

#include <memory>
#include <string_view>

namespace velmarin {

class AnalyticsSdk {
 public:
  // Defined by the one file that is linked in as the SDK.
  static std::unique_ptr<AnalyticsSdk> Make();
  virtual ~AnalyticsSdk() = default;

  virtual void Start(std::string_view appKey, std::string_view channel) = 0;
  virtual void SetLogging(bool isOn) = 0;
  virtual void SendEvent(std::string_view id, std::string_view label) = 0;
  virtual void StartLevel(std::string_view level) = 0;
};

}  // namespace velmarin
