// 通天岛: white stone, columns and cypresses around the great tower.
#include "content/buildings/great_tower.h"
#include "content/islands/island_theme.h"

namespace velmarin::themes {
namespace {

// The great tower is separate from the view tower, which BuildIsland gives to every island.
void Furnish(IslandBuilder& island) { AddGreatTower(island); }

}  // namespace

// The haze keeps its defaults, but the sun is changed in height, colour and strength.
IslandTheme Tower() {
  using namespace models;
  using namespace palette;
  // Both grounds mix grass and marble from opposite ends: `ground` is 0.3 marble and `groundLight`
  // is 0.75 marble.
  return {
      .ground = Lerp(kGrassLight, kMarble, 0.3f),
      .groundLight = Lerp(kMarble, kGrassLight, 0.25f),
      .bank = kMarble,
      .sand = kCream,
      .path = Lerp(kMarble, kSandWet, 0.4f),
      .rock = kMarble,
      .cover = {{GrassTuft, kGrass, 60},
                {Flowers, kViolet, 22},
                {Flowers, kBlue, 14},
                {Pebbles, kMarble, 18},
                {Bush, kFirLight, 18},
                {Boulder, kMarble, 8, 0.6f}},
      .daylight = {.sunElevation = 55, .sunColor = kIvory, .sunStrength = 0.75f},
      .shallows = kCyan,
      .deepSea = Lerp(kDeepSea, kBlue, 0.6f),
      .furnish = Furnish,
  };
}

}  // namespace velmarin::themes
