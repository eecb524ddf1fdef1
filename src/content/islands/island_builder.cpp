/*
 * Turns an island's design into objects under one root: what is seen, what is touched, where
 * people may walk, and a generator filled from the plan. The constructor does all of this, after
 * which the remaining methods let the furnishing code find the plan's sites and place things on
 * them. The look can also be added alone, without colliders or generator. The builder holds
 * references to the root and the design, so both must outlive it.
 */
#include "content/islands/island_builder.h"

#include "actors/robot/robot_reset_position_trigger.h"
#include "content/islands/cliff_shape.h"
#include "content/islands/tree_templates.h"
#include "content/models/scenery/landmarks.h"
#include "core/layers.h"
#include "core/tag_manager.h"
#include "engine/base/log.h"
#include "engine/math/polygon.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sea.h"

namespace velmarin {
namespace {

// How far people keep from the bank and from walls.
constexpr float kElbowRoom = 0.7f;
// Used as half a height: a solid box reaches from 4 below its origin to 4 above.
constexpr float kSceneryHeight = 4;
constexpr float kResetDepth = 12;
constexpr float kResetWidth = 600;
constexpr float kSeaRockRadius = 52;
constexpr float kTreeSpacing = 2;
constexpr Vec2 kTreeScales{0.8f, 1.1f};

// Returns the new object so that the caller can still set a tag on it.
Object& AddSurface(Object& parent, std::string name, Layer layer, Mesh mesh) {
  Object& surface = parent.AddChild(std::move(name));
  surface.SetLayer(layer);
  surface.Add<MeshCollider>(std::move(mesh));
  return surface;
}

Mesh WaterSurface() {
  return Model("WaterSurface", [](MeshBuilder& m) { Floor(m, Disc({}, IslandLayout::kSeaBedRadius), 0); });
}

// The colour is captured by value, so the template does not depend on the theme when the generator
// uses it later.
Template SeaRock(Color color) {
  return {"SeaRock", [color](Object& rock) {
            rock.SetLayer(layers::kOther);
            rock.Add<MeshRenderer>(models::scenery::SeaRock(), Material{.tint = color});
            rock.Add<CapsuleCollider>(1, 3, kUp / 2.0f);
          }};
}

}  // namespace

// Three renderers, because their materials differ: land and undergrowth are told to cast no
// shadow, while the scenery alone is marked to give way.
void AddIslandLook(Object& root, const IslandDesign& design) {
  Object& look = root.AddChild("Look");
  look.Add<MeshRenderer>(design.Land(), Material{.castsShadow = false});
  look.Add<MeshRenderer>(design.Undergrowth(), Material{.castsShadow = false});
  look.Add<MeshRenderer>(design.Scenery(), Material{.givesWay = true});
  look.Add<Lighting>(design.theme.daylight);

  // The first call for a design measures the coast from the land and scenery meshes; later calls
  // reuse the result.
  Sea& sea = look.Add<Sea>(design.Shoreline());
  sea.shallowColor = design.theme.shallows;
  sea.deepColor = design.theme.deepSea;
}

// The plan must contain a site named "Birth", or the generator's setup ends the game.
IslandBuilder::IslandBuilder(Object& root, const IslandDesign& design)
    : root(root), design(design), generator(root.Add<IslandGenerator>()) {
  AddIslandLook(root, design);
  AddColliders();
  AddBorders();
  SetUpGenerator();
}

// With duplicate names the first site in the plan wins. The reference points into the plan, so it
// holds only while the plan's list of sites is left unchanged.
const Site& IslandBuilder::SiteNamed(std::string_view name) const {
  for (const Site& site : design.plan.sites) {
    if (site.name == name) return site;
  }
  // No value is returned after this, so the call must not come back.
  Log::Fatal(fmt::format("Island {} has no site {}", design.plan.key, name));
}

// Filters a copy, so the plan stays whole and its order is kept. No match gives an empty list
// rather than ending the game, and an empty prefix matches every site.
std::vector<Site> IslandBuilder::SitesLike(std::string_view prefix) const {
  std::vector<Site> sites = design.plan.sites;
  std::erase_if(sites, [&](const Site& site) { return !site.name.starts_with(prefix); });
  return sites;
}

Object& IslandBuilder::AddAt(const Site& site) {
  return root.AddChild(site.name, site.Position()).SetLocalRotation(site.Rotation());
}

// Each site adds one position and one rotation, so equal indices in the two lists belong to the
// same site. The name is matched as a prefix: "Cannon" gathers both "Cannon1" and "Cannon2".
IslandGenerator::Other IslandBuilder::ItemsAt(std::string_view name, Template item, int health) const {
  IslandGenerator::Other group{.name = std::string(name), .prefab = std::move(item), .health = health};
  for (const Site& site : SitesLike(name)) {
    group.worldPosition.push_back(site.Position());
    group.localRotations.emplace_back(0, site.yaw, 0);
  }
  return group;
}

// A snapshot of the current children: a polygon added under "Blocks" later is not in a list
// fetched earlier.
std::vector<Ref<Object>> IslandBuilder::Blocks() const {
  const std::vector<Object*> blocks = root.At("Blocks").Children();
  return {blocks.begin(), blocks.end()};
}

// The corners become children in the order of the outline, and that order defines the polygon's
// edges. All lie at terrace height, whatever the ground beneath them.
Object& IslandBuilder::AddPolygon(Object& parent, std::string name, const Outline& outline) {
  Object& polygon = parent.AddChild(std::move(name));
  for (const Vec2& corner : outline) polygon.AddChild("Corner", OnGround(corner, kTerraceHeight));
  return polygon;
}

void IslandBuilder::AddColliders() {
  Object& terrain = root.AddChild("Terrain");
  AddSurface(terrain, "Terrace", layers::kDefault, design.TerraceSurface());
  AddSurface(terrain, "Beach", layers::kRobotGround, design.BeachSurface());
  AddSurface(terrain, "Cliffs", layers::kOther, design.CliffSurface());
  // The tree layers list kBlockNature in their mask beside kDefault. This surface lies just above
  // the terrace, which is how it marks the ground where no tree may stand.
  AddSurface(terrain, "Treeless", layers::kBlockNature, design.TreelessSurface()).tag =
      TagManager::BlockNature;
  AddSurface(terrain, "Water", layers::kWater, WaterSurface()).tag = TagManager::Water;

  for (const PlacedScenery& placed : design.layout.scenery) {
    if (!placed.piece->isSolid) continue;
    // One box per span rather than one per piece, so the room between two spans stays open.
    for (const Vec2& span : placed.SolidSpans()) {
      Object& solid = terrain.AddChild(std::string(placed.piece->name), placed.position);
      solid.SetLocalRotation(placed.Rotation()).SetLayer(layers::kOther);
      // It goes as far down as up, for what stands over the sea bed.
      const Vec3 half(span.y, kSceneryHeight, placed.piece->footprint.y / 2);
      // A span holds its centre and its half width along the piece: (2, 0.5) gives a box from 1.5
      // to 2.5. The overhang lengthens the box on the side away from kForward only.
      const Vec3 middle = kRight * span.x;
      solid.Add<BoxCollider>(Bounds{middle - half - kForward * placed.piece->overhang, middle + half});
    }
  }

  // Lies far below the island and is a trigger, so it detects what falls in without holding it up.
  Object& abyss = terrain.AddChild("Abyss", kDown * kResetDepth);
  abyss.SetLayer(layers::kWater);
  abyss.Add<BoxCollider>(Vec3(kResetWidth, kResetDepth, kResetWidth)).isTrigger = true;
  abyss.Add<RobotResetPositionTrigger>();
}

// Border() and Blocks() find these objects by name, so the names here and there must agree.
void IslandBuilder::AddBorders() {
  AddPolygon("Border", Expanded(design.layout.terrace, -kElbowRoom));
  Object& blocks = root.AddChild("Blocks");
  // Rock stands out 0.8 beyond the outline and people keep 0.7 from it, so the polygon lies 1.5
  // outside the cliff.
  for (const CliffPlan& cliff : design.layout.cliffs)
    AddPolygon(blocks, "Cliff", Expanded(cliff.outline, kPillarReach + kElbowRoom));
  for (const PlacedScenery& placed : design.layout.scenery) {
    if (!placed.piece->isSolid) continue;
    for (const Vec2& span : placed.SolidSpans())
      AddPolygon(blocks, std::string(placed.piece->name), placed.SpanFootprint(span, kElbowRoom / 2));
  }
  for (const Site& site : design.plan.sites) {
    // The radius is used as the plan gives it, with no elbow room added. Sites with a radius of 0
    // block nothing.
    if (site.solid > 0) AddPolygon(blocks, site.name, Disc(site.at, site.solid));
  }
}

void IslandBuilder::SetUpGenerator() {
  const IslandPlan& plan = design.plan;
  generator.islandName = plan.islandName;
  generator.mapIndex = plan.mapIndex;
  generator.origLevel = plan.origLevel;
  generator.seed = plan.seed;
  generator.natureSeed = plan.natureSeed;
  generator.resourcesTypes = plan.resourcesTypes;
  generator.visableTowerResource.group = plan.visableTowerResource;
  generator.firstTreasure = plan.firstTreasure;
  generator.generateRoot = root.AddChild("Generated");
  generator.playerBlock = AddAt("Birth");
  generator.playerBlock->Hide();

  // The offset puts these rocks on the sea bed instead of at the water's surface.
  generator.layers.push_back({.radius = kSeaRockRadius,
                              .insideRadius = false,
                              .minMaxModules = {7, 11},
                              .minMaxScale = {1, 2.2f},
                              .offset = kUp * IslandLayout::kSeaBedHeight,
                              .rocks = {SeaRock(design.theme.rock)}});
  // Each wood becomes a layer of its own, centred on its place in the plan. The kind of tree both
  // selects the templates and names the layer, so "Palm" would give "PalmTrees".
  for (const WoodPlan& wood : plan.woods) {
    generator.natureLayers.push_back({.name = wood.trees + "Trees",
                                      .prefabs = TreeKindNamed(wood.trees).Templates(),
                                      .minMaxPrefabs = {wood.count, wood.count + 1},
                                      .minMaxPrefabScale = kTreeScales,
                                      .mask = {layers::kDefault, layers::kBlockNature},
                                      .health = wood.health,
                                      .radius = wood.radius,
                                      .offset = wood.at,
                                      .spacing = kTreeSpacing});
  }
}

}  // namespace velmarin
