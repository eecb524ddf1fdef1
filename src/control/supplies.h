// What comes to the player unasked: crates that fall from the sky, and finds that wash up in the shallows.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "core/supply_type.h"
#include "engine/scene/object.h"

namespace velmarin {

class Supplies {
 public:
  // The seconds of game time that must pass after a drop, and after a pick-up, before the next weapon crate.
  int setSupplyInvertal = 90;
  int getSupplyInvertal = 90;
  // The weapon crate that is out, if one is.
  Ref<Object> supplyObj;
  // The keys of the sea items, and the real minutes between two of them.
  std::vector<std::string> seaItemAssets;
  int seaItemRefreshMinutes = 1;

  // Drops a weapon crate if one is due.
  void CheckAndSetSupply();
  // Drops one now, beside the robot; nothing if the spot is taken.
  Object* SetRandomSupply();
  // Holds the game until it has landed on the robot.
  void SetLevelUpPointSupply();
  // Removes a crate that was dropped here. `isGet` counts it as picked up.
  void ReleaseSupply(Object& supply, bool isGet);

  void SetSeaItem();

 private:
  // The first crate is due after half a minute.
  double lastSetSupplyTime_ = -60;
  double lastGetSupplyTime_ = -60;
  std::unordered_set<Ref<Object>> droppedCrates_;
};

}  // namespace velmarin
