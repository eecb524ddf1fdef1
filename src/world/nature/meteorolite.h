// The meteorite, which it is a main task to find.
#pragma once

#include "engine/scene/component.h"

namespace velmarin {

class Meteorolite final : public Component {
 public:
  // The robot has come near. Only the first time ever counts.
  void OnEnter();
};

}  // namespace velmarin
