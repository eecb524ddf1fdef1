// The popup that tells of the island's new level. Closing it calls down the crate with the level-up point.
#pragma once

#include "ui/pausing_panel.h"

namespace velmarin {

class Label;

class IslandLevelUpPanel final : public PausingPanel {
 public:
  IslandLevelUpPanel() : PausingPanel("islandLevelUp") {}

  Ref<Label> levelText;
  Ref<Label> des;

  void Release();

 private:
  void OnCreate() override;
};

}  // namespace velmarin
