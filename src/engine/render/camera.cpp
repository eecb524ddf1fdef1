/*
 * Converts between world points and screen pixels, and builds the matrix for drawing.
 * WorldToScreen and ScreenRay share one focal length, so they undo each other for points in front.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/app.h"
#include "engine/scene/object.h"

namespace velmarin {

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 local = object.DirectionToLocal(point - object.Position());
  return {App::ScreenSize() * 0.5f + Vec2(local) * Ratio(FocalLength(), local.z), local.z};
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
  const Vec3 local(screenPoint - App::ScreenSize() * 0.5f, FocalLength());
  return {object.Position(), object.DirectionToWorld(Normalize(local))};
}

Mat4 Camera::ViewProjection() const {
  const Vec2 screen = App::ScreenSize();
  const Vec3 eye = object.Position();
  return glm::perspective(Radians(fieldOfView), screen.x / screen.y, nearPlane, farPlane) *
         glm::lookAt(eye, eye + object.Forward(), object.Up());
}

// At 90 degrees and a height of 1080 this is 540 / tan(45°) = 540 pixels.
float Camera::FocalLength() const { return App::ScreenSize().y * 0.5f / std::tan(Radians(fieldOfView) / 2); }

}  // namespace velmarin
