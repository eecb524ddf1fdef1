// A point of view that the main camera can take up.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

// It sees from where its object is. Of the running virtual cameras, the one with the highest priority is
// live; among equals, the one enabled last. A CameraBlender on the main camera shows the live one.
class VirtualCamera final : public Component {
 public:
  int priority = 10;
  // Vertical, on a 9:16 screen. On any other shape of screen, all of that view stays in sight.
  float fieldOfView = 60;
  // What an OrbitalFollow on this object circles.
  Ref<Object> follow;
  // Optional. The camera turns to this object's position plus `lookOffset`.
  Ref<Object> lookAt;
  Vec3 lookOffset = kZero;

  static VirtualCamera* Live();

  // For the blender: moves and turns the object for this frame.
  void TakePlace();

 private:
  void OnEnable() override;
  void OnDisable() override { seat_.Leave(); }

  Roster<VirtualCamera>::Seat seat_;
};

}  // namespace velmarin
