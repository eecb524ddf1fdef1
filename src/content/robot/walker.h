// The robot's body on its four legs, set up to walk.
#pragma once

#include "actors/robot/creature_controller.h"

namespace velmarin {

// Makes `object` the walker; it must be hidden or in a template meanwhile. Its origin rests on the ground,
// and the chassis is "Root/Torso".
CreatureController& AddWalker(Object& object);

}  // namespace velmarin
