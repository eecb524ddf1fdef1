/*
 * Runs a timed trade on a saved record of when the period began, which bundle it asks for and
 * whether the trade is done. Redrawing goes through SetResources, which brings that record up to
 * date before reading it, while a one-second loop moves just the countdown. A paid trade opens the
 * reward popup, whose callback marks the period as done; a refresh opens a new period at once.
 */
#include "buildings/recycle_panel.h"

#include <fmt/format.h>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/wall_clock.h"
#include "engine/math/random.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/animated_button.h"
#include "ui/resource_item_root.h"

namespace velmarin {
namespace {

using std::chrono::minutes;

constexpr minutes kPeriod{RecyclePanel::refreshMinites};
constexpr float kReturnFactor = 4;
// A return of no more than this is topped up with single pieces.
constexpr int kPoorReturn = 1;
constexpr int kConsolationPieces = 4;

// Signed, so that a saved index below zero compares as less than the count.
int BundleCount() { return static_cast<int>(Game().recycleItems.size()); }

void OpenPeriod(DateTime start, int bundle) {
  // The whole record is replaced, so hasRecycled, which is not named here, falls back to its
  // default.
  GameDataManager::recycleData = {.lastCycleRefreshTime = start, .curRecycleIndex = bundle};
  GameDataManager::SaveRecycleData();
}

// One step, however many periods have passed. The new one keeps to the old one's beat.
void CatchUpPeriod() {
  const TimeSpan elapsed = Time::Now() - RecyclePanel::PeriodTimer().start;
  const RecycleData& data = GameDataManager::recycleData;
  const bool isListed = data.curRecycleIndex >= 0 && data.curRecycleIndex < BundleCount();
  if (elapsed <= kPeriod && isListed) return;
  // Whole periods drop out of the remainder: after 250 minutes the new period counts as begun 250
  // % 120 = 10 minutes ago. An index outside the list starts again at bundle 0.
  OpenPeriod(Time::Now() - std::chrono::floor<minutes>(elapsed) % kPeriod,
             isListed ? (data.curRecycleIndex + 1) % BundleCount() : 0);
}

std::vector<GameResourceItem> RollReturn() {
  using enum ResourcesType;
  std::vector<GameResourceItem> lot;
  int total = 0;
  for (const ResourcesType type : {Gold, BlueCrytal, GreenCrytal, RedCrytal}) {
    lot.push_back({type, ToCount(kReturnFactor * Game().recycleRandomCurve.Evaluate(Random().Value()))});
    total += lot.back().count;
  }
  if (total > kPoorReturn) return lot;
  // Each piece picks its kind afresh, so a total of 1 becomes 5, in no fixed mix.
  for (int i = 0; i < kConsolationPieces; ++i) ++lot[Random().Range(0, static_cast<int>(lot.size()))].count;
  return lot;
}

}  // namespace

WallTimer RecyclePanel::PeriodTimer() {
  return WallTimer::Of(GameDataManager::recycleData.lastCycleRefreshTime, kPeriod,
                       GameDataManager::SaveRecycleData);
}

// The period may have ended in the background, and the countdown alone would stop at zero; and the stock may
// cross the cost while the panel is up, as the game goes on around it.
void RecyclePanel::OnCreate() {
  WallClock::CatchUpOnReturn(*this, [this] { SetResources(); });
  resourceRoot->readyChanged.Listen(*this, [this] { SetResources(); });
}

void RecyclePanel::OnEnable() {
  SetResources();
  Start(RefreshSlider());
}

void RecyclePanel::OnDisable() { resourceRoot->ClearAll(); }

void RecyclePanel::SetResources() {
  // Must come before the index is used, since a saved one may lie outside the present list.
  CatchUpPeriod();
  const RecycleData& data = GameDataManager::recycleData;
  items = Game().recycleItems[data.curRecycleIndex].group;
  resourceRoot->object.SetShown(!data.hasRecycled);
  isReady = !data.hasRecycled && resourceRoot->ShowCost(items);
  recycleButton->interactable = isReady;
  waitTip->SetShown(data.hasRecycled);
  ShowTime();
}

Routine RecyclePanel::RefreshSlider() {
  for (;;) {
    co_await RealSeconds(1);
    ShowTime();
  }
}

void RecyclePanel::ShowTime() {
  const WallTimer period = PeriodTimer();
  refreshSlider->SetValue(period.Progress());
  refreshTimeText->text = fmt::format("{0}: {1}", GameTools::GetTranslation("刷新"), period.RemainingText());
}

void RecyclePanel::OnRecycleButtonColick() {
  if (!isReady || !Game().Pay(items)) return;
  recycleButton->interactable = isReady = false;
  Game().ShowTreasureResourcePanel(GameTools::GetTranslation("回报"), RollReturn(), [self = Ref(this)] {
    // Saved even if the panel has gone meanwhile; the Ref is needed just for the redraw.
    GameDataManager::recycleData.hasRecycled = true;
    GameDataManager::SaveRecycleData();
    if (self && self->IsRunning()) self->SetResources();
  });
}

void RecyclePanel::OnRefreshButtonClick() {
  // A step of 0 or of the full count would bring the same bundle back. From bundle 3 of 5, a step
  // of 4 gives 7 % 5 = 2.
  const int step = BundleCount() > 1 ? Random().Range(1, BundleCount()) : 0;
  OpenPeriod(Time::Now(), (GameDataManager::recycleData.curRecycleIndex + step) % BundleCount());
  if (IsRunning()) SetResources();
  int& refreshes = GameDataManager::dailyData.refreshRecycleCount;
  refreshes = AddCounts(refreshes, 1);
  GameDataManager::SaveDailyData();
}

}  // namespace velmarin
