// Fades its object together with all below it.
#pragma once

#include "engine/scene/component.h"

namespace velmarin {

class FadeGroup final : public Component {
 public:
  explicit FadeGroup(float alpha = 1) : alpha(alpha) {}

  // At 0 the group takes no touches either.
  float alpha;
};

}  // namespace velmarin
