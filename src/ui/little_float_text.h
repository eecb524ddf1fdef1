// One small message of those that float up the screen. Its animation ends by calling Despawn.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace velmarin {

class LittleFloatText final : public Component {
 public:
  // In reference pixels from its middle: how far its message reaches below it, and how far it rises with the
  // half of it that reaches above.
  float roomBelow = 0;
  float roomAbove = 0;

  void Init(std::string text);
  void Despawn();
};

}  // namespace velmarin
