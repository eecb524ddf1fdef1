/*
 * Turns pointer events into press and release signals by casting rays from the main camera,
 * following one finger until its next event other than a move.
 */
#include "engine/physics/press_watch.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace velmarin {
namespace {

Ref<Collider> ColliderAt(Vec2 screenPoint) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenRay(screenPoint);
  const std::optional<RayHit> hit = Physics::Raycast(ray.origin, ray.direction, camera->farPlane);
  return hit ? hit->collider : nullptr;
}

}  // namespace

void PressWatch::Report() {
  for (const PointerEvent& event : Input::PointerEvents()) {
    if (event.phase == PointerPhase::Press && !finger_) {
      pressed_ = ColliderAt(event.position);
      // The finger is taken only after a hit, so a press on nothing leaves the next one free.
      if (!pressed_) continue;
      finger_ = event.finger;
      pressed_->onPress.Raise();
    } else if (event.finger == finger_ && event.phase != PointerPhase::Move) {
      finger_.reset();
      // A collider that has gone would otherwise equal a cast that finds nothing.
      const bool isOverIt = pressed_ && ColliderAt(event.position) == pressed_;
      if (isOverIt && event.phase == PointerPhase::Release) pressed_->onRelease.Raise();
    }
  }
}

}  // namespace velmarin
