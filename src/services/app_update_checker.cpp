/*
 * Compares the game's own version with a record fetched from the leaderboard service, and offers
 * the update if the record is higher. Both public checks start the same routine and differ only in
 * whether other outcomes are shown to the player. The record travels as a leaderboard entry: its
 * score is the version, its seconds the importance and its text the link.
 */
#include "services/app_update_checker.h"

#include <algorithm>
#include <optional>

#include "core/build_settings.h"
#include "core/game_tools.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "services/dreamlo_manager.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

enum Importance { kUrgent = 2, kMajor = 3, kForced = 4 };

std::string_view OfferFormat(int importance) {
  switch (importance) {
    case kUrgent:
      return "有紧急更新({0})";
    case kMajor:
      return "有重大版本更新({0})";
    case kForced:
      return "有必须更新的版本({0})";
    default:
      return "有新版本({0})";
  }
}

std::optional<AppUpdateChecker::NetVersonData> ReadRecord(std::string_view reply) {
  const auto entry = DreamloManager::GetFirstDataFromRequest(reply, DreamloManager::DataType::Pipe);
  if (!entry) return std::nullopt;
  std::string url = entry->text;
  // The stored "a-b" becomes "a/b". Every hyphen is turned, so the link itself cannot contain one.
  std::ranges::replace(url, '-', '/');
  if (url.find("http") == std::string::npos) url.insert(0, "https://");
  return {{.verson = entry->score, .importance = entry->seconds, .path = entry->text, .url = url}};
}

std::optional<int> OwnVerson() {
  // "1.2.3" becomes 123, to match the record. The order holds only while the second and third
  // parts have one digit each, which GetVersonString also relies on.
  std::string digits = App::Options().version;
  std::erase(digits, '.');
  return ParseInt(digits);
}

}  // namespace

void AppUpdateChecker::OnStart() {
  if (isAutoCheck) AutoCheckVerson();
}

void AppUpdateChecker::AutoCheckVerson() {
  if (!isChecking) Start(GetLatestVerson(false));
}

void AppUpdateChecker::CheckVerson() {
  if (!isChecking) Start(GetLatestVerson(true));
}

std::string AppUpdateChecker::GetVersonString(int netVerson) {
  // 123 gives 1.2.3, and 1234 gives 12.3.4: only the first part can grow beyond one digit.
  return fmt::format("{}.{}.{}", netVerson / 100, netVerson % 100 / 10, netVerson % 10);
}

Routine AppUpdateChecker::GetLatestVerson(bool isShowResult) {
  // A build without the service has no record.
  std::optional<NetVersonData> record;
  if (auto request = DreamloManager::GetWebRequestByName(BuildSettings::Current().versionReadCode, appName)) {
    isChecking = true;
    co_await request->Send();
    // Cleared before the reply is examined, so the early return on an error does not block later
    // checks.
    isChecking = false;
    if (!request->Reply()) {
      Log::Warning("Update Error: {}", request->Reply().Error().reason);
      co_return;
    }
    record = ReadRecord(*request->Reply());
  }

  const std::optional<int> ownVerson = OwnVerson();
  std::string_view result = "获取版本数据错误";
  // A missing record or an unreadable version of its own keeps the error text above.
  if (record && ownVerson) {
    if (*ownVerson < record->verson) {
      Log::Info("获取到新版本");
      OfferUpdate(*record);
      co_return;
    }
    result = "没有新版本";
    Log::Info("{}", result);
  }
  if (isShowResult) Ui().ShowTips(GameTools::GetTranslation(result));
}

void AppUpdateChecker::OfferUpdate(const NetVersonData& record) {
  const std::string format = GameTools::GetTranslation(OfferFormat(record.importance));
  // The record is copied, as the routine that owns it ends while the popup is still open. A forced
  // update offers itself again after opening the link, so the player comes back to the same popup.
  const Action onClose = [record] {
    if (record.importance == kForced) GameTools::GamePause("ForceUpdate");
    GameTools::OpenURL(record.url);
    if (record.importance == kForced) OfferUpdate(record);
  };
  // The format is known only at run time, hence fmt::runtime; a translation must keep {0} as its
  // only placeholder.
  Ui().ShowTips(fmt::format(fmt::runtime(format), GetVersonString(record.verson)),
                GameTools::GetTranslation("发现新版本"), onClose, /*isPauseGame=*/true,
                GameTools::GetTranslation("前往更新"));
}

}  // namespace velmarin
