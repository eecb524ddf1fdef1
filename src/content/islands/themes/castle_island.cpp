// 黑堡岛: black rock and dead wood under a smouldering sky.
#include "content/battle/strongholds.h"
#include "content/islands/island_theme.h"

namespace velmarin::themes {
namespace {

// Both calls work on the same builder, so the castle is already on the island when the garrison is
// added.
void Furnish(IslandBuilder& island) {
  AddCastle(island);
  AddGarrison(island);
}

}  // namespace

// Names every colour of ground and sea that the other themes set, so a change to those defaults in
// IslandTheme does not show here.
IslandTheme Castle() {
  using namespace models;
  using namespace palette;
  // The sun's colour lies 0.4 of the way from kSkin to kIvory, while the haze starts at 38 and is
  // full at 220.
  return {
      .ground = kAsh,
      .groundLight = Lerp(kAsh, kStone, 0.45f),
      .bank = kInk,
      .sand = kSlate,
      .path = Lerp(kStone, kEarth, 0.4f),
      .rock = kBasalt.Shaded(1.3f),
      .cover = {{GrassTuft, kRedDark, 45},
                {Pebbles, kBasalt, 40},
                {CrystalCluster, kFire, 14, 0.8f},
                {Mushrooms, kViolet, 8},
                {Boulder, kBasalt, 24, 0.7f}},
      .daylight = {.sunElevation = 38,
                   .sunColor = Lerp(kSkin, kIvory, 0.4f),
                   .sunStrength = 0.95f,
                   .zenithColor = kNavy,
                   .hazeColor = Lerp(kDusk, kBrick, 0.4f),
                   .hazeStart = 38,
                   .hazeEnd = 220},
      .shallows = Lerp(kTeal, kSlate, 0.5f),
      .deepSea = kNavy,
      .furnish = Furnish,
  };
}

}  // namespace velmarin::themes
