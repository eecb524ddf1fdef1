/*
 * Builds the tower and the yard with its crane, and lets global messages drive them. The start
 * message sets the yard's TowerBuilding to work, the fast one completes it, and the completion
 * message adds a floor to the BigTower. The shared flag bigTowerData.isBuilding chooses between
 * scaffold and roof and between the working and the resting crane. Summit follows the highest
 * floor with its children, and SummitInView works out from the same place how far the robot's
 * camera must draw back.
 */
#include "content/buildings/great_tower.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "actors/robot/creature_controller.h"
#include "actors/robot/robot.h"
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
#include "control/game_control.h"
#include "core/layers.h"
#include "core/messages/global_message_event_receiver.h"
#include "core/play_sound.h"
#include "engine/animation/animator.h"
#include "engine/camera/orbital_follow.h"
#include "engine/camera/virtual_camera.h"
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

// The rounded ends take up at most two of the four radii, so the capsule is upright near the
// ground: with radius 2.8 at least from -1.8 to 3.8.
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
    // Polled rather than tied to RaiseFloor, so floors that come about in another way are followed
    // too.
    if (object.LocalPosition() != tower_->NextFloorPlace()) object.SetLocalPosition(tower_->NextFloorPlace());
  }

  Ref<BigTower> tower_;
};

// While the robot is near the tower and faces it, the robot's camera draws back and looks up until the top is
// in sight, below the bar at the top of the screen, with the robot still above the joystick.
class SummitInView final : public Component {
 public:
  explicit SummitInView(BigTower& tower) : tower_(tower) {}

 private:
  // Degrees of the view kept free above the top and below the robot.
  static constexpr float kTopMargin = 6;
  static constexpr float kBottomMargin = 16;
  // The most that the camera draws back, as a multiple of its resting offset.
  static constexpr float kFarthest = 2.6f;
  static constexpr Vec2 kFadeDistance{34, 46};
  static constexpr float kTopAboveLastFloor = 6.3f;

  void OnFrame() override {
    const Ref<Robot>& robot = Game().playerRobot;
    if (!robot || !robot->creatureController) return;
    CreatureController& walker = *robot->creatureController;
    if (!walker.followCamera || !walker.orbitalFollow || !walker.root) return;
    VirtualCamera& camera = *walker.followCamera;
    OrbitalFollow& orbit = *walker.orbitalFollow;
    // Taken once, before the first change. Every later frame reckons from these values; starting
    // from the altered ones would draw the camera farther back each frame.
    if (!rest_) rest_ = Rest{camera, orbit, orbit.followOffset, camera.lookOffset};

    const Vec3 robotAt = walker.root->Position();
    const Vec3 toTower = Flat(object.Position() - robotAt);
    // Level direction from the camera to the robot, so "ahead" means ahead on the screen,
    // whichever way the robot itself is turned.
    const Vec3 heading = Normalize(Flat(robotAt - orbit.object.Position()));
    const float ahead = Dot(toTower, heading);
    // Full within 34 of the tower and none beyond 46; it also fades out as the tower falls from
    // level with the robot to 8 behind it. At a distance of 40 with ahead at -4, both halves are
    // 0.5 and the share is 0.25.
    const float share =
        (1 - SmoothStep(kFadeDistance.x, kFadeDistance.y, Length(toTower))) * InverseLerp(-8, 0, ahead);
    // Height above the robot, like all heights below.
    const float top = object.PointToWorld(tower_->NextFloorPlace()).y + kTopAboveLastFloor - robotAt.y;

    // In the rig's own plane: the camera stands `rise` up and `back` behind, and looks at `look`.
    const float rise = rest_->followOffset.y;
    const float back = -rest_->followOffset.z;
    const Vec2 look(rest_->lookOffset.y, rest_->lookOffset.z);
    const float halfView = camera.fieldOfView / 2;
    // Pitches count downwards from the horizon, in degrees.
    const float restPitch = Degrees(std::atan2(rise - look.x, back + look.y));
    const float robotPitch = Degrees(std::atan2(rise - 1, back));
    // Any flatter, and the robot would sink into the bottom margin. With a half view of 30 and the
    // robot at 40 down, the limit is 26: the robot is then 14 below the middle and 16 above the
    // lower edge.
    const float leastPitch = robotPitch - halfView + kBottomMargin;
    // The top may stand this far above the horizon as the camera sees it.
    const float slope = std::tan(Radians(2 * halfView - kTopMargin - kBottomMargin - robotPitch));
    // Solves top - rise * s = slope * (ahead + back * s) for s, the distance at which the top just
    // fits while the robot stays at its margin. The lower bound of 1 keeps the camera from moving
    // closer than at rest.
    const float scale =
        std::clamp((top - slope * std::max(ahead, 0.0f)) / (rise + slope * back), 1.0f, kFarthest);
    const float topAngle = Degrees(std::atan2(top - rise * scale, std::max(ahead, 0.0f) + back * scale));
    // Puts the top kTopMargin below the upper edge, but never tilts down more than at rest.
    // std::clamp needs leastPitch <= restPitch, which holds if the resting view already keeps the
    // robot clear of the bottom margin.
    const float pitch = std::clamp(halfView - kTopMargin - topAngle, leastPitch, restPitch);

    const float drawnBack = Lerp(1, scale, share);
    const float lookPitch = Radians(Lerp(restPitch, pitch, share));
    orbit.followOffset = rest_->followOffset * drawnBack;
    // Turns the pitch back into a height to look at. With a share of 0 this yields exactly the
    // resting offset.
    camera.lookOffset = {rest_->lookOffset.x,
                         rise * drawnBack - std::tan(lookPitch) * (back * drawnBack + look.y), look.y};
  }

  // Gives the camera its resting offsets back if it still exists. The reset makes the next frame
  // after enabling take them afresh.
  void OnDisable() override {
    if (rest_ && rest_->camera && rest_->orbit) {
      rest_->orbit->followOffset = rest_->followOffset;
      rest_->camera->lookOffset = rest_->lookOffset;
    }
    rest_.reset();
  }

  struct Rest {
    Ref<VirtualCamera> camera;
    Ref<OrbitalFollow> orbit;
    Vec3 followOffset;
    Vec3 lookOffset;
  };

  Ref<BigTower> tower_;
  std::optional<Rest> rest_;
};

BigTower& AddTower(Object& site) {
  site.Add<MeshRenderer>(models::TowerBase());
  AddRoundWall(site, kTowerRadius);
  auto& tower = site.Add<BigTower>();
  tower.towerFloorHeitht = models::kTowerFloorHeight;
  tower.floorPrefab = {"Floor", [](Object& floor) { floor.Add<MeshRenderer>(models::TowerFloor()); }};

  site.Add<SummitInView>(tower);
  Object& summit = site.AddChild("Summit").Add<Summit>(tower).object;
  ShowWhile(summit.AddChild("Scaffold").Add<MeshRenderer>(models::TowerScaffold()).object, IsBuilding);
  // Before the first floor, with no work going on, neither roof nor scaffold shows.
  ShowWhile(summit.AddChild("Roof").Add<MeshRenderer>(models::TowerTop()).object,
            [&tower] { return !IsBuilding() && !tower.floor.empty(); });
  return tower;
}

const AnimationGraph& Hoisting() {
  static const AnimationGraph graph([](AnimationGraph& states) {
    constexpr Vec3 kSwing{0, -150, 0};
    auto& hoist = states.Add("Hoist", 9).Loop();
    // Swings out from 0.1 to 0.5 of the loop and back from 0.6 to 1, ending at the angle it began
    // with so that the loop does not jump. The knocks at 0.04 and 0.54 fall into the two pauses.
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
  // The name must match the one that Hoisting turns.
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
  // SetFloor has just added this floor, so the last one is the new one.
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
        // Floors rise on this message alone; the fast one above only completes the yard's work.
        RaiseFloor(tower);
        fanfare.Play(tower.object.Position());
      });
}

}  // namespace velmarin
