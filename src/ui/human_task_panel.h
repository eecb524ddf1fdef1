// The popup in which a villager asks for something, and the player pays or refuses.
#pragma once

#include <vector>

#include "core/config/human_task_config.h"
#include "ui/pausing_panel.h"

namespace velmarin {

class AnimatedButton;
class Civilian;
class Label;
class PlaySound;
class ResourceItemRoot;

class HumanTaskPanel final : public PausingPanel {
 public:
  HumanTaskPanel() : PausingPanel("TaskHuman") {}

  Ref<Label> title;
  Ref<Label> des;
  Ref<ResourceItemRoot> resourceRoot;
  Ref<AnimatedButton> agreeButton;
  Ref<AnimatedButton> refuseButton;
  Ref<PlaySound> agreeSound;

  // The villager sets both before it shows the panel.
  const HumanTaskConfigItem* task = nullptr;
  Ref<Civilian> owner;
  // The stock covers the request.
  bool isReady = false;

  void ShowPanel() { RefreshPanel(); }
  void RefreshPanel();
  void SetResources();
  void OnAgreeButtonClick();
  void OnRefuseButtonClick();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  std::vector<GameResourceItem> Cost() const;
  void GiveCrystal() const;
};

}  // namespace velmarin
