/*
 * Puts together what raidable buildings share: a Building filled from the table, an intact and a
 * raided look, a solid box and a nearby zone. MakeBuilding fills the component first, so the parts
 * added afterwards work on a Building that has its data. From then on the destroyed and
 * notDestroyed events swap the looks, while isDestroyed, read whenever an offer's condition is
 * asked, decides between the Repair button and the building's own entry.
 */
#include "content/buildings/building_template.h"

#include <utility>

#include "content/effects/effects.h"
#include "content/icons.h"
#include "content/models/industry.h"
#include "core/game_tools.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"
#include "world/effects.h"

namespace velmarin {
namespace {

constexpr float kWallHeight = 4;
// How far the zone reaches beyond the corners.
constexpr float kReach = 3;

void AddWalls(Object& site, Vec2 footprint) {
  Object& walls = site.AddChild("Walls");
  walls.SetLayer(layers::kOther);
  walls.Add<BoxCollider>(Vec3(footprint.x, kWallHeight, footprint.y), kUp * (kWallHeight / 2));
}

Object& AddRaidedLook(Object& site, const Mesh& model, Vec2 footprint) {
  Object& raided = site.AddChild("Raided");
  raided.Hide();
  raided.Add<MeshRenderer>(models::Raided(model));
  // With a footprint of 10 by 6 the breach is at (2.5, 1, 0), the smoke one above it and the
  // embers 1.5 to its side.
  const Vec3 breach{footprint.x / 4, 1, 0};
  effects::Smoke(raided.AddChild("Smoke", breach + kUp).SetLocalScale(2));
  effects::Fire(raided.AddChild("Embers", breach - kForward * (footprint.y / 4)));
  return raided;
}

void RiseAgain(Object& intact) {
  Tween::Scale(intact.SetLocalScale({1.1f, 0.4f, 1.1f}), kOne, 0.6f).With(Ease::OutBack).InRealTime();
  ShowPassingEffect("BuildingLevelUpEffect", intact.Position());
}

void AddLooks(Building& building, const Mesh& model, Vec2 footprint) {
  Object& intact = building.object.AddChild("Intact");
  intact.Add<MeshRenderer>(model);
  Object& raided = AddRaidedLook(building.object, model, footprint);
  building.destroyed.Listen([&intact, &raided] {
    intact.Hide();
    raided.Show();
  });
  building.notDestroyed.Listen([&intact, &raided] {
    // Must be asked before raided is hidden below: if notDestroyed comes while the raided look is
    // not up, nothing is animated.
    if (raided.IsShown()) RiseAgain(intact);
    intact.Show();
    raided.Hide();
  });
}

void AddEntry(Building& building, Vec2 footprint, NearbyAction entry) {
  // Half the footprint's diagonal plus the reach: for 10 by 6, 11.66 / 2 + 3 gives a radius of
  // 8.83.
  Interaction& zone = AddNearbyZone(building.object, Length(OnGround(footprint)) / 2 + kReach);
  zone.OnPlayerEnter.Listen([&building] { building.SetBuildingRepairData(); });
  OfferNearby(zone, {"Repair", "修复建筑", icons::Hammer(), entry.action,
                     [&building] { return building.isDestroyed; }});
  // The old condition moves into the capture before the member is replaced, and an empty one
  // counts as yes. The Repair offer above has to copy entry.action first, as entry is moved away
  // below.
  entry.isOffered = [&building, isOffered = std::move(entry.isOffered)] {
    return !building.isDestroyed && (!isOffered || isOffered());
  };
  OfferNearby(zone, std::move(entry));
}

}  // namespace

const BuildingConfig& BuildingTable() { return *GameTools::LoadAssetByKey<BuildingConfig>("BuildingConfig"); }

Building& MakeBuilding(Object& site, const std::string& id, const Mesh& model, Vec2 footprint,
                       NearbyAction entry) {
  const auto& table = BuildingTable().buildings;
  if (!table.contains(id)) Log::Fatal(fmt::format("The building table lacks {}", id));
  const BuildingConfigItem& config = table.at(id);

  auto& building = site.Add<Building>();
  building.id = id;
  building.title = config.title;
  building.destroyDes = config.destroyDes;
  building.isDestroyed = config.isDestroyed;
  building.repairBuildingItems.group = config.repairBuildingItems;

  AddLooks(building, model, footprint);
  AddWalls(site, footprint);
  AddEntry(building, footprint, std::move(entry));
  return building;
}

}  // namespace velmarin
