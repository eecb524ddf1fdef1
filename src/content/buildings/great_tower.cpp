#include "content/buildings/great_tower.h"

#include "buildings/big_tower.h"
#include "buildings/big_tower_panel.h"
#include "buildings/tower_building.h"
#include "content/effects/effects.h"
#include "content/icons.h"
#include "content/islands/island_builder.h"
#include "content/models/towers.h"
#include "content/show_while.h"
#include "content/sounds/sounds.h"
#include "content/ui/nearby.h"
#include "core/layers.h"
#include "core/messages/global_message_event_receiver.h"
#include "core/play_sound.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"
#include "ui/ui_manager.h"
#include "world/effects.h"

namespace velmarin {
namespace {

constexpr float kTowerRadius = 4.4f;
// The robot must get within the guide arrow's reach of the yard's middle.
constexpr float kYardRadius = 2.8f;
constexpr float kYardReach = 8;
constexpr auto kKnock = "Knock";

bool IsBuilding() { return GameDataManager::bigTowerData.isBuilding; }

void AddRoundWall(Object& site, float radius) {
  Object& wall = site.AddChild("Wall");
  wall.SetLayer(layers::kOther);
  wall.Add<CapsuleCollider>(radius, 4 * radius, kUp);
}

// Keeps its object on the tower's highest floor.
class Summit final : public Component {
 public:
  explicit Summit(BigTower& tower) : tower_(tower) {}

 private:
  void OnFrame() override {
    if (object.LocalPosition() != tower_->NextFloorPlace()) object.SetLocalPosition(tower_->NextFloorPlace());
  }

  Ref<BigTower> tower_;
};

BigTower& AddTower(Object& site) {
  site.Add<MeshRenderer>(models::TowerBase());
  AddRoundWall(site, kTowerRadius);
  auto& tower = site.Add<BigTower>();
  tower.towerFloorHeitht = models::kTowerFloorHeight;
  tower.floorPrefab = {"Floor", [](Object& floor) { floor.Add<MeshRenderer>(models::TowerFloor()); }};

  Object& summit = site.AddChild("Summit").Add<Summit>(tower).object;
  ShowWhile(summit.AddChild("Scaffold").Add<MeshRenderer>(models::TowerScaffold()).object, IsBuilding);
  ShowWhile(summit.AddChild("Roof").Add<MeshRenderer>(models::TowerTop()).object,
            [&tower] { return !IsBuilding() && !tower.floor.empty(); });
  return tower;
}

const AnimationGraph& Hoisting() {
  static const AnimationGraph graph([](AnimationGraph& states) {
    constexpr Vec3 kSwing{0, -150, 0};
    auto& hoist = states.Add("Hoist", 9).Loop();
    hoist.Turn("Jib", {{0, kZero}, {0.1f, kZero}, {0.5f, kSwing}, {0.6f, kSwing}, {1, kZero}});
    for (const float time : {0.04f, 0.54f}) hoist.Raise(time, kKnock);
  });
  return graph;
}

void AddCrane(Object& yard) {
  Object& resting = yard.AddChild("RestingJib", models::kCraneMast);
  resting.Add<MeshRenderer>(models::CraneJib());
  ShowWhile(resting, [] { return !IsBuilding(); });

  Object& working = yard.AddChild("Working");
  working.AddChild("Jib", models::kCraneMast).Add<MeshRenderer>(models::CraneJib());
  ParticleSystem& dust = effects::OnDemand(effects::DustPuff(working.AddChild("Dust", {1.8f, 1, 1.1f})));
  PlaySound& hammer = PlaySound::OnCallInWorld(working, sounds::Hammer(), 0.1f);
  working.Add<Animator>(Hoisting()).On(kKnock, [&yard, &dust, &hammer] {
    dust.Play();
    hammer.Play(yard.Position());
  });
  ShowWhile(working, IsBuilding);
}

TowerBuilding& AddYard(Object& yard) {
  yard.Add<MeshRenderer>(models::TowerSite());
  AddRoundWall(yard, kYardRadius);
  AddCrane(yard);
  auto& site = yard.Add<TowerBuilding>();
  OfferNearby(AddNearbyZone(yard, kYardReach),
              {"OpenTower", "建造通天塔", icons::Hammer(), [] { Ui().bigTowerPanel->object.Show(); },
               [&site] { return !site.isBuildComplete; }});
  return site;
}

void RaiseFloor(BigTower& tower) {
  tower.SetFloor();
  Object& floor = *tower.floor.back();
  Tween::Scale(floor.SetLocalScale(0.6f), kOne, 0.6f).With(Ease::OutBack).InRealTime();
  ShowPassingEffect("BuildingLevelUpEffect", floor.Position());
}

}  // namespace

void AddGreatTower(IslandBuilder& island) {
  BigTower& tower = AddTower(island.AddAt("BigTower"));
  Object& yard = island.AddAt("TowerSite");
  TowerBuilding& site = AddYard(yard);
  PlaySound& fanfare = PlaySound::OnCall(tower.object, sounds::Repair());

  // On the tower, as the yard is hidden until the first of these arrives.
  tower.object.Add<GlobalMessageEventReceiver>()
      .On(messages::kStartTowerBuilding,
          [&site] {
            site.StartTowerBuilding();
            ShowPassingEffect("BuildingLevelUpEffect", site.object.Position());
          })
      .On(messages::kTowerBuildingFast, [&site] { site.BuildComplete(); })
      .On(messages::kTowerBuildComplete, [&tower, &fanfare] {
        RaiseFloor(tower);
        fanfare.Play(tower.object.Position());
      });
}

}  // namespace velmarin
