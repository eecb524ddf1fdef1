/*
 * Pairs each kind of person with its name in one constant table, which a kind added to the enum
 * must join too.
 */
#include "core/human_type.h"

#include <array>

namespace velmarin {

EnumMembers<HumanType> MembersOf(HumanType) {
  using enum HumanType;
  // Static storage keeps the table alive after the call returns.
  static constexpr auto kMembers = std::to_array<EnumMember<HumanType>>({
      {Archer, "Archer"},
      {Bomberman, "Bomberman"},
      {Guard, "Guard"},
      {Swordsman, "Swordsman"},
      {Cannon, "Cannon"},
      {Miner, "Miner"},
      {Timberjack, "Timberjack"},
      {Farmer, "Farmer"},
      {Civilian, "Civilian"},
  });
  return kMembers;
}

}  // namespace velmarin
