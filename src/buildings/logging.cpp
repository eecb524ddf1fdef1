/*
 * Saws loaded wood into planks in cycles, each taking the rate times the proportion in wood. The
 * timed loop, FastWork and CatchUp all go through AddRes, which limits the wood to what is loaded.
 * It then either books the run at once and adds the planks to the stock, or leaves them to the
 * reward popup and books in its callback. BookCycles is the common end of both ways.
 */
#include "buildings/logging.h"

#include <algorithm>
#include <cmath>

#include "buildings/logging_panel.h"
#include "control/game_control.h"
#include "core/game_tools.h"
#include "core/wall_clock.h"
#include "engine/render/particle_system.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

// The popup can outlive the mill that opened it, and its wood must not be counted again meanwhile.
bool& isPayingOut = PerRun<bool>();

void BookCycles(int cycleCount, int usedWood, TimeSpan sawnLive) {
  LoggingData& data = GameDataManager::loggingData;
  data.AddExp(ToCount(static_cast<double>(cycleCount) * data.proportion));
  data.capacity -= usedWood;
  WallClock::Restamp(data.lastSetResTime, data.lastSetResTime + sawnLive);
  GameDataManager::SaveLoggingData();
  Ui().loggingPanel->ShowPanel();
}

}  // namespace

void Logging::OnCreate() {
  WallClock::CatchUpOnReturn(*this, [this] { CatchUp(); });
}

void Logging::OnEnable() {
  CatchUp();
  Start(Work());
}

void Logging::CatchUp() {
  if (const int missed = MissedCycles(); missed > 0) AddRes(missed, true);
}

void Logging::OnStart() { Game().GuideOnce(&Guide::firstLogging, object); }

Routine Logging::Work() {
  const float cycleTime = loggingData.cycleTime;
  for (;;) {
    co_await RealSeconds(cycleTime);
    if (!GameTools::IsPause() && HasWork()) AddRes(1, false, FromSeconds(cycleTime));
  }
}

void Logging::FastWork() {
  // This count may ask for more than is loaded: 100 wood with proportion 5 and rate 2 gives 20
  // cycles, or 200 wood, which AddRes cuts to 100.
  if (HasWork()) AddRes(loggingData.capacity / loggingData.proportion, false);
}

void Logging::AddRes(int cycleCount, bool isShowTreasurePanel, TimeSpan sawnLive) {
  loggingEffect->Play();
  const int used = std::min(ToCount(WoodPerCycle() * cycleCount), loggingData.capacity);
  if (used <= 0 || isPayingOut) return;

  const int planks = used / loggingData.proportion;
  if (isShowTreasurePanel) {
    // Set before the popup opens, so that the callback is sure to clear it afterwards.
    isPayingOut = true;
    // The callback captures only numbers and not the mill, which may be gone when it runs.
    Game().ShowTreasureResourcePanel("木材加工厂", {{outType, planks}}, [cycleCount, used] {
      isPayingOut = false;
      BookCycles(cycleCount, used, {});
    });
    return;
  }
  BookCycles(cycleCount, used, sawnLive);
  Game().AddGameResource(outType, planks, false);
  Game().SetResourceUiImage(outType, object.Position(), planks);
  onSawn.Raise();
}

int Logging::MissedCycles() const {
  // A mill that has never sawn has not been at it since the year 1.
  if (loggingData.lastSetResTime == kNever) return ToCount(std::ceil(loggingData.capacity / WoodPerCycle()));
  return ToCount(TotalSeconds(WallClock::Since(loggingData.lastSetResTime)) / loggingData.cycleTime);
}

double Logging::WoodPerCycle() const {
  return static_cast<double>(loggingData.GetRate()) * loggingData.proportion;
}

}  // namespace velmarin
