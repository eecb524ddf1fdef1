// The portrait of a kind of soldier, with a count.
#pragma once

#include "core/human_type.h"
#include "engine/scene/object.h"

namespace velmarin {

class Image;
class Label;

class HumanImageItem final : public Component {
 public:
  HumanType humanType = HumanType::Archer;
  Ref<Label> countText;
  Ref<Image> humanImage;
  int humanCount = 0;
  // Init takes the count from the player's army.
  bool isSetPlayerArmyCount = false;
  // A tap on the portrait explains the kind.
  bool isShowHumanDes = true;

  // Takes on the look of `humanType`.
  void Init();
  void SetCount();
  void ShowHumanTipsUi();

 private:
  void OnCreate() override;
};

}  // namespace velmarin
