// 绿岛: dense firs over moss and toadstools, in cool, misty light.
#include "content/buildings/industry.h"
#include "content/islands/island_theme.h"

namespace velmarin::themes {
namespace {

// The name passed to AddWarehouse tells this island's warehouse from those that other themes add
// with the same function.
void Furnish(IslandBuilder& island) {
  AddLumberMill(island);
  AddWarehouse(island, "TimberWarehouse");
}

}  // namespace

// The daylight changes the haze alone. The sun's height, colour and strength keep their defaults.
IslandTheme Forest() {
  using namespace models;
  using namespace palette;
  // Two rows of Mushrooms give two colours, and the red ones carry a fourth value that the orange
  // ones leave at its default.
  return {
      .ground = kGrassDark,
      .groundLight = kGrass,
      .bank = kSoil,
      .sand = kSandWet,
      .path = Lerp(kEarth, kPath, 0.45f),
      .rock = Lerp(kStone, kMoss, 0.2f),
      .cover = {{GrassTuft, kLeaf, 90, 1.2f},
                {Mushrooms, kRed, 20, 1.2f},
                {Mushrooms, kOrange, 10},
                {Flowers, kGlass, 10},
                {Bush, kLeafDark, 30},
                {Boulder, kStone, 12, 0.65f}},
      .daylight = {.hazeColor = Lerp(kSky, kShallows, 0.25f), .hazeStart = 34, .hazeEnd = 230},
      .shallows = Lerp(kShallows, kGreen, 0.2f),
      .deepSea = Lerp(kDeepSea, kRoofGreen, 0.4f),
      .furnish = Furnish,
  };
}

}  // namespace velmarin::themes
