// Tells colliders that the pointer has pressed and released them. Private to this folder.
#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace velmarin {

// It follows one finger at a time: the first to come down on a collider.
class PressWatch {
 public:
  void Report();

 private:
  std::optional<int> finger_;
  Ref<Collider> pressed_;
};

}  // namespace velmarin
