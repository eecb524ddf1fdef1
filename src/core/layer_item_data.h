// One item that the island generator has placed: enough to make it again.
#pragma once

#include "engine/assets/template.h"
#include "engine/math/math.h"

namespace velmarin {

struct LayerItemData {
  int id = 0;
  Template prefab;
  Vec3 position = kZero;
  Vec3 eulerAngles = kZero;
  Vec3 scale = kOne;
  int health = 0;
};

}  // namespace velmarin
