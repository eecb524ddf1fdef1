// One small message of those that float up the screen. Its animation ends by calling Despawn.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace velmarin {

class LittleFloatText final : public Component {
 public:
  void Init(std::string text);
  void Despawn();
};

}  // namespace velmarin
