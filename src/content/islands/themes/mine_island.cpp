// 矿山岛: snow under three peaks, with the mine at their foot.
#include "content/buildings/mine.h"
#include "content/islands/island_builder.h"

namespace velmarin::themes {
namespace {

// The mine is the one thing that this theme adds to the common furnishing.
void Furnish(IslandBuilder& island) { AddMine(island); }

}  // namespace

// Snow colours the ground, the drifts, some of the boulders and the haze, so a change to kSnow is
// seen in all of them.
IslandTheme Mine() {
  using namespace models;
  using namespace palette;
  // Boulders come in two rows, 18 in snow and 12 in dark stone, because a row holds a single
  // colour.
  return {
      .ground = Lerp(kSnow, kIce, 0.3f),
      .groundLight = kSnow,
      .bank = kSlate,
      .sand = kIce,
      .path = Lerp(kStoneLight, kEarth, 0.3f),
      .rock = Lerp(kStoneDark, kStone, 0.35f),
      .cover = {{SnowDrift, kSnow, 34},
                {Pebbles, kStoneDark, 22},
                {GrassTuft, kSandWet, 24},
                {CrystalCluster, kGlass, 10},
                {Boulder, kSnow, 18, 0.7f},
                {Boulder, kStoneDark, 12, 0.65f}},
      .daylight = {.sunElevation = 46, .sunColor = kCream, .sunStrength = 0.8f, .hazeColor = kSnow},
      .shallows = kGlass,
      .deepSea = Lerp(kDeepSea, kNavy, 0.5f),
      .furnish = Furnish,
  };
}

}  // namespace velmarin::themes
