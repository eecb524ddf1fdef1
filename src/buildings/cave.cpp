#include "buildings/cave.h"

#include <cmath>

#include "core/game_data_manager.h"
#include "ui/world_bubble.h"

namespace velmarin {
namespace {

constexpr double kMinutesBetweenFinds = 3;
constexpr double kCheckSeconds = 10;

}  // namespace

void Cave::OnStart() {
  if (GameDataManager::caveData.isStoneDoorBreak) onFoundOpen.Raise();
}

void Cave::OnFrame() { tipUi->SetWanted(!GameDataManager::caveData.isStoneDoorBreak); }

Routine Cave::CheckMinerTreasure() const {
  while (true) {
    const CaveData& cave = GameDataManager::caveData;
    // Either way round, so that a clock that was set back does not keep him away.
    const double minutes = std::abs(TotalMinutes(Time::Now() - cave.lastTreasureTime));
    treasureMiner->SetShown(cave.isStoneDoorBreak && minutes > kMinutesBetweenFinds);
    co_await Seconds(kCheckSeconds);
  }
}

}  // namespace velmarin
