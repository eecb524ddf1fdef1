// The people as a whole: how friendly they are, the names that they go by, and the army.
#pragma once

#include "core/config/random_human_name.h"
#include "core/human_type.h"
#include "engine/render/material.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"

namespace velmarin {

class Population {
 public:
  static constexpr int kBestMood = 100;

  RandomHumanName randomHumanName;
  // What the people of a hostile group wear.
  Material enemyHumanMaterial;
  // The player has been told that the mood has risen, or else fallen.
  Event<bool> onMoodAnnounced;

  // All changes of one frame make one move of the bar and at most one message.
  void AddHumanMoodValue(int addValue, bool isShowText);
  void RefreshMoodUi(int value, bool isIncrease, bool isAnim, bool isShowText);
  // Each call adds a decay of its own.
  void AutoChangeHumanMoodValue();
  // Brings the bar in and explains it, once. The mood does not decay before that.
  void FirstHumanMood();
  void ShowHumanMoodDes();

  HumanName GetRandomHumanName() const { return randomHumanName.GetRandomName(); }
  // The caller saves the army.
  void AddHumen(HumanType type, int addCount);

 protected:
  Routine ChangeHumanMoodValueDelay();

 private:
  Routine AddMoodValueDelay();

  // The changes that the bar has yet to show.
  int moodAddValue_ = 0;
  bool isMoodShowText_ = false;
  Job moodShowing_;

  Tween humanMoodFiledTweener_;
  float barFill_ = 0;
};

}  // namespace velmarin
