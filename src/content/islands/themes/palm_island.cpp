// 椰风岛: a ring of sand and palms around a lagoon, at noon.
#include "content/islands/island_theme.h"
#include "content/props/props.h"

namespace velmarin::themes {
namespace {

// The trading ship is added last, after the common furnishing.
void Furnish(IslandBuilder& island) { AddTradingShip(island); }

}  // namespace

// The haze and the sun's colour keep their defaults. Only the sun's height and strength are
// changed.
IslandTheme Palm() {
  using namespace models;
  using namespace palette;
  // The ground is plain sand, and its light shade is grass moved a quarter of the way toward sand,
  // so the two stay related.
  return {
      .ground = kSand,
      .groundLight = Lerp(kGrassLight, kSand, 0.25f),
      .bank = kSandWet,
      .sand = Lerp(kSand, kCream, 0.5f),
      .path = kSandWet,
      .rock = Lerp(kSandWet, kStone, 0.4f),
      .cover = {{GrassTuft, kGrass, 55, 1.3f},
                {Flowers, kCrystalRed, 14, 1.2f},
                {Pebbles, kBlossomLight, 14, 0.7f},
                {Bush, kLeaf, 20}},
      .daylight = {.sunElevation = 60, .sunStrength = 0.78f},
      .shallows = Lerp(kShallows, kCyan, 0.5f),
      .deepSea = Lerp(kDeepSea, kShallows, 0.25f),
      .furnish = Furnish,
  };
}

}  // namespace velmarin::themes
