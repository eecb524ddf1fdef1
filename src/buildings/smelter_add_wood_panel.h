// Asks for the fuel to light a smelter that has gone cold.
#pragma once

#include <vector>

#include "core/config/human_task_config.h"
#include "engine/scene/object.h"

namespace velmarin {

class AnimatedButton;
class Label;
class ResourceItemRoot;

class SmelterAddWoodPanel final : public Component {
 public:
  Ref<Label> title;
  Ref<Label> des;
  Ref<ResourceItemRoot> resourceRoot;
  Ref<AnimatedButton> confirmButton;
  // Its items are the cost at player level 0. Each level adds a tenth.
  HumanTaskConfigItem task;
  Event<> onConfirmed;
  bool isReady = false;

  void ShowPanel();
  void OnConfirmButtonClick();

 private:
  void OnCreate() override;
  void OnEnable() override { ShowPanel(); }
  void OnDisable() override;
  std::vector<GameResourceItem> Cost() const;
};

}  // namespace velmarin
