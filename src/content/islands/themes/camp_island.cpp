// 军营岛: tents and banners on a trampled heath.
#include "content/battle/strongholds.h"
#include "content/islands/island_theme.h"

namespace velmarin::themes {
namespace {

// AddBarracks places all that sets this island apart from the common furnishing.
void Furnish(IslandBuilder& island) { AddBarracks(island); }

}  // namespace

// Sand, bank and sea keep their defaults, and of the daylight just the sun's position is changed.
IslandTheme Camp() {
  using namespace models;
  using namespace palette;
  // The path and the rock both lean about a third of the way toward kEarth, which ties them
  // together.
  return {
      .ground = kMoss,
      .groundLight = Lerp(kGrass, kDryGrass, 0.5f),
      .path = Lerp(kPath, kEarth, 0.3f),
      .rock = Lerp(kStone, kEarth, 0.35f),
      .cover = {{GrassTuft, kMoss, 90},
                {Flowers, kViolet, 26},
                {Pebbles, kStone, 16},
                {Bush, kLeafDark, 20},
                {Boulder, kStone, 8, 0.6f}},
      .daylight = {.sunElevation = 46, .sunHeading = 142},
      .furnish = Furnish,
  };
}

}  // namespace velmarin::themes
