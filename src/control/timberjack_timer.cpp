/*
 * Keeps a stock of hired seconds in the saved game timer: a once-a-second countdown drains it, a
 * top-up refills it, and both redraw the bar. Apart from that, a heartbeat writes the current time
 * into the save once a minute. The start-up check measures the absence from the stamp as it was
 * when loaded, and empties the stock if that was too long.
 */
#include "control/timberjack_timer.h"

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/messages/global_message_event_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr std::chrono::hours kLongestAbsence{8};
constexpr float kHeartbeatSeconds = 60;
constexpr int kTicksBetweenSaves = 11;

}  // namespace

void TimberjackTimer::ClearGameTimer() {
  // An absence of exactly eight hours still keeps the stock.
  if (Time::Now() - GameDataManager::LastGameTimeAtLoad() <= kLongestAbsence) return;
  GameDataManager::gameTimer.Init();
  GameDataManager::SaveGameTimer();
}

Routine TimberjackTimer::SavelastPlayTime() {
  for (;;) {
    GameDataManager::gameDateTime.lastGameTime = Time::Now();
    GameDataManager::SaveGameDateTime();
    co_await RealSeconds(kHeartbeatSeconds);
  }
}

void TimberjackTimer::StartCheckGameTimer() {
  // Without this, a second start would leave two countdowns running and drain two seconds in each
  // one.
  countdown_.Stop();
  countdown_ = Game().Start(CheckGameTimer());
}

Routine TimberjackTimer::CheckGameTimer() {
  GameTimer& timer = GameDataManager::gameTimer;
  co_await NextFrame();
  for (int tick = 1;; ++tick) {
    // Drawn before the wait, so the bar is right as soon as the countdown starts.
    SetTimberjackTimerSlider(timer.timberjackTimer);
    co_await Seconds(1);
    if (timer.Add(-1)) GlobalMessageEventManager::sendToReceivers(messages::kTimberjackTimeEnd);
    // Saves on ticks 11, 22, 33 and so on, so a crash gives back about ten seconds at most.
    if (tick % kTicksBetweenSaves == 0) GameDataManager::SaveGameTimer();
  }
}

void TimberjackTimer::AddTimberjackTimerTime() {
  GameDataManager::gameTimer.Add(timberjackOrigTime);
  GameDataManager::SaveGameTimer();
  SetTimberjackTimerSlider(GameDataManager::gameTimer.timberjackTimer);
  GlobalMessageEventManager::sendToReceivers(messages::kAddTimberjack);
}

void TimberjackTimer::SetTimberjackTimerSlider(float time) const {
  Ui().timberjackTimerSliderText->text =
      GameTools::TimeSpanToString(std::chrono::seconds(ToCount(time)), false);
  Ui().timberjackTimerSlider->SetValue(Ratio(time, timberjackOrigTime));
}

}  // namespace velmarin
