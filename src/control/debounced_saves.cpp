/*
 * Gathers repeated save requests into one coroutine per store, which waits out the gap and then
 * saves.
 */
#include "control/debounced_saves.h"

#include "control/game_control.h"

namespace velmarin {

void DebouncedSave::Request() {
  if (!isWaiting_) Game().Start(Poll());
}

void DebouncedSave::Flush() const {
  if (isWaiting_) save_();
}

Routine DebouncedSave::Poll() {
  // After a save at 10 s, a request at 12 s is saved at the first poll past 15 s.
  constexpr double kShortestGap = 5;
  isWaiting_ = true;
  while (Time::Game() <= lastSaveTime_ + kShortestGap) co_await Seconds(pollInterval_);
  save_();
  isWaiting_ = false;
  lastSaveTime_ = Time::Game();
}

void DebouncedSaves::BeforeQuitSave() const {
  for (const DebouncedSave* save : {&dailyData_, &gameResources_, &mapTileData_, &playerArmy_, &playerData_,
                                    &totalGameData_, &cutDownTrees_}) {
    save->Flush();
  }
}

}  // namespace velmarin
