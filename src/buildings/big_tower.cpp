/*
 * Adds floors from the lowest up until the finished ones are shown, or the limit is reached; it
 * takes none away.
 */
#include "buildings/big_tower.h"

#include <algorithm>

namespace velmarin {

void BigTower::SetTowerFloor() {
  while (std::ssize(floor) < std::min(data.floorCount, kMostFloorsShown))
    floor.emplace_back(
        floorPrefab.Instantiate(object, object.PointToWorld(NextFloorPlace()), object.Rotation()));
}

}  // namespace velmarin
