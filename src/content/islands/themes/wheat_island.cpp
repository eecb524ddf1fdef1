// 麦田岛: golden fields under a windmill, on a warm afternoon.
#include "actors/props/rotate.h"
#include "content/buildings/farm.h"
#include "content/buildings/industry.h"
#include "content/islands/island_builder.h"
#include "content/models/village.h"
#include "engine/render/mesh_renderer.h"

namespace velmarin::themes {
namespace {

// One full turn takes 360 / 24 = 15 seconds.
constexpr float kSailDegreesPerSecond = 24;

// The windmill must already stand under "Terrain" when this runs, so the island's plan has to name
// one. The sails are a child set at the hub, so they turn about it while the mill stands still.
void AddSails(IslandBuilder& island) {
  Object& sails = island.root.At("Terrain/Windmill").AddChild("Sails", models::kWindmillHub);
  sails.Add<MeshRenderer>(models::WindmillSails());
  sails.Add<Rotate>().rotateSpeed = kSailDegreesPerSecond;
}

// AddSails can run here because BuildIsland calls `furnish` after the builder is made.
void Furnish(IslandBuilder& island) {
  AddWarehouse(island, "Granary");
  AddSails(island);
  AddFarm(island);
}

}  // namespace

// Bank, sand and sea keep their defaults.
IslandTheme Wheat() {
  using namespace models;
  using namespace palette;
  return {
      .ground = Lerp(kDryGrass, kGrassLight, 0.45f),
      .groundLight = Lerp(kDryGrass, kWheat, 0.6f),
      .path = kSand,
      .rock = kSandWet,
      .cover = {{GrassTuft, kWheat, 90},
                {Flowers, kRed, 22},
                {Flowers, kBlue, 10},
                {Pebbles, kSand, 8},
                {Bush, kMoss, 22}},
      .daylight = {.sunElevation = 43, .sunColor = Lerp(kCream, kLamp, 0.5f), .hazeColor = kCream},
      .furnish = Furnish,
  };
}

}  // namespace velmarin::themes
