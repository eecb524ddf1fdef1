// The kinds of person, and the states that they share.
#pragma once

#include "engine/base/enum_names.h"

namespace velmarin {

// The numbers are saved, and never change. A kind's name is the key of its template.
enum class HumanType {
  Archer = 0,
  Bomberman = 1,
  Guard = 2,
  Swordsman = 3,
  Cannon = 4,
  Miner = 10,
  Timberjack = 11,
  Farmer = 12,
  Civilian = 21,
};

EnumMembers<HumanType> MembersOf(HumanType);

enum class Mood { None = 0, Happy = 1, Sing = 2, Message = 3, Sad = 4 };

enum class HumanDieType { RobotFoot = 0, Explosion = 1, Battle = 2, Fire = 3 };

}  // namespace velmarin
