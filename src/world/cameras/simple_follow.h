// Eases its object after another across the ground, at a height of its own.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class SimpleFollow final : public Component {
 public:
  Ref<Object> target;
  Vec3 offset = kZero;
  // The followed point: x and z are the target's, y stays as set.
  Vec3 targetPosition = kZero;
  float followSpeed = 1;

 private:
  void OnAfterFrame() override;
};

}  // namespace velmarin
