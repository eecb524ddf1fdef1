// What a supply crate holds.
#pragma once

#include "engine/base/enum_names.h"

namespace velmarin {

enum class SupplyType { LevelUpPoint = -1, None = 0, Bullet = 1, Speed = 2, Missile = 3, Flamethrower = 4 };

EnumMembers<SupplyType> MembersOf(SupplyType);

}  // namespace velmarin
