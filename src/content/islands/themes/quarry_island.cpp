// 采石岛: grey terraces, cut blocks and dust.
#include "content/buildings/industry.h"
#include "content/buildings/quarry.h"
#include "content/islands/island_builder.h"

namespace velmarin::themes {
namespace {

// Each call adds its own building or site to the shared builder, and the warehouse gets a name of
// its own.
void Furnish(IslandBuilder& island) {
  AddSmelter(island);
  AddWarehouse(island, "StoneWarehouse");
  AddStonePits(island);
}

}  // namespace

// Rock and both sea colours keep their defaults, and the daylight changes just the sun's
// elevation.
IslandTheme Quarry() {
  using namespace models;
  using namespace palette;
  // The light ground and the sand mix the same two colours, at 0.15 and 0.4, so the beach is the
  // sandier.
  return {
      .ground = Lerp(kStone, kMoss, 0.4f),
      .groundLight = Lerp(kStoneLight, kSand, 0.15f),
      .bank = kStoneDark,
      .sand = Lerp(kStoneLight, kSand, 0.4f),
      .path = kPath,
      .cover = {{Pebbles, kStone, 50},
                {GrassTuft, kGrassDark, 70},
                {Flowers, kOrange, 14},
                {Bush, kGrassDark, 26},
                {Boulder, kStone, 26, 0.7f}},
      .daylight = {.sunElevation = 55},
      .furnish = Furnish,
  };
}

}  // namespace velmarin::themes
