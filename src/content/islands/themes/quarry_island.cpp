// 采石岛: grey terraces, cut blocks and dust.
#include "content/islands/island_theme.h"

namespace velmarin::themes {

IslandTheme Quarry() {
  using namespace models;
  using namespace palette;
  return {
      .ground = Lerp(kStone, kGrass, 0.5f),
.groundLight = Lerp(kStoneLight, kSand, 0.15f),
      .bank = kStoneDark,
      .sand = Lerp(kStoneLight, kSand, 0.4f),
      .path = Lerp(kSandWet, kStoneLight, 0.2f),
      .cover = {{Pebbles, kStone, 50},
                {GrassTuft, kMoss, 70},
                {Flowers, kYellow, 12},
                {Bush, kMoss, 18},
                {Boulder, kStone, 26, 0.7f}},
      .daylight = {.sunElevation = 55},
  };
}

}  // namespace velmarin::themes
