// Stands in for an analytics SDK: it sends nothing, and only lists the latest events in the data folder. To
// send real ones, replace this file with one that defines AnalyticsSdk::Make.
#include <filesystem>
#include <fstream>

#include "engine/app/app.h"
#include "engine/time/time.h"
#include "services/analytics/analytics_sdk.h"

namespace velmarin {
namespace {

// A full file becomes the older of two, so together they never hold much more than twice this.
constexpr std::uintmax_t kFullSize = 32768;

class StandInAnalyticsSdk final : public AnalyticsSdk {
 public:
  void Start(std::string_view, std::string_view channel) override { SendEvent("Start", channel); }
  void SetLogging(bool) override {}
  void StartLevel(std::string_view level) override { SendEvent("Level", level); }

  // An event that cannot be written is not worth troubling the player with.
  void SendEvent(std::string_view id, std::string_view label) override {
    const std::filesystem::path file = App::Options().dataFolder / "analytics.log";
    std::error_code error;
    if (std::filesystem::file_size(file, error) >= kFullSize && !error) {
      std::filesystem::rename(file, App::Options().dataFolder / "analytics.old.log", error);
    }
    std::ofstream(file, std::ios::app) << FormatDateTime(Time::Now()) << '\t' << id << '\t' << label << '\n';
  }
};

}  // namespace

std::unique_ptr<AnalyticsSdk> AnalyticsSdk::Make() { return std::make_unique<StandInAnalyticsSdk>(); }

}  // namespace velmarin
