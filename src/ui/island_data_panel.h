// The world map's panel about the selected island, from which the robot travels there.
#pragma once

#include "engine/scene/object.h"
#include "engine/time/tween.h"

namespace velmarin {

class AnimatedButton;
class Label;
class ResourceItemRoot;
class Slider;

// It neither shows nor enters a tile that cannot be entered.
class IslandDataPanel final : public Component {
 public:
  Ref<Label> islandNameText;
  Ref<Label> islandLevelText;
  Ref<Slider> islandLevelSlider;
  Ref<Label> islandEarningText;
  Ref<Label> islandNextEarningText;
  Ref<Slider> treeGrowSlider;
  Ref<Label> treeGrowText;
  // The kinds that the island yields.
  Ref<ResourceItemRoot> resourceRoot;
  Ref<AnimatedButton> enterButton;
  // One of them is shown, by whether the player has been there.
  Ref<Object> known;
  Ref<Object> unKnown;

  // Unless `isInit`, the bar of trees slides to its value.
  void RefreshPanel(bool isInit);
  void RefreshTreeGrowSlider(bool isAnim);
  // The time until every felled tree is back.
  void RefreshSliderText();
  void ShowLevelDes();

 private:
  void OnStart() override;
  void OnEnable() override { RefreshPanel(true); }
  void OnFrame() override;

  Vec3Int index_;
  int cutDownTreeCount_ = 0;
  double lastRefreshTextTime_ = 0;
  Tween slide_;
};

}  // namespace velmarin
