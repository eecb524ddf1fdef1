// The eye through which the world is drawn. It looks along its object's forward axis.
#pragma once

#include "engine/math/math.h"
#include "engine/render/listed.h"

namespace velmarin {

// Screen points are pixels from the bottom left.
class Camera : public Listed<Camera> {
 public:
  // From the bottom of the screen to its top, in degrees.
  float fieldOfView = 60;
  float nearPlane = 0.5f;
  float farPlane = 1000;

  // The running camera that was enabled last, if there is any.
  static Camera* Main() { return running.Latest(); }

  // z is the distance in front of the camera: negative for a point behind it.
  Vec3 WorldToScreen(Vec3 point) const;
  // Starts at the camera; its direction has length 1.
  Ray ScreenRay(Vec2 screenPoint) const;

  Mat4 ViewProjection() const;

 private:
  // Pixels per unit, for something one unit in front of the camera.
  float FocalLength() const;
};

}  // namespace velmarin
