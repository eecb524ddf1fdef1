#include "control/offline_income.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/wall_clock.h"
#include "engine/base/log.h"
#include "ui/offline_res_panel.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

OfflineResData* IncomeOf(Vec3Int mapIndex) {
  const auto found = GameDataManager::offlineResDataDic.find(mapIndex);
  return found == GameDataManager::offlineResDataDic.end() ? nullptr : &found->second;
}

void Restamp(std::string_view step, Vec3Int mapIndex, OfflineResData& income) {
  Log::Info("{}: ({}, {}, {}) | {}", step, mapIndex.x, mapIndex.y, mapIndex.z,
            FormatDateTime(income.lastOfflineTime));
  WallClock::Restamp(income.lastOfflineTime);
  GameDataManager::SaveOfflineResDataDic();
}

}  // namespace

void OfflineIncome::StartOfflineData(Vec3Int mapIndex) {
  OfflineResData* income = IncomeOf(mapIndex);
  if (!income) return Log::Info("No OfflineData");
  Restamp("StartOfflineData", mapIndex, *income);
}

void OfflineIncome::StopOfflineData(Vec3Int mapIndex) {
  OfflineResData* income = IncomeOf(mapIndex);
  if (!income) return;
  // A stamp ahead of a clock that was set back earns nothing.
  const float hoursAway = std::max(income->GetOfflineHour(Time::Now()), 0.0f);
  income->offlineHour = std::min(income->offlineHour + hoursAway, income->GetMaxOfflineHour());
  Restamp("StopOfflineData", mapIndex, *income);
  // It may be open on coming back from the background, and collecting restarts the record.
  if (!UiManager::Instance) return;
  if (const Ref<OfflineResPanel>& panel = Ui().offlineResPanel;
      panel->IsRunning() && panel->offlineResData == income)
    panel->Init(*income);
}

void OfflineIncome::ShowOfflineData() {
  OfflineResData* income = IncomeOf(GameDataManager::lastStayIsland);
  if (!income) return Log::Info("No OfflineData");
  Ui().offlineResPanel->Init(*income);
  Ui().offlineResPanel->object.Show();
}

}  // namespace velmarin
