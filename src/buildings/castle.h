// The enemy's castle: it stages the battle when it is attacked, and after a lost one it needs time to
// recover.
#pragma once

#include <map>

#include "core/human_type.h"
#include "engine/assets/assets.h"

namespace velmarin {

class HumanBattle;
class Interaction;
class WorldBubble;

class Castle final : public Component {
 public:
  // Its troops before the player's first win. They grow with each win, up to three times as many.
  std::map<HumanType, int> enemy;
  float recoverMinutes = 180;
  // Enabled only while the castle can be attacked.
  Ref<Interaction> interaction;
  // The recovery bar: a slider with the label "TimeText", this far from the castle.
  Template sliderPrefab;
  Vec3 sliderOffset = kZero;

  // It has recovered.
  bool isOk = false;
  Ref<HumanBattle> humanBattle;

  // For the messages of the same names.
  void StartBattle();
  void StopBattle();

 private:
  void OnCreate() override;
  void OnEnable() override { Start(SetSlider()); }
  Routine SetSlider();
  void SetHumanBattle();

  Ref<WorldBubble> bar_;
  // Loaded for the first battle, and held for as long as the castle stands.
  Asset<Template> battlePrefab_;
};

}  // namespace velmarin
