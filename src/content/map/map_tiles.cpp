/*
 * Registers the templates from which the world map is laid out: water tiles, island tiles and the
 * overlays for unknown, predicted and selected islands. Water tiles share BuildWater, whose Swell
 * colours the tile once at its start and then bobs it every frame. Island tiles stay still and
 * carry the collider. Overlays have neither water nor MapTile, just meshes and a looping animation
 * that finds its children by name. WorldGrid::islandTiles should be filled before a water tile
 * starts, because Swell measures its distance to the islands at that moment.
 */
#include "content/map/map_tiles.h"

#include <algorithm>
#include <cmath>

#include "content/islands/islands.h"
#include "content/map/map_models.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "world/map/hex_layout.h"
#include "world/map/island_tile.h"
#include "world/map/world_grid.h"

namespace velmarin {
namespace {

constexpr Color kLagoon = Lerp(palette::kShallows, palette::kFoam, 0.12f);
constexpr Color kOpenSea = Lerp(palette::kDeepSea, palette::kBlue, 0.35f);
// An island fills its tile, and stands taller than life so that it reads from above.
constexpr Vec3 kLikenessScale{0.52f, 0.72f, 0.52f};

// Gives a tile of water the colour of its depth, and rocks it on a swell that runs across the map.
class Swell final : public Component {
 public:
  Ref<MeshRenderer> water;
  // Optional: shown on some tiles only.
  Ref<Object> crests;

 private:
  void OnStart() override {
    // Index and position are read once, so a tile that is moved later keeps its colour and its
    // place in the swell.
    const Vec3Int index = object.GetInParents<MapTile>()->Index();
    // The search starts at the cap: water three or more steps from land, or on a map without
    // islands, counts as deepest.
    int steps = kDeepestSteps;
    for (const auto& [island, tile] : WorldGrid::islandTiles)
      steps = std::min(steps, hex::Steps(index, island));
    const Vec3 place = object.Position();
    // Two steps from land gives 2/3 before the noise, which breaks up the even rings that whole
    // steps would draw.
    const float depth = Ratio(steps, kDeepestSteps) + 0.3f * PerlinNoise(place.x * 0.37f, place.z * 0.37f);
    water->material.tint = Lerp(kLagoon, kOpenSea, depth);
    // A finer noise than the one for depth, so that crests come and go from tile to tile and do
    // not follow the colour.
    if (crests) crests->SetShown(PerlinNoise(place.x * 1.3f + 7, place.z * 1.3f) > 0.52f);
    // Tiles further along x and z run ahead in the wave, which makes the swell seem to travel.
    phase_ = place.x * 0.7f + place.z * 0.9f;
  }

  void OnFrame() override {
    const auto wave = static_cast<float>(std::sin(Time::Real() * 1.4 + phase_));
    // The wave runs from -1 to 1, so the height stays between -0.045 and -0.009. Water thus never
    // rises to the level of the islands, whose tops are at 0.
    object.SetLocalPosition(kUp * (wave - 1.5f) * kHeight);
  }

  static constexpr int kDeepestSteps = 3;
  static constexpr float kHeight = 0.018f;

  float phase_ = 0;
};

MeshRenderer& AddHex(Object& object, Color color) {
  return object.Add<MeshRenderer>(models::HexTile(), Material{.tint = color, .castsShadow = false});
}

Swell& BuildWater(Object& root) {
  root.Add<MapTile>();
  // On a child, because Swell sets the local position of its own object; the root keeps its place
  // in the grid.
  Swell& swell = root.AddChild("Water").Add<Swell>();
  swell.water = AddHex(swell.object, kOpenSea);
  return swell;
}

void BuildSea(Object& root) {
  Swell& swell = BuildWater(root);
  swell.crests = swell.object.AddChild("Crests");
  swell.crests->Add<MeshRenderer>(models::WaveCrests(),
                                  Material{.tint = kWhite.WithAlpha(0.5f), .blend = Blend::Transparent});
}

void BuildIsland(Object& root, Mesh likeness) {
  // Half the width of a tile, so that the spheres of two neighbouring islands touch without
  // overlapping.
  root.Add<SphereCollider>(0.5f);
  root.Add<IslandTile>();
  AddHex(root, kLagoon);
  // On a child of its own, so that the scale does not shrink the tile as well.
  root.AddChild("Likeness").SetLocalScale(kLikenessScale).Add<MeshRenderer>(std::move(likeness));
}

void BuildUnknown(Object& root) {
  static const AnimationGraph hover([](AnimationGraph& states) {
    // The first and last keys are equal, so the loop closes without a jump. "Sign" must match the
    // name of the child below.
    states.Add("Hover", 2.4f).Move("Sign", {{0, kZero}, {0.5f, kUp * 0.05f}, {1, kZero}}).Loop();
  });
  AddHex(root, Lerp(kLagoon, kOpenSea, 0.25f));
  root.Add<MeshRenderer>(models::UnknownIsland());
  Object& sign =
      root.AddChild("Sign", {0, 0.16f, -0.2f}).SetLocalRotation(Euler(40, 0, 0)).SetLocalScale(1.2f);
  sign.Add<MeshRenderer>(models::QuestionMark());
  root.Add<Animator>(hover, Clock::Real);
}

void BuildPredicted(Object& root) {
  static const AnimationGraph breathe([](AnimationGraph& states) {
    // The beacon's foot is at 0, so stretching it by 1.5 lifts its top from 0.55 to about 0.83 and
    // leaves the foot on the tile.
    states.Add("Breathe", 1.8f).Scale("Beacon", {{0, kOne}, {0.5f, {1, 1.5f, 1}}, {1, kOne}}).Loop();
  });
  root.AddChild("Beacon").Add<MeshRenderer>(
      models::Beacon(),
      Material{.tint = palette::kCrystalViolet.WithAlpha(0.75f), .blend = Blend::Transparent, .unlit = true});
  // The frame is 0.97 of a tile, and 0.95 of that is about 0.92, which keeps it inside the yellow
  // frame of "Selected".
  root.AddChild("Frame").SetLocalScale(0.95f).Add<MeshRenderer>(
      models::HexFrame(), Material{.tint = palette::kViolet, .unlit = true, .castsShadow = false});
  root.Add<Animator>(breathe, Clock::Real);
}

void BuildSelected(Object& root) {
  static const AnimationGraph settle([](AnimationGraph& states) {
    // Plays once: the frame drops in from 1.35 and ends at 1, where the pulse begins.
    states.Add("Land", 0.25f).Scale("Frame", {{0, Vec3(1.35f)}, {1, kOne, Ease::OutBack}}).Then("Pulse");
    states.Add("Pulse", 1.4f).Scale("Frame", {{0, kOne}, {0.5f, Vec3(1.06f)}, {1, kOne}}).Loop();
  });
  root.AddChild("Frame", kUp * 0.02f)
      .SetLocalScale(1.04f)
      .Add<MeshRenderer>(models::HexFrame(), Material{.tint = palette::kYellow, .unlit = true});
  root.Add<Animator>(settle, Clock::Real);
}

}  // namespace

void RegisterMapTiles() {
  const auto add = [](const std::string& name, Template::Builder build) {
    Assets::RegisterTemplate("MyHexTiles/" + name, std::move(build));
  };
  add("Sea1", BuildSea);
  // Added to the water's object and not to the root, so that it rocks with the tile. The boat and
  // the whale do the same.
  add("Reef", [](Object& root) { BuildWater(root).object.Add<MeshRenderer>(models::MapReef()); });
  add("Sailboat", [](Object& root) { BuildWater(root).object.Add<MeshRenderer>(models::MapSailboat()); });
  add("Whale", [](Object& root) { BuildWater(root).object.Add<MeshRenderer>(models::MapWhale()); });
  for (const IslandDesign& design : IslandDesigns()) {
    // The builder keeps a reference and asks for the likeness when the template is built, so the
    // designs must outlive this call.
    add(design.plan.key, [&design](Object& root) { BuildIsland(root, design.Likeness()); });
  }
  // An island that cannot be entered yet is never explored, and so needs no look of its own.
  add("Unopened", [](Object& root) { BuildIsland(root, {}); });
  add("UnknowIsland", BuildUnknown);
  add("Predicted", BuildPredicted);
  add("Selected", BuildSelected);
}

}  // namespace velmarin
