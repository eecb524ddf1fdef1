// 矿山岛: snow under three peaks, with the mine at their foot.
#include "content/islands/island_theme.h"

namespace velmarin::themes {

IslandTheme Mine() {
  using namespace models;
  using namespace palette;
  return {
      .ground = Lerp(kSnow, kIce, 0.55f),
      .groundLight = kSnow,
      .bank = kSlate,
      .sand = kIce,
      .path = Lerp(kIce, kStoneDark, 0.4f),
      .rock = kStoneDark,
      .cover = {{Pebbles, kStoneDark, 22},
                {GrassTuft, kSandWet, 24},
                {CrystalCluster, kGlass, 10},
                {Boulder, kSnow, 18, 0.7f},
                {Boulder, kStoneDark, 12, 0.65f}},
      .daylight = {.sunElevation = 42, .sunColor = kIvory, .sunStrength = 0.7f, .hazeColor = kSnow},
      .shallows = kGlass,
      .deepSea = Lerp(kDeepSea, kNavy, 0.5f),
  };
}

}  // namespace velmarin::themes
