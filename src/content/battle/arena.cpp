/*
 * Builds the battle arena from its template: first the land with its castle and trees, then the
 * field with its border, the camera and the two camps. All of it is handed to one HumanBattle
 * component, which gets the camera, the ground, and a camp and projectile settings for either
 * side. No soldiers are placed here; a camp only says where they are to appear. The land's shape
 * comes from a table and its colours and daylight from code, joined in one design that all arenas
 * share.
 */
#include "content/battle/arena.h"

#include "actors/fighters/human_battle.h"
#include "content/battle/projectiles.h"
#include "content/islands/island_builder.h"
#include "content/models/camp.h"
#include "content/models/trees.h"
#include "content/people/person_template.h"
#include "content/scenes/main_camera.h"
#include "content/tables/table_reader.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace velmarin {
namespace {

// No two points of it are farther apart than a soldier sees.
constexpr Vec2 kField[] = {{-7, -11.5f}, {7, -11.5f}, {8.6f, 0}, {8.6f, 13}, {-8.6f, 13}, {-8.6f, 0}};
constexpr Vec3 kCastlePlace{0, kTerraceHeight, 21};
constexpr float kCastleScale = 0.8f;

IslandTheme Battlefield() {
  using namespace models;
  using namespace palette;
  return {.ground = kMoss,
          .groundLight = Lerp(kGrass, kDryGrass, 0.6f),
          .bank = kSoil,
          .sand = kSandWet,
          .path = Lerp(kPath, kEarth, 0.3f),
          .rock = kBasalt.Shaded(1.4f),
          .cover = {{GrassTuft, kDryGrass, 60},
                    {GrassTuft, kMoss, 40},
                    {Pebbles, kStone, 24},
                    {Flowers, kCream, 10}},
          .daylight = {.sunElevation = 42,
                       .sunColor = Lerp(kCream, kAutumnLight, 0.2f),
                       .hazeColor = Lerp(kDusk, kBrick, 0.3f),
                       .hazeStart = 55,
                       .hazeEnd = 220},
          .deepSea = Lerp(kDeepSea, kNavy, 0.4f)};
}

// The table is read on the first call and the design is kept, so a later arena needs no second
// read.
const IslandDesign& Design() {
  constexpr JsonReader::Rules kWithDefaults{.enumsByName = true, .refusesUnknownFields = true};
  static const IslandDesign design(ReadTable<IslandPlan>("tables/arena.json", kWithDefaults), Battlefield());
  return design;
}

void AddLandscape(Object& arena) {
  AddIslandLook(arena, Design());
  arena.AddChild("Terrace").Add<MeshCollider>(Design().TerraceSurface());
  arena.AddChild("Castle", kCastlePlace).SetLocalScale(kCastleScale).Add<MeshRenderer>(models::EnemyCastle());

  // The woods die off toward the castle.
  constexpr Vec2 kTrees[] = {{-11, -6}, {11, -3}, {-12, -13}, {12.5f, -12}, {-11, 1},  {11, 11},
                             {-12, 12}, {14, 13}, {-15, 14},  {-8, 19},     {8.5f, 20}};
  int variant = 0;
  for (const Vec2& place : kTrees) {
    // Runs 1, 2, 0 and round again, so that neighbours in the list differ.
    variant = (variant + 1) % 3;
    // The y of a place is its depth: the five places below 5 get firs, the six nearer the castle
    // dead trees.
    arena.AddChild("Tree", OnGround(place, kTerraceHeight))
        .SetLocalScale(0.8f)
        .Add<MeshRenderer>(place.y < 5 ? models::FirTree(variant) : models::DeadTree(variant));
  }
}

// It opens on the castle, and draws back until it has the whole field in view.
Object& AddCamera(Object& arena) {
  static const AnimationGraph opening([](AnimationGraph& states) {
    states.Add("Open", 2.4f).Move("", {{0.3f, {0, -7, 20}}, {1, kZero, Ease::InOutSine}});
  });
  Object& object = arena.AddChild(std::string(kBattleCameraName), {0, 27, -33});
  // Hidden from the start; the battle gets the reference through which it can be shown.
  object.SetLocalRotation(Euler(36, 0, 0)).Hide();
  auto& camera = object.Add<VirtualCamera>();
  camera.priority = 20;
  camera.fieldOfView = 43;
  object.Add<Animator>(opening, Clock::Real);
  return object;
}

// Both camps share the field's border. The enemy's is turned half round, so that the two face each
// other.
HumanGround::GroundAndHuman Camp(Object& field, Object& border, float z, bool isEnemy) {
  // Stretched sideways, so that a camp forms up as a line.
  Object& birth = field.AddChild(isEnemy ? "BirthB" : "BirthA", kForward * z);
  // With this stretch the radius of 2.8 reaches about 6.2 to either side. That stays inside the
  // field, whose half width at z = -7.5 is about 7.6.
  birth.SetLocalRotation(Euler(0, isEnemy ? 180 : 0, 0)).SetLocalScale({2.2f, 1, 1});
  return {
      .ground = border, .birthPosition = birth, .birthRadius = 2.8f, .isInside = true, .isEnemy = isEnemy};
}

void BuildArena(Object& arena) {
  AddLandscape(arena);
  // Raised to the terrace, so that the border and the camps under it need no height of their own.
  Object& field = arena.AddChild("Field", kUp * kTerraceHeight);
  Object& border = AddBorder(field, "Border", kField);

  auto& battle = arena.Add<HumanBattle>();
  battle.battleCamera = AddCamera(arena);
  battle.humanGround = field.Add<HumanGround>();
  battle.humanGround->isSetHumanAwake = false;
  battle.campA = Camp(field, border, -7.5f, false);
  battle.campB = Camp(field, border, 9.5f, true);
  // The mask of each side's projectiles names the other camp's layer and leaves out its own, so a
  // volley does not stop at friends.
  battle.campArrowA = projectiles::ArrowsAgainst(layers::kCampB);
  battle.campArrowB = projectiles::ArrowsAgainst(layers::kCampA);
  battle.campBombA = projectiles::BombsAgainst(layers::kCampB);
  battle.campBombB = projectiles::BombsAgainst(layers::kCampA);
}

}  // namespace

void RegisterArena() { Assets::RegisterTemplate("HumanBattle", BuildArena); }

}  // namespace velmarin
