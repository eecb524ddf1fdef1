#include "buildings/smelter.h"

#include "buildings/smelter_panel.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/wall_clock.h"
#include "core/wall_timer.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

// The popup can outlive the smelter that opened it, and its batch must not be offered again meanwhile.
bool& isPayingOut = PerRun<bool>();

bool IsWorking() { return GameDataManager::smelterData.inResCount > 0; }

}  // namespace

void Smelter::OnCreate() {
  // Game time stands still in the background, which would leave the timer behind the panel's countdown.
  WallClock::CatchUpOnReturn(*this, [this] {
    if (IsWorking()) WorkEndDelay();
  });
}

void Smelter::OnEnable() {
  if (IsWorking()) WorkEndDelay();
  Start(CheckWork());
}

void Smelter::WorkEndDelay() {
  SmelterData& data = GameDataManager::smelterData;
  delayTime = TotalSeconds(
      WallTimer::Of(data.lastSetResTime, data.BatchLength(), GameDataManager::SaveSmelterData).Remaining());
  ShowWork();
  timer_.Stop();
  timer_ = Start(AddResDelay());
}

Routine Smelter::AddResDelay() {
  co_await Seconds(delayTime);
  Completed();
}

Routine Smelter::CheckWork() {
  for (;;) {
    ShowWork();
    co_await Seconds(1);
  }
}

void Smelter::ShowWork() const {
  workEffect->SetShown(IsWorking());
  Ui().smelterPanel->ShowPanel();
}

void Smelter::Completed() {
  if (!IsWorking() || isPayingOut) return;
  isPayingOut = true;
  const SmelterData& data = GameDataManager::smelterData;
  const GameResourceItem metal{data.outResType, data.inResCount / data.proportion};
  Game().ShowTreasureResourcePanel("冶炼完成", {metal}, [self = Ref(this)] {
    isPayingOut = false;
    GameDataManager::smelterData.Init();
    GameDataManager::SaveSmelterData();
    if (!self) return;
    self->timer_.Stop();
    self->ShowWork();
  });
}

}  // namespace velmarin
