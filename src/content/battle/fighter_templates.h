// The four kinds of soldier and the cannon, as they are on an island: out for the robot.
#pragma once

namespace velmarin {

// Each under the name of its HumanType, along with the projectiles.
void RegisterFighters();

}  // namespace velmarin
