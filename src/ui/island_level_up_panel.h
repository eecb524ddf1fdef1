// The popup that tells of an island's new level. Closing it calls down the crate with the level-up point.
#pragma once

#include "engine/math/math.h"
#include "ui/pausing_panel.h"

namespace velmarin {

class Label;

class IslandLevelUpPanel final : public PausingPanel {
 public:
  IslandLevelUpPanel() : PausingPanel("islandLevelUp") {}

  Ref<Label> title;
  Ref<Label> levelText;
  Ref<Label> des;

  // Told when it is made, as it waits for the island panel, which the player may next see on another island.
  void ShowLevel(Vec3Int islandIndex, int level);
  void Release();
};

}  // namespace velmarin
