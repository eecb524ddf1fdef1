/*
 * Puts the robot back at its birthPlace through SetPosition, which also resets its legs, when a
 * collider tagged Player enters.
 */
#include "actors/robot/robot_reset_position_trigger.h"

#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/tag_manager.h"
#include "engine/physics/collider.h"

namespace velmarin {

void RobotResetPositionTrigger::OnTriggerEnter(Collider& other) {
  Robot& robot = *Game().playerRobot;
  if (other.object.tag == TagManager::Player) robot.SetPosition(robot.birthPlace);
}

}  // namespace velmarin
