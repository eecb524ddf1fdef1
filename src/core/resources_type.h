#pragma once

#include "engine/base/enum_names.h"

namespace velmarin {

// The kinds of material. The numbers are saved, and never change.
enum class ResourcesType {
  LevelUpPoint = -1,
  Wood = 0,
  IronOre = 1,
  GoldOre = 2,
  Stone = 3,
  Iron = 10,
  Gold = 11,
  BlueCrytal = 12,
  GreenCrytal = 13,
  RedCrytal = 14,
  Crop = 20,
  Plank = 30,
  Conch = 100,
  Coral = 101,
  Startfish = 102,
  Egg = 103,
  Coconut = 104,
};

EnumMembers<ResourcesType> MembersOf(ResourcesType);

struct ResourcesTypeSort {
  // Lists of resources are shown in ascending order of this rank.
  static int GetSortIndex(ResourcesType type);
};

}  // namespace velmarin
