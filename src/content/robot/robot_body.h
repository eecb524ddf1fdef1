// All of the robot that is seen, heard and touched, without its part in the game's rules.
#pragma once

#include "actors/robot/creature_controller.h"

namespace velmarin {

struct RobotBody {
  CreatureController& walker;
  // For the steering to turn. Weapons go beside `weaponRoot`, on top of it.
  Object& head;
  Object& weaponRoot;
};

// Builds it on `object`, which must be hidden meanwhile, and sets `followCamera` to follow it.
RobotBody AddRobotBody(Object& object, VirtualCamera& followCamera);

}  // namespace velmarin
