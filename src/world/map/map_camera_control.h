// The world map's camera: it glides to an island, and pans when the map is dragged.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class MapCameraControl final : public Component {
 public:
  // Fills the screen while the camera is on; drags on it pan the map.
  Ref<Object> worldTouchUi;
  Vec3 targetPositon = kZero;
  float moveSpeed = 1;
  // World units for 100 pixels of a drag.
  float moveScale = 1;
  // From the island in focus to the camera.
  Vec3 offset = kZero;

  // Glides to the island that the player is on, or to the selected one.
  void ResetPosition();
  void SetPosition();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAfterFrame() override;
  void Focus(Vec3Int index);

  Vec2 inputPosition_{0, 0};
};

}  // namespace velmarin
