// 哨岛: an enemy palisade in autumn woods, late in the day.
#include "content/battle/strongholds.h"
#include "content/islands/island_theme.h"
#include "content/pickups/pickups.h"

namespace velmarin::themes {
namespace {

// The garrison is the same call that the castle island makes. The rich treasure comes on top of
// the first treasure that BuildIsland adds to every island.
void Furnish(IslandBuilder& island) {
  AddGarrison(island);
  AddRichTreasure(island);
}

}  // namespace

// The shallows keep their default, while the deep sea moves 0.3 of the way toward kNavy.
IslandTheme Outpost() {
  using namespace models;
  using namespace palette;
  // Petals in two autumn colours, 60 and 50, make 110 in all, more than any other cover here.
  return {
      .ground = Lerp(kMoss, kEarth, 0.35f),
      .groundLight = Lerp(kDryGrass, kMoss, 0.2f),
      .bank = kSoil,
      .sand = kSandWet,
      .path = Lerp(kEarth, kPath, 0.6f),
      .rock = Lerp(kStone, kBrick, 0.4f),
      .cover = {{Petals, kAutumn, 60, 1.3f},
                {Petals, kAutumnLight, 50, 1.3f},
                {GrassTuft, kDryGrass, 60},
                {Mushrooms, kCream, 10},
                {Bush, kRedDark, 12},
                {Bush, kMoss, 12},
                {Boulder, kStone, 8, 0.6f}},
      .daylight = {.sunElevation = 38,
                   .sunColor = Lerp(kCream, kAutumnLight, 0.25f),
                   .sunStrength = 0.95f,
                   .hazeColor = kSkin},
      .deepSea = Lerp(kDeepSea, kNavy, 0.3f),
      .furnish = Furnish,
  };
}

}  // namespace velmarin::themes
