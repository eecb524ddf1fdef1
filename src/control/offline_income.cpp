#include "control/offline_income.h"

#include <algorithm>
#include <map>

#include "core/game_data_manager.h"
#include "core/wall_clock.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "ui/offline_res_panel.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

// Time on an island earns nothing, so leaving it moves the stamp on by the time since entering, which the
// game's running time measures also while the clock stands behind the stamp.
auto& onIsland = PerRun<std::map<Vec3Int, RunningClock>>();

OfflineResData* IncomeOf(Vec3Int mapIndex) {
  const auto found = GameDataManager::offlineResDataDic.find(mapIndex);
  return found == GameDataManager::offlineResDataDic.end() ? nullptr : &found->second;
}

void LogStep(std::string_view step, Vec3Int mapIndex, const OfflineResData& income) {
  Log::Info("{}: ({}, {}, {}) | {}", step, mapIndex.x, mapIndex.y, mapIndex.z,
            FormatDateTime(income.lastOfflineTime));
}

}  // namespace

void OfflineIncome::StartOfflineData(Vec3Int mapIndex) {
  OfflineResData* income = IncomeOf(mapIndex);
  if (!income) return Log::Info("No OfflineData");
  LogStep("StartOfflineData", mapIndex, *income);
  const auto stay = onIsland.extract(mapIndex);
  WallClock::Restamp(income->lastOfflineTime, stay ? stay.mapped().Now() : kNever);
  GameDataManager::SaveOfflineResDataDic();
}

void OfflineIncome::StopOfflineData(Vec3Int mapIndex) {
  OfflineResData* income = IncomeOf(mapIndex);
  if (!income) return;
  // A stamp ahead of a clock that was set back earns nothing.
  const float hoursAway = std::max(income->GetOfflineHour(Time::Now()), 0.0f);
  income->offlineHour = std::min(income->offlineHour + hoursAway, income->GetMaxOfflineHour());
  LogStep("StopOfflineData", mapIndex, *income);
  WallClock::Restamp(income->lastOfflineTime);
  GameDataManager::SaveOfflineResDataDic();
  onIsland.insert_or_assign(mapIndex, RunningClock(income->lastOfflineTime));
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
