// Notices which colliders enter and leave triggers. Private to this folder.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/placed_shape.h"

namespace velmarin {

class TriggerWatch {
 public:
  // Tells the components what has changed since the last call: exits first, each in the order in which the
  // colliders came into the world.
  void Report();

 private:
  struct Overlap {
    // When each entered the world. A collider that is hidden and shown again counts as a new one.
    std::pair<std::uint64_t, std::uint64_t> key;
    Ref<Collider> trigger;
    Ref<Collider> other;

    bool operator<(const Overlap& rhs) const { return key < rhs.key; }
  };

  void Collect(const PlacedShape& trigger);
  static bool IsIntact(const Overlap& overlap);
  static void Tell(const Overlap& overlap, void (Component::*callback)(Collider&));

  // Both are sorted.
  std::vector<Overlap> current_;
  std::vector<Overlap> previous_;
  std::uint64_t checkedAt_ = 0;
};

}  // namespace velmarin
