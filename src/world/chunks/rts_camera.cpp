/*
 * Turns keys and mouse into targets each frame and eases the object's scale, position and rotation
 * toward them. Zoom runs first, because the pan speed depends on the current zoom. Pan then moves
 * along the facing that the last frame's turn left.
 */
#include "world/chunks/rts_camera.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace velmarin {
namespace {

// Keeps the spring's rate finite when the smooth time is 0.
constexpr float kShortestSmoothTime = 0.0001f;

float HeldAxis(Key positive, Key negative) {
  // Gives 1, -1, or 0 when neither or both are held.
  return static_cast<float>(Input::IsKeyHeld(positive) - Input::IsKeyHeld(negative));
}

}  // namespace

void RTSCamera::OnStart() {
  currentZoom = targetZoom = 1;
  pos = object.Position();
  currentRotation = EulerAngles(object.Rotation());
  yaw = currentRotation.y;
  // Makes the ranges absolute: -10 to 10 becomes 20 to 40 for a start at x = 30.
  xBorder += pos.x;
  zBorder += pos.z;
}

void RTSCamera::OnFrame() {
  Zoom();
  Pan();
  Turn();
}

void RTSCamera::Zoom() {
  currentZoom = Lerp(currentZoom, targetZoom, Time::Delta() * smooth);
  targetZoom -= glm::sign(Input::Axis("Mouse ScrollWheel")) * Time::Delta() * scrollSpeed;
  targetZoom = glm::clamp(targetZoom, minZoom, maxZoom);
  object.SetLocalScale(currentZoom);
}

void RTSCamera::Pan() {
  const Vec3 direction =
      object.Forward() * HeldAxis(Key::W, Key::S) + object.Right() * HeldAxis(Key::D, Key::A);
  // With the defaults, one key pans at 25 units a second at zoom 1 and at 10 at zoom 0.4.
  const float speed = panSpeed * panSpeed * Ratio(currentZoom, maxZoom);
  pos += direction * ((invert ? -speed : speed) * Time::Delta());
  // Clamps the target itself, so pushing against the border stores up no way to undo.
  if (border) pos = {glm::clamp(pos.x, xBorder.x, xBorder.y), 0, glm::clamp(pos.z, zBorder.x, zBorder.y)};
  object.SetPosition(Lerp(object.Position(), pos, movementLerpTime));
}

void RTSCamera::Turn() {
  if (Input::IsKeyHeld(Key::RightMouse)) {
    yaw += Input::Axis("Mouse X") * (invertRotation ? -mouseSensitivity : mouseSensitivity);
  }
  // The exact step of a critically damped spring.
  const Vec3 target(0, yaw, 0);
  const float rate = 2 / std::max(rotationSmoothTime, kShortestSmoothTime);
  const float decay = std::exp(-rate * Time::Delta());
  // The target has no pitch or roll, so a tilt from the start eases away as well.
  const Vec3 offset = currentRotation - target;
  const Vec3 drift = (rotationSmoothVelocity + offset * rate) * Time::Delta();
  // Still needs the old offset and drift, and the same decay as the rotation below.
  rotationSmoothVelocity = (rotationSmoothVelocity - drift * rate) * decay;
  currentRotation = target + (offset + drift) * decay;
  object.SetRotation(Euler(currentRotation));
}

}  // namespace velmarin
