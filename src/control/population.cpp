/*
 * Changes the people's mood and the army's counts, and shows the mood on its bar.
 * AddHumanMoodValue writes and saves the new mood at once, but leaves the bar to a routine that
 * wakes a frame later; the two share a pending sum and a message flag. That routine moves the bar
 * through RefreshMoodUi, which also announces the change if asked. A separate endless routine
 * lowers the mood over time through AddHumanMoodValue.
 */
#include "control/population.h"

#include <algorithm>

#include <fmt/format.h>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr float kSecondsPerDecay = 90;
constexpr float kFillDelay = 0.2f;
constexpr float kFillSeconds = 0.5f;
constexpr float kEntranceDelay = 2;
constexpr float kEntranceSeconds = 1;

void ExplainMood() { Ui().ShowTips(GameTools::GetTranslation("友善值越高，可招募的人越多")); }

}  // namespace

void Population::AddHumanMoodValue(int addValue, bool isShowText) {
  int& mood = GameDataManager::humanMoodValue;
  const int changed = std::clamp(AddCounts(mood, addValue), 0, kBestMood);
  // At 0 or 100, a change that has no effect ends here, with no save and no message.
  if (changed == mood) return;
  mood = changed;
  GameDataManager::SaveHumanMoodValue();
  moodAddValue_ = AddCounts(moodAddValue_, addValue);
  isMoodShowText_ |= isShowText;
  if (!moodShowing_.IsRunning()) moodShowing_ = Game().Start(AddMoodValueDelay());
}

Routine Population::AddMoodValueDelay() {
  co_await NextFrame();
  const bool isIncrease = std::exchange(moodAddValue_, 0) > 0;
  RefreshMoodUi(GameDataManager::humanMoodValue, isIncrease, true, std::exchange(isMoodShowText_, false));
}

void Population::RefreshMoodUi(int value, bool isIncrease, bool isAnim, bool isShowText) {
  Image& front = *Ui().humanMoodFiledImage;
  Image& back = *Ui().humanMoodFiledBG;
  humanMoodFiledTweener_.Kill();
  // barFill_ holds the fill that the bar is heading for, not the one on screen. From 50 to 60, the
  // front is put back to 0.5 and grows to 0.6; on the way down, the back starts at 0.6 and shrinks
  // to 0.5.
  const float from = std::exchange(barFill_, Ratio(value, kBestMood));
  front.fillAmount = back.fillAmount = barFill_;
  if (isAnim) {
    // The back fill shows the change: it runs ahead of a gain, and lingers after a loss.
    Image& trailing = isIncrease ? front : back;
    trailing.fillAmount = from;
    humanMoodFiledTweener_ = Tween::Value(trailing, from, barFill_, kFillSeconds,
                                          [&trailing](float fill) { trailing.fillAmount = fill; })
                                 .Delayed(kFillDelay)
                                 .InRealTime();
  }
  if (!isShowText) return;
  Ui().ShowLittleFloatText(fmt::format("<color=#{0}>{1}", isIncrease ? "28F100" : "EF0000",
                                       GameTools::GetTranslation(isIncrease ? "友善值增加" : "友善值降低")));
  onMoodAnnounced.Raise(isIncrease);
}

void Population::AutoChangeHumanMoodValue() { Game().Start(ChangeHumanMoodValueDelay()); }

Routine Population::ChangeHumanMoodValueDelay() {
  for (;;) {
    co_await Seconds(kSecondsPerDecay);
    // The flag is read after the wait, so the first loss can come less than 90 seconds after
    // FirstHumanMood has set it.
    if (GameDataManager::guide.isFirstHumanMood) AddHumanMoodValue(-1, false);
  }
}

void Population::FirstHumanMood() {
  // Setting the flag first turns away a second call during the entrance; it is saved here only
  // after the explanation has been shown.
  if (std::exchange(GameDataManager::guide.isFirstHumanMood, true)) return;
  Object& bar = *Ui().humanMoodUi;
  const Vec3 home = bar.LocalPosition();
  const float screenHeight = Ui().islandPanel->Require<UiRect>().ResolvedSize().y;
  bar.SetLocalPosition(home + kUp * (screenHeight / 2));
  Tween::MoveLocal(bar, home, kEntranceSeconds).Delayed(kEntranceDelay).OnComplete([&bar] {
    if (!bar.IsActive()) return;
    ExplainMood();
    GameDataManager::SaveGuide();
  });
}

void Population::ShowHumanMoodDes() {
  if (SoundManager::Instance) SoundManager::Instance->PlayButtonSound();
  ExplainMood();
}

void Population::AddHumen(HumanType type, int addCount) {
  int& soldiers = GameDataManager::army[type];
  soldiers = AddCounts(soldiers, addCount);
  Game().CheckArmyTask();
}

}  // namespace velmarin
