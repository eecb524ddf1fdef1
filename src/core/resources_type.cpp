/*
 * Pairs each resource type with a display rank and with its spelled name, in two separate tables.
 * A new enumerator needs a row in both, and neither table follows the enumerator's saved number.
 */
#include "core/resources_type.h"

#include <algorithm>
#include <array>

namespace velmarin {
namespace {

struct Kind {
  ResourcesType type;
  int rank;
};

using enum ResourcesType;

// Ranks are independent of the saved numbers: Stone is saved as 3 but ranks 11, between Wood at 10
// and IronOre at 20. The gaps let a kind be slotted in without renumbering its neighbours.
constexpr auto kKinds = std::to_array<Kind>({{LevelUpPoint, 0},
                                             {Wood, 10},
                                             {Stone, 11},
                                             {IronOre, 20},
                                             {GoldOre, 30},
                                             {Iron, 40},
                                             {Gold, 50},
                                             {BlueCrytal, 60},
                                             {GreenCrytal, 70},
                                             {RedCrytal, 80},
                                             {Crop, 90},
                                             {Plank, 100},
                                             {Conch, 110},
                                             {Coral, 120},
                                             {Startfish, 130},
                                             {Egg, 140},
                                             {Coconut, 150}});

}  // namespace

// The argument only picks this overload by its type; its value is not read.
EnumMembers<ResourcesType> MembersOf(ResourcesType) {
  static constexpr auto kMembers = std::to_array<EnumMember<ResourcesType>>({
      {LevelUpPoint, "LevelUpPoint"},
      {Wood, "Wood"},
      {Stone, "Stone"},
      {IronOre, "IronOre"},
      {GoldOre, "GoldOre"},
      {Iron, "Iron"},
      {Gold, "Gold"},
      {BlueCrytal, "BlueCrytal"},
      {GreenCrytal, "GreenCrytal"},
      {RedCrytal, "RedCrytal"},
      {Crop, "Crop"},
      {Plank, "Plank"},
      {Conch, "Conch"},
      {Coral, "Coral"},
      {Startfish, "Startfish"},
      {Egg, "Egg"},
      {Coconut, "Coconut"},
  });
  return kMembers;
}

int ResourcesTypeSort::GetSortIndex(ResourcesType type) {
  const auto kind = std::ranges::find(kKinds, type, &Kind::type);
  // A value without a row, such as a number cast to the enum, ranks 0 and ties with LevelUpPoint
  // at the front.
  return kind == kKinds.end() ? 0 : kind->rank;
}

}  // namespace velmarin
