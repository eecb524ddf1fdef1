// A control that offers a bonus for watching a video. Its owner binds the bonus to `onPlayedAds`.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace velmarin {

class Button;
class Label;

class AdsButton final : public Component {
 public:
  // The real seconds after a reward in which the button rests.
  static constexpr double waitTime = 8;

  Ref<Button> button;
  // Covers the button, and says why, while no video can be watched.
  Ref<Object> adsWaitUi;
  Ref<Label> waitText;
  // What its videos are counted and reported under.
  std::string adsId;
  // The owner's own condition for it to be pressed. SetActive shows a change at once.
  bool isActive = true;
  Event<> onPlayedAds;

  // The cap on a day's videos. Without `maxCountTip`, a popup says that it is reached.
  bool isLimitCount = false;
  int maxCount = 20;
  Ref<Object> maxCountTip;

  // The first uses ever are free: `adsFreeButton` is shown in its place, and the owner binds the bonus to
  // that button's click as well.
  bool isAdsFree = false;
  int maxFreeCount = 1;
  Ref<Button> adsFreeButton;

  void SetActive(bool active);

 private:
  void OnEnable() override;
  void OnStart() override;
  Routine CheckReady();
  void ShowReadiness();
  void CheckAdsLimit();
  bool HasFreeUse() const;
  void AddAdsFreeCount();

  void PlayAdsEnd();
  static Routine PlayEndDelay(Ref<AdsButton> tapped);
  void HandOutReward();

  double lastClickTime_ = -11;
  int adsCount_ = 0;
  bool isRewardOwed_ = false;
};

}  // namespace velmarin
