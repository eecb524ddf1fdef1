/*
 * Puts the robot together: first the body, then the Robot component, which is given the body's
 * parts, and last the effects and sounds that answer its events. The order matters, because the
 * wiring looks up the face and the RobotManner that AddRobotBody has made. The robot is still
 * hidden when it is returned.
 */
#include "content/robot/robot_template.h"

#include "actors/robot/robot.h"
#include "content/effects/effects.h"
#include "content/robot/robot_body.h"
#include "content/robot/robot_manner.h"
#include "content/sounds/sounds.h"
#include "core/play_sound.h"

namespace velmarin {
namespace {

Object& AddStateEffect(Object& parent, std::string name, Vec3 position, ParticleSystem& (*build)(Object&)) {
  Object& effect = parent.AddChild(std::move(name), position);
  build(effect);
  effect.Hide();
  return effect;
}

}  // namespace

Robot& BuildRobot(Object& parent, VirtualCamera& followCamera) {
  Object& object = parent.AddChild("Robot");
  object.Hide();
  const RobotBody body = AddRobotBody(object, followCamera);

  auto& robot = object.Add<Robot>();
  robot.creatureController = body.walker;
  robot.head = body.head;
  robot.weaponRoot = body.weaponRoot;
  // The head takes about a fifth of a second to come round.
  robot.rotateSpeed = 2;
  robot.lookAtSpeed = 0.7f;
  Object& face = body.head.At("Face");
  // Smoke and fire hang on the face and so move with the head; the healing effect stays with the
  // robot as a whole.
  robot.damageSmoke = AddStateEffect(face, "DamageSmoke", {0.3f, 0.9f, -0.7f}, effects::Smoke);
  robot.dieFire = AddStateEffect(face, "DieFire", {-0.2f, 1, -0.3f}, effects::Fire);
  robot.healEffect = AddStateEffect(object, "HealEffect", kUp * 0.5f, effects::HealSparkle);
  robot.onRam.Listen([&manner = object.Require<RobotManner>()](bool hasFelled) { manner.Jolt(hasFelled); });
  // The sounds are created once, while the listener is being set up, and each ram only picks one:
  // the fall if something was felled, otherwise the chop.
  robot.onRam.Listen([&object, &chop = PlaySound::OnCall(object, sounds::Chop(), 0.12f),
                      &fall = PlaySound::OnCall(object, sounds::TreeFall(), 0.1f)](bool hasFelled) {
    (hasFelled ? fall : chop).Play(object.Position());
  });
  robot.onDie.Listen(
      [&object, &down = PlaySound::OnCall(object, sounds::RobotDown())] { down.Play(object.Position()); });
  return robot;
}

}  // namespace velmarin
