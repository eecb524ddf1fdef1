// The battle's button for one kind of soldier. A tap deploys one; held down, it deploys one after another.
#pragma once

#include "core/human_type.h"
#include "engine/scene/object.h"

namespace velmarin {

class Button;
class Image;
class Label;

class HumanButtonItem final : public Component {
 public:
  HumanType humanType = HumanType::Archer;
  Ref<Label> countText;
  Ref<Image> humanImage;
  Ref<Button> button;
  // Those who have not been deployed yet.
  int humanCount = 0;
  Event<> onDeployed;

  void Init();
  void SetCount();
  void SetHuman(HumanType type);
  // One of those that it deployed has died, and leaves the army.
  void HumanDie();

 private:
  void OnStart() override;
  void OnFrame() override;

  float secondsToRepeat_ = 0;
  bool isRepeating_ = false;
};

}  // namespace velmarin
