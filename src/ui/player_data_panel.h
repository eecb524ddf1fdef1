// The player panel: the robot's health, attack and level, and the purchase of the next level.
#pragma once

#include <vector>

#include "core/game_resources.h"
#include "engine/time/tween.h"
#include "ui/pausing_panel.h"

namespace velmarin {

class AnimatedButton;
class FadeGroup;
class Label;
class ResourceItemRoot;
class Slider;

class PlayerDataPanel final : public PausingPanel {
 public:
  PlayerDataPanel() : PausingPanel("PlayerData") {}

  Ref<Slider> playerHealthSlider;
  Ref<Label> hpCount;
  Ref<Label> attackCount;
  Ref<Label> levelText;
  Ref<AnimatedButton> addLevelButton;
  Ref<ResourceItemRoot> resourceRoot;
  Ref<FadeGroup> canvasGroup;

  // The next level's cost, and whether the stock covers it.
  std::vector<GameResourceItem> items;
  bool isReady = false;

  // These only fade it. It stays open, and the game paused.
  void ShowPanel();
  void HidePanel() { FadeTo(0); }

  void RefreshPanel();
  void SetResources();
  // Buys the level, and stands aside while the robot shows it off.
  void AddPlayerLevel();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void FadeTo(float alpha);

  Tween fade_;
};

}  // namespace velmarin
