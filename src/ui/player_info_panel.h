// The HUD's block with the player's level, name and health.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class Label;
class Slider;

class PlayerInfoPanel final : public Component {
 public:
  Ref<Label> playerLevelText;
  Ref<Label> playerNameText;
  Ref<Slider> healthSlider;
  // Invites the player to choose a name, until the name panel has been opened.
  Ref<Object> changePlayerNameTip;

  void RefreshPanel();
  void SetChangePlayerNameTip();

 private:
  void OnStart() override { SetChangePlayerNameTip(); }
};

}  // namespace velmarin
