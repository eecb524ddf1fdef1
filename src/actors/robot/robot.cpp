#include "actors/robot/robot.h"

#include <limits>

#include "actors/robot/creature_controller.h"
#include "actors/robot/procedural_leg_placement.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "engine/ui/joystick.h"

namespace velmarin {
namespace {

constexpr double kWheneverDue = std::numeric_limits<double>::infinity();

}  // namespace

void Robot::Init() {
  isAlive = GameDataManager::playerData.health > 0;
  lastHp_ = GameDataManager::playerData.health;
  healEffect->Hide();
  SetStateEffect();
  ResetPosition();
}

void Robot::ResetPosition() {
  object.SetPosition(birthPlace).SetRotation(birthRotation);
  creatureController->root->SetRotation(birthRotation);
  creatureController->ResetCamera();
  head->SetForward(kForward, object.Up());
}

void Robot::SetPosition(Vec3 position) {
  object.SetPosition(position);
  for (const auto& leg : creatureController->legs) leg->ResetLeg();
}

void Robot::OnEnable() {
  SetStateEffect();
  healEffect->Hide();
}

void Robot::OnStart() {
  Game().playerRobot = this;
  Game().beforeLastSave.Listen(*this, [this] { RemoveTrunks(kWheneverDue); });
}

// Nothing may wait for the robot to come back: by then the island, and the trunks with it, may be gone.
void Robot::OnDisable() { RemoveTrunks(kWheneverDue); }

void Robot::OnFrame() {
  creatureController->isAlive = isAlive;
  isAlive = GameDataManager::playerData.health > 0;
  CountDownWeapon();
  SteerHead();
  RemoveTrunks(Time::Game());
}

void Robot::SteerHead() {
  const Vec2 stick = Game().joystick->Direction();
  if (stick == Vec2(0) || Time::Delta() == 0) return;
  Vec3 direction = Normalize(object.DirectionToWorld(OnGround(stick)));
  // Straight back has no side to turn through, so it takes the right.
  if (Same(direction, -head->Forward())) direction = head->Right();
  head->SetForward(Lerp(head->Forward(), direction * rotateSpeed, lookAtSpeed * Time::Delta() * 10),
                   object.Up());
}

}  // namespace velmarin
