// The hit points of something that can be broken.
#pragma once

#include "engine/math/math.h"

namespace velmarin {

struct Health {
  int maxHealth = 0;
  int health = 0;
  // Before the island's level multiplied it.
  int origHealth = 0;

  // From 0 to 1.
  float HealthPercent() const { return health <= 0 ? 0 : Ratio(health, maxHealth); }
};

}  // namespace velmarin
