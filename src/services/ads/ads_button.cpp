/*
 * Runs a button that trades a video for a bonus. While it is enabled, a routine checks once a
 * second whether a video is loaded and the rest is over, and asks the provider for a video if none
 * is. A click goes through AdsManager, whose callback counts the video and marks a bonus as owed;
 * after two seconds of pause and blocked touches the bonus is handed out. While free uses remain,
 * another button takes its place and no video is involved.
 */
#include "services/ads/ads_button.h"

#include <utility>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_provider.h"
#include "services/analytics/analytics_manager.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

// After a video the game stands still for a moment, and then runs for another before it takes touches.
constexpr float kPausedSeconds = 0.75f;
constexpr float kBlockedSeconds = 1.25f;

}  // namespace

void AdsButton::OnStart() {
  button->onClick.Listen(*this, [self = Ref(this)] {
    // AdsManager keeps this callback after the click, so it holds a Ref and tests it, as the
    // button may be gone by then.
    AdsManager::Instance->PlayAd([self] {
      if (self) self->PlayAdsEnd();
    });
  });
  // A bonus still waiting in PlayEndDelay is handed out before the last save, so quitting in those
  // two seconds does not lose it.
  Game().beforeLastSave.Listen(*this, [this] { HandOutReward(); });
}

void AdsButton::OnEnable() { Start(CheckReady()); }

Routine AdsButton::CheckReady() {
  // A button of the HUD is first enabled while the scene, and the save with it, is still being set up.
  co_await NextFrame();
  CheckAdsLimit();
  if (HasFreeUse()) {
    // CheckReady runs at every enabling, so the old listener goes first; otherwise one click could
    // use up several free uses.
    adsFreeButton->onClick.Remove(*this);
    adsFreeButton->onClick.Listen(*this, [this] { AddAdsFreeCount(); });
    adsFreeButton->object.Show();
    object.Hide();
    co_return;
  }
  for (;;) {
    ShowReadiness();
    if (AdsManager::rewardAdsReady != 1) {
      AdsProvider& provider = *AdsProvider::Instance;
      // Init is also the retry after a failed start, since a failure leaves both flags false.
      AdsProvider::hasInited || AdsProvider::isIniting ? provider.LoadAds() : provider.Init();
    }
    co_await RealSeconds(1);
  }
}

void AdsButton::SetActive(bool active) {
  isActive = active;
  ShowReadiness();
}

void AdsButton::ShowReadiness() {
  // With a reward at 100 and a clock at 103.4, 4.6 seconds are left and the text shows 4. The
  // initial -11 gives -3 at time zero, so a new button needs no rest.
  const double restLeft = lastClickTime_ + waitTime - Time::Real();
  const bool isLoaded = AdsManager::rewardAdsReady == 1;
  const bool isReady = isLoaded && restLeft < 0;
  const bool isCapped = isLimitCount && adsCount_ >= maxCount;
  button->interactable = isReady && isActive && !isCapped;
  // A capped button with its own tip needs no cover, as the tip already says why.
  adsWaitUi->SetShown(!isReady && !(isCapped && maxCountTip));
  if (isReady) return;
  waitText->text = isLoaded
                       ? fmt::format("{0} {1}", GameTools::GetTranslation("等待"), static_cast<int>(restLeft))
                       : GameTools::GetTranslation("等待连接");
}

void AdsButton::CheckAdsLimit() {
  adsCount_ = isLimitCount ? GameTools::TryGetValue(GameDataManager::dailyData.adsPlayCountDic, adsId) : 0;
  const bool isCapped = isLimitCount && adsCount_ >= maxCount;
  if (maxCountTip) {
    maxCountTip->SetShown(isCapped);
  } else if (isCapped) {
    Ui().ShowTips(GameTools::GetTranslation("今日广告次数已用完"));
  }
}

bool AdsButton::HasFreeUse() const {
  return isAdsFree && !adsId.empty() &&
         GameTools::TryGetValue(GameDataManager::adsFreeCount, adsId) < maxFreeCount;
}

void AdsButton::AddAdsFreeCount() {
  if (!HasFreeUse()) return;
  ++GameDataManager::adsFreeCount[adsId];
  GameDataManager::SaveAdsFreeCount();
  if (HasFreeUse()) return;
  isAdsFree = false;
  adsFreeButton->object.Hide();
  object.Show();
}

void AdsButton::PlayAdsEnd() {
  if (isLimitCount) {
    int& today = GameDataManager::dailyData.adsPlayCountDic[adsId];
    today = AddCounts(today, 1);
    Game().SaveDailyDataDelay();
  }
  CheckAdsLimit();
  isRewardOwed_ = true;
  // The relay runs it, as the button may be hidden meanwhile, which would end a routine of its own.
  AdsManager::Instance->Start(PlayEndDelay(this));
}

Routine AdsButton::PlayEndDelay(Ref<AdsButton> tapped) {
  GameTools::GamePause("Pause");
  Ui().StopTouch("Pause");
  Ui().netLoadingPanel->Show();
  co_await RealSeconds(kPausedSeconds);
  GameTools::GameResume("Pause");
  co_await RealSeconds(kBlockedSeconds);
  // Touches come back before `tapped` is tested, so a button that is gone cannot leave the game
  // blocked.
  Ui().ResumeTouch("Pause");
  Ui().netLoadingPanel->Hide();
  if (tapped) tapped->HandOutReward();
}

void AdsButton::HandOutReward() {
  // Both the delay and the last save end up here; clearing the mark while reading it pays each
  // bonus once.
  if (!std::exchange(isRewardOwed_, false)) return;
  lastClickTime_ = Time::Real();
  ShowReadiness();
  Game().CountStatistic(&DailyData::adsPlayCount, &TotalGamePlayData::adsPlayCount);
  if (adsId.empty()) adsId = "未知";
  AnalyticsManager::Instance->PlayAds(adsId);
  onPlayedAds.Raise();
}

}  // namespace velmarin
