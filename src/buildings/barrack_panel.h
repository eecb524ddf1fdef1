// The barracks' panel: the army, the soldiers on offer in this hour, and the level that makes offers larger.
#pragma once

#include <array>
#include <vector>

#include "core/game_resources.h"
#include "engine/scene/object.h"

namespace velmarin {

class AnimatedButton;
class HumanImageItem;
class Label;
class PlaySound;
class ResourceItemRoot;
class ResourceItemUI;
class Slider;

class BarrackPanel final : public Component {
 public:
  // The three views. It opens on the first.
  Ref<Object> defalut;
  Ref<Object> levelUp;
  Ref<Object> recruit;

  std::vector<Ref<HumanImageItem>> allHumenCount;

  Ref<Label> levelText;
  Ref<Label> levelText1;
  Ref<Object> maxLevel;
  Ref<ResourceItemRoot> resourceRoot;
  Ref<AnimatedButton> addLevelButton;

  std::array<Ref<HumanImageItem>, 4> recruitHumenItems;
  Ref<Slider> recruitTimeSlider;
  Ref<Label> recruitTimeText;
  Ref<ResourceItemUI> cropItemUi;
  Ref<AnimatedButton> getHumanButton;
  Ref<PlaySound> recruitSound;
  int refreshHours = 1;
  // The offer as it is shown: what the villagers' mood multiplies it by, and what all of it costs.
  float moodInfluence = 1;
  int cropCount = 0;

  // Shows `view` in place of the other two.
  void ShowView(const Object& view) const;
  void ShowPanel();
  // True when the hour was over, and a new offer has been drawn.
  bool UpdateTimeText();
  void UpdateHumanItems();
  // Moves the start of the offer's hour into the last hour, keeping its minute and second.
  void SetLastRecruitTime() const;
  // Fills the level-up view.
  void SetResources();

  void OnGetHumemButtonClick();
  void OnAddLevelButtonClick();
  // A new offer at once, with a whole hour to run.
  void OnRefreshButtonClick();

 private:
  void OnCreate() override;
  void OnEnable() override;
  Routine AutoUpdateTimeText();
  int Willing(int offered) const;
};

}  // namespace velmarin
