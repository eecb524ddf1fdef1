/*
 * Lists the supply types with their names; the argument only selects this overload by its type,
 * and its value is not read.
 */
#include "core/supply_type.h"

#include <array>

namespace velmarin {

EnumMembers<SupplyType> MembersOf(SupplyType) {
  using enum SupplyType;
  static constexpr auto kMembers = std::to_array<EnumMember<SupplyType>>({
      {LevelUpPoint, "LevelUpPoint"},
      {None, "None"},
      {Bullet, "Bullet"},
      {Speed, "Speed"},
      {Missile, "Missile"},
      {Flamethrower, "Flamethrower"},
  });
  return kMembers;
}

}  // namespace velmarin
