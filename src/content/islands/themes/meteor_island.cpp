// 陨星岛: violet crystal around a crater, in lasting twilight.
#include "content/islands/island_builder.h"
#include "content/islands/island_theme.h"
#include "content/props/props.h"
#include "content/weapons/laser_turret.h"

namespace velmarin::themes {
namespace {

// BuildLaserTurret takes an object rather than the island, so AddAt supplies one first, just as
// BuildIsland does for the view tower.
void Furnish(IslandBuilder& island) {
  AddMeteorite(island);
  AddSpikeField(island);
  AddHoveringCraft(island);
  BuildLaserTurret(island.AddAt("LaserTurret"));
}

}  // namespace

// Most of the ground is mixed from kDusk, so changing that one colour shifts the ground, the sand,
// the path, the rock and the haze together.
IslandTheme Meteor() {
  using namespace models;
  using namespace palette;
  // The two rows of crystals differ in colour and in their fourth value, which the cyan ones leave
  // at its default. The sun's strength is not named and keeps its default too.
  return {
      .ground = Lerp(kDusk, kNavy, 0.3f),
      .groundLight = Lerp(kDusk, kCrystalViolet, 0.3f),
      .bank = kBasalt,
      .sand = Lerp(kDusk, kBlossomLight, 0.5f),
      .path = Lerp(kDusk, kIce, 0.45f),
      .rock = Lerp(kBasalt, kDusk, 0.5f),
      .cover = {{CrystalCluster, kCyan, 22},
                {CrystalCluster, kPink, 14, 0.8f},
                {GrassTuft, kTeal, 50},
                {Mushrooms, kCyan, 10},
                {Pebbles, kBasalt, 24},
                {Boulder, kBasalt, 16, 0.65f}},
      .daylight = {.sunElevation = 42,
                   .sunColor = kBlossomLight,
                   .zenithColor = kNavy,
                   .hazeColor = kDusk,
                   .hazeStart = 38,
                   .hazeEnd = 220},
      .shallows = Lerp(kCyan, kViolet, 0.45f),
      .deepSea = Lerp(kNavy, kViolet, 0.3f),
      .furnish = Furnish,
  };
}

}  // namespace velmarin::themes
