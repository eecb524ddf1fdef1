// 樱花岛: a lantern-lit village among pink trees and fallen petals.
#include "content/buildings/industry.h"
#include "content/islands/island_theme.h"

namespace velmarin::themes {
namespace {

// BuildIsland calls this through the theme's `furnish`, once the treasure, the islanders and the
// view tower are in place.
void Furnish(IslandBuilder& island) { AddWarehouse(island, "VillageWarehouse"); }

}  // namespace

// Bank, rock and both sea colours are not named here, so they keep the defaults of IslandTheme.
IslandTheme Blossom() {
  using namespace models;
  using namespace palette;
  // Designated fields must stand in the order in which IslandTheme declares them, or this does not
  // compile. Petals appear twice to mix two pinks.
  return {
      .ground = Lerp(kGrass, kShallows, 0.2f),
      .groundLight = Lerp(kGrassLight, kCream, 0.35f),
      .sand = Lerp(kSand, kBlossomLight, 0.5f),
      .path = Lerp(kStoneLight, kPath, 0.45f),
      .cover = {{Petals, kBlossomLight, 90},
                {Petals, kBlossom, 30},
                {GrassTuft, kGrass, 50},
                {Flowers, kIvory, 16},
                {Bush, kPink, 12},
                {Bush, kLeaf, 14},
                {Boulder, kStone, 6, 0.6f}},
      .daylight = {.skyLight = Lerp(kIce, kBlossomLight, 0.4f), .hazeColor = kBlossomLight},
      .furnish = Furnish,
  };
}

}  // namespace velmarin::themes
