// The people as a whole: how friendly they are, the names that they go by, and the army.
#pragma once

#include "core/config/random_human_name.h"
#include "core/human_type.h"
#include "engine/render/material.h"

namespace velmarin {

class Population {
 public:
  RandomHumanName randomHumanName;
  // What the people of a hostile group wear.
  Material enemyHumanMaterial;

  HumanName GetRandomHumanName() const { return randomHumanName.GetRandomName(); }
  // The caller saves the army.
  void AddHumen(HumanType type, int addCount);
};

}  // namespace velmarin
