// The player's robot, in the parts that move. It faces +z.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

// Where the parts meet, measured from the ground under the robot. The hip and the foot are the front right
// ones; the other legs are turned by quarters.
struct RobotFrame {
  static constexpr Vec3 kHip{0.62f, 1.12f, 0.62f};
  static constexpr Vec3 kFoot{1.5f, 0, 1.5f};
  static constexpr float kLimbLength = 1.35f;
  static constexpr float kAnkleHeight = 0.3f;
  static constexpr Vec3 kNeck{0, 1.55f, 0};
  // These are measured from the neck.
  static constexpr Vec3 kEyes{0, 0.6f, 0.84f};
  static constexpr Vec3 kAntenna{-0.56f, 1.1f, -0.36f};
  static constexpr Vec3 kWeaponMount{0, 1.3f, 0};
};

Mesh RobotChassis();
Mesh RobotHead();
Mesh RobotAntenna();

enum class RobotMood { Curious, Happy, Fierce, Broken };
Mesh RobotEyes(RobotMood mood);

// Both are one unit long, centred, and point along +z.
Mesh RobotThigh();
Mesh RobotShin();
// It hangs from its ankle, with the toes toward +z.
Mesh RobotFoot();
// What a weapon stands on.
Mesh RobotWeaponCradle();

// All of it, standing: for icons and the logo.
Mesh WholeRobot();
// Its head, with eyes and antenna.
Mesh RobotPortrait(RobotMood mood);

}  // namespace velmarin::models
