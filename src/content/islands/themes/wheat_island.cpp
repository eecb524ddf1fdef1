// 麦田岛: golden fields under a windmill, on a warm afternoon.
#include "content/islands/island_theme.h"

namespace velmarin::themes {

IslandTheme Wheat() {
  using namespace models;
  using namespace palette;
  return {.ground = Lerp(kDryGrass, kGrassLight, 0.45f), .groundLight = Lerp(kDryGrass, kWheat, 0.6f), .path = Lerp(kEarth, kPath, 0.6f), .rock = kSandWet, .cover = {{GrassTuft, kWheat, 90},{Flowers, kRed, 22},{Flowers, kBlue, 10},{Pebbles, kSand, 8},{Bush, kMoss, 22}}, .daylight = {.sunElevation = 43, .sunColor = Lerp(kCream, kLamp, 0.5f), .hazeColor = kCream},
  };
}

}  // namespace velmarin::themes
