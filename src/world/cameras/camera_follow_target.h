// Keeps its object level and facing the world's forward, however its parent turns.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class CameraFollowTarget final : public Component {
 private:
  void OnFrame() override { object.SetRotation(kNoRotation); }
};

}  // namespace velmarin
