// An outcrop that yields stone to the miners who work it.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class ParticleSystem;

class StonePit final : public Component {
 public:
  static constexpr int kHitsPerStone = 6;

  int hitCount = 0;
  // Plays with each stone.
  Ref<ParticleSystem> effect;

  void OnHit();
};

}  // namespace velmarin
