// The timed station: a bundle of resources that can be collected once in every few hours.
#pragma once

#include "core/game_data_manager.h"
#include "core/wall_timer.h"
#include "engine/scene/object.h"
#include "engine/time/tween.h"

namespace velmarin {

class AnimatedButton;
class FadeGroup;
class Label;
class PlaySound;
class ResourceItemRoot;
class Slider;

class ChronospherePanel final : public Component {
 public:
  // Until the next bundle.
  static WallTimer StationTimer();

  ChronosphereData& data = GameDataManager::chronosphereData;
  bool isReady = false;

  Ref<Slider> timeSlider;
  Ref<Label> timeText;
  Ref<ResourceItemRoot> resourceRoot;
  Ref<AnimatedButton> getResourcesButton;
  Ref<FadeGroup> canvasGroup;
  Ref<PlaySound> getItemSound;

  // These fade it in and out. Once it has faded out, its object is hidden.
  void ShowPanel();
  void HidePanel();
  void RefreshPanel();

  void GetResourcesItem();
  // For developers: collects without the wait.
  void Test();
  // Stocks the station anew. The second also saves and shows the bundle.
  void RefreshItem();
  void RefreshResourcesItem();

 private:
  void OnEnable() override;
  Routine RefreshTime();
  void SetTime();
  void SetResources();
  Tween FadeTo(float alpha);

  Tween fade_;
};

}  // namespace velmarin
