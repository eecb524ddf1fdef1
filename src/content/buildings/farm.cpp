/*
 * Lays out a field of twelve plots, a barn and the spawner of one farmer, and ties them together
 * through a FarmControl. RegisterFarm supplies the farmer and the crops' rustle as named
 * templates, so it has to run before those names are looked up. AddFarm sets the spawner before it
 * builds the barn, whose notDestroyed listener calls for the farmer. The zones of barn and field
 * overlap, and their offers of the close-up take turns by isFarmCamera, isDestroyed and isEnter.
 */
#include "content/buildings/farm.h"

#include "actors/people/farmer.h"
#include "actors/people/human_ground.h"
#include "buildings/farm_control.h"
#include "content/buildings/building_template.h"
#include "content/effects/effects.h"
#include "content/icons.h"
#include "content/islands/island_builder.h"
#include "content/models/farm.h"
#include "content/palette.h"
#include "content/people/person_template.h"
#include "content/sounds/sounds.h"
#include "control/game_control.h"
#include "core/game_tools.h"
#include "core/layers.h"
#include "core/play_sound.h"
#include "core/tag_manager.h"
#include "engine/assets/assets.h"
#include "engine/camera/orbital_follow.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"
#include "ui/widgets/show_hide_events.h"

namespace velmarin {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr float kPlotSpacing = models::kPlotSize + 0.35f;
constexpr float kFieldReach = 11;
// Both the name under which the effect is registered and the one that the crops give as their
// selfEffect; the two must stay the same.
constexpr auto kRustle = "CropRustle";
// Of a ripe plot, for the robot that walks through it.
constexpr int kGleanings = 2;

void BuildFarmer(Object& object) {
  auto& farmer = BuildPerson<Farmer>(object, HumanType::Farmer);
  farmer.moveSpeed = 2;
  farmer.workSpeed = 1.3f;
  farmer.wanderRandom = 0;
  farmer.wanderMaxDistance = 2.5f;
  farmer.wanderInterval = 4;
  farmer.workSound = PlaySound::OnCallInWorld(object, sounds::Dig(), 0.15f);

  ParticleSystem& clods = effects::OnDemand(
      effects::Chips(object.AddChild("Clods", {0, 0.2f, 0.9f}).SetLocalScale(0.6f), palette::kEarth));
  // Clods and sound hang on the moment in the animation when the blow lands, not on a timer, so
  // they keep in step with the figure.
  farmer.animator->On(Figure::kBlowLands, [&farmer, &clods] {
    clods.Play();
    farmer.PlayWorkSound();
  });
}

void BuildRustle(Object& object) {
  effects::Chips(object.AddChild("Straw", kUp / 2.0f), palette::kWheat);
  object.Add<PlaySound>(sounds::Dig(), 0.2f);
}

// The mesh moves into the building function and stays there, as the function may run for many
// crops long after this call has returned.
Template Crop(std::string name, Mesh mesh) {
  return {std::move(name), [mesh = std::move(mesh)](Object& crop) {
            crop.tag = TagManager::NatureItem;
            crop.SetLayer(layers::kItem);
            // Narrow, so that the robot can pass along the field's edge.
            crop.Add<SphereCollider>(0.3f);
            auto& item = crop.Add<CropItem>();
            item.items = {{ResourcesType::Crop, kGleanings}};
            item.selfEffect = kRustle;

            Object& plants = crop.AddChild("Plants");
            plants.Add<MeshRenderer>(mesh);
            // Scales the child and not the crop itself, so the collider keeps its size while the
            // plants spring up from a fifth of their height.
            crop.Add<ShowHideEvents>().onShown.Listen([&plants] {
              Tween::Scale(plants.SetLocalScale({1, 0.2f, 1}), kOne, 0.45f).With(Ease::OutBack);
            });
          }};
}

// The farmer goes up one row and down the next.
void AddPlots(FarmControl& farm) {
  for (int row = 0; row < kRows; ++row) {
    for (int step = 0; step < kColumns; ++step) {
      // Even rows run through columns 3, 2, 1, 0 and odd ones through 0, 1, 2, 3, so each plot in
      // soils is a neighbour of the one before it.
      const int column = row % 2 == 0 ? kColumns - 1 - step : step;
      // Centres the field on the farm: column 3 of row 0 becomes (1.5, -1), counted in plot
      // spacings.
      const Vec2 cell = Vec2(column, row) - Vec2(kColumns - 1, kRows - 1) / 2.0f;
      Object& plot = farm.object.AddChild("Plot", OnGround(cell * kPlotSpacing));
      plot.Add<MeshRenderer>(models::FarmPlot(), Material{.castsShadow = false});
      farm.soils.emplace_back(plot);
    }
  }
  farm.seedPrefab = Crop("Sprouts", models::CropSprouts());
  farm.greenPrefab = Crop("GreenCrop", models::CropGreen());
  farm.yellowPrefab = Crop("RipeCrop", models::CropRipe());
  farm.cutPrefab = Crop("Stubble", models::CropStubble());
  farm.seedColor = palette::kUiGreen;
  farm.growColor = palette::kUiAmber;
}

void AddCloseUp(FarmControl& farm) {
  Object& object = farm.object.AddChild("FarmCamera");
  object.Hide();
  auto& camera = object.Add<VirtualCamera>();
  // Above the robot's.
  ++camera.priority;
  camera.fieldOfView = 62;
  camera.follow = farm.object;
  // About 12.7 away along the diagonal and 15 up, which makes a view from some 50 degrees above
  // the ground.
  object.Add<OrbitalFollow>().followOffset = {-9, 15, -9};
  farm.farmerCamera = camera;
  farm.cameraRotateSpeed = 60;
}

NearbyAction Watching(FarmControl& farm, Action action) {
  return {"WatchFarm", "查看农田", icons::Crop(), std::move(action), [&farm] { return !farm.isFarmCamera; }};
}

Building& AddBarn(IslandBuilder& island, FarmControl& farm) {
  Object& site = island.AddAt("Barn");
  Building& barn = MakeBuilding(site, "Farm", models::Barn(), {9, 6}, Watching(farm, [&site, &farm] {
                                  Game().OpenFarmPanel();
                                  // The Repair button runs this same action, so a destroyed barn
                                  // opens the panel but leaves the camera alone. The Building is
                                  // looked up on the press because `barn` is not yet bound while
                                  // this lambda is made.
                                  if (!site.Require<Building>().isDestroyed) farm.ChangeCamera();
                                }));
  barn.notDestroyed.Listen([&farm] {
    // A repeated notDestroyed must not call for a second farmer.
    if (!farm.farmer) farm.SetFarmer();
  });
  return barn;
}

void AddFieldZone(FarmControl& farm, const Building& barn) {
  Interaction& zone = AddNearbyZone(farm.object, kFieldReach);
  // It reaches into the barn's zone, where a barn that stands offers the close-up itself.
  zone.isOnly = false;
  NearbyAction watching = Watching(farm, [&farm] { farm.ChangeCamera(); });
  // Needs the barn's Interaction, so the barn must be finished by now. With the barn standing and
  // the player in its zone, only the barn offers the close-up; outside that zone, or with the barn
  // destroyed, the field does.
  watching.isOffered = [&barn, &atBarn = barn.object.Require<Interaction>(), isOffered = watching.isOffered] {
    return isOffered() && (barn.isDestroyed || !atBarn.isEnter);
  };
  OfferNearby(zone, std::move(watching));
  OfferNearby(zone,
              {"HireFarmer", "请农夫", *GameTools::LoadAssetByKey<Sprite>("Icons/Farmer"),
               [&farm] { farm.SetFarmer(); }, [&farm, &barn] { return !farm.farmer && !barn.isDestroyed; }});
  // Or the player would be steering a robot that is out of sight.
  zone.OnPlayerExit.Listen([&farm] {
    // ChangeCamera serves both to enter the close-up and to leave it, so without this test walking
    // off the field would switch it on.
    if (farm.isFarmCamera) farm.ChangeCamera();
  });
}

}  // namespace

void RegisterFarm() {
  Assets::RegisterTemplate("Farmer", BuildFarmer);
  Assets::RegisterTemplate(kRustle, BuildRustle);
}

void AddFarm(IslandBuilder& island) {
  auto& farm = island.AddAt("Farm").Add<FarmControl>();
  AddPlots(farm);
  AddCloseUp(farm);

  // The barn sends for the farmer, once it is known to stand.
  auto& spawner = island.AddAt("Farmer").Add<HumanGround>();
  spawner.isSetHumanAwake = false;
  spawner.groundAndHumens = {{.ground = island.Border(),
                              .additionBlock = island.Blocks(),
                              .birthPosition = spawner.object,
                              .birthRadius = 0.5f,
                              .humen = {HumanType::Farmer}}};
  farm.humanGround = spawner;
  // The inner call comes first and builds the barn, zone included, which the field's zone then
  // refers to.
  AddFieldZone(farm, AddBarn(island, farm));
}

}  // namespace velmarin
