// 家园岛: a flowering meadow around a hamlet, on a clear morning.
#include "content/buildings/visitors.h"
#include "content/islands/island_theme.h"
#include "content/pickups/pickups.h"
#include "content/props/props.h"

namespace velmarin::themes {
namespace {

// Home has no warehouse or stronghold of its own; these four calls add everything beyond the
// common furnishing.
void Furnish(IslandBuilder& island) {
  AddAngler(island);
  AddRecoveryZone(island);
  AddSpaceship(island);
  AddNeighbourShip(island);
}

}  // namespace

// Sets neither colours nor daylight, so this island shows the defaults of IslandTheme as they are,
// and any change to them shows here in full.
IslandTheme Home() {
  using namespace models;
  using namespace palette;
  return {
      .cover = {{GrassTuft, kGrass, 90},
                {Flowers, kIvory, 20},
                {Flowers, kYellow, 14},
                {Flowers, kPink, 12},
                {Mushrooms, kRed, 5},
                {Pebbles, kStoneLight, 12},
                {Bush, kLeaf, 28},
                {Boulder, kStone, 7, 0.6f}},
      .furnish = Furnish,
  };
}

}  // namespace velmarin::themes
