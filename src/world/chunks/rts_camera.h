// A free camera rig for keyboard and mouse: W, A, S and D pan, the right button turns and the wheel zooms.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace velmarin {

// Zooming scales the object, so the camera itself belongs on a child at a distance.
class RTSCamera final : public Component {
 public:
  float panSpeed = 5;
  // The share of the remaining way that it moves in a frame.
  float movementLerpTime = 1;
  bool invert = false;
  // Keeps it at height 0 and within these ranges, which are given relative to where it starts.
  bool border = false;
  Vec2 xBorder{-10, 10};
  Vec2 zBorder{-10, 10};

  float mouseSensitivity = 1;
  float rotationSmoothTime = 1;
  bool invertRotation = false;

  float minZoom = 0.4f;
  float maxZoom = 1;
  float scrollSpeed = 5;
  float smooth = 20;

  // What it is heading for, and how far it has come.
  Vec3 pos = kZero;
  float yaw = 0;
  float targetZoom = 1;
  float currentZoom = 1;
  Vec3 currentRotation = kZero;
  Vec3 rotationSmoothVelocity = kZero;

  void Zoom();

 private:
  void OnStart() override;
  void OnFrame() override;
  void Pan();
  void Turn();
};

}  // namespace velmarin
