// A scenario in which a crate of a chosen kind can be called down.
#pragma once

#include "actors/robot/robot.h"
#include "buildings/supply.h"
#include "control/game_control.h"
#include "engine/assets/assets.h"
#include "support/scenario.h"
#include "world/island_generator.h"

namespace velmarin {

class ArmedScenario : public Scenario {
 public:
  using Scenario::Scenario;

  static Robot& Player() { return *Game().playerRobot; }

  // Puts one down at the robot's feet, which opens its panel.
  Ref<Object> DropCrate(SupplyType type) {
    Object* crate = Assets::Spawn(Supply::KeyOf(type), Game().curIsland->object, RobotPosition() + kUp);
    Frames(3);
    return crate;
  }

  void Take(SupplyType type) {
    DropCrate(type);
    TapWhenReady("ConfirmButton");
  }

  void Fire(SupplyType type) {
    Take(type);
    TapWhenReady("Skill");
  }
};

}  // namespace velmarin
