/*
 * Drops crates for the robot and places finds on the water. A weapon crate needs a landing spot
 * nearby, found by a cast from the sky; the level-up crate comes straight down on the robot while
 * the game is held. Both kinds enter droppedCrates_, and ReleaseSupply removes only what is listed
 * there. Sea items go by the real clock, and the time of the last one is saved.
 */
#include "control/supplies.h"

#include <array>
#include <cmath>
#include <optional>

#include "actors/robot/robot.h"
#include "buildings/supply.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/layers.h"
#include "core/tag_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time/tween.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"
#include "world/nature/nature_item.h"

namespace velmarin {
namespace {

struct Fall {
  float height;
  float seconds;
};

constexpr Fall kWeaponFall{50, 4};
constexpr Fall kLevelUpPointFall{20, 3};

Tween Drop(Object& crate, Vec3 landing, Fall fall) {
  crate.SetPosition(landing + kUp * fall.height);
  return Tween::Move(crate, landing, fall.seconds).OnComplete([&crate] {
    crate.Require<Supply>().onLanded.Raise();
  });
}

std::optional<Vec3> FindLandingNear(Vec3 position) {
  constexpr float kDistance = 5;
  constexpr float kSky = 100;
  constexpr float kReach = 150;
  std::array<RayHit, 1> hit;
  const Vec3 above = position + GameTools::RandomOnCircle(kDistance) + kUp * kSky;
  // kOther is part of the mask so that whatever lies on that layer stops the cast and rules the
  // spot out; left out, the crate could land inside it.
  const LayerMask mask{layers::kDefault, layers::kRobotGround, layers::kOther};
  if (Physics::SphereCastAll(above, 1, kDown, kReach, hit, mask, Triggers::Ignore) == 0) return std::nullopt;
  const Object& ground = hit[0].collider->object;
  if (ground.GetLayer() == layers::kOther) return std::nullopt;
  Log::Info("SupplyHit: {}", ground.name);
  // One unit along the normal is where the centre of the cast sphere comes to rest: over flat
  // ground at height 2, the crate lands at 3.
  return hit[0].point + Normalize(hit[0].normal);
}

std::optional<Vec3> FindOpenWater() {
  constexpr int kTries = 100;
  constexpr float kRadius = 50;
  constexpr float kSky = 20;
  constexpr float kReach = 25;
  std::optional<Vec3> spot;
  for (int i = 0; i < kTries; ++i) {
    const Vec3 point = Flat(Random().InsideUnitSphere()) * kRadius;
    const std::optional<RayHit> hit = Physics::Raycast(point + kUp * kSky, kDown, kReach);
    // All tries are made, and the last point over water wins.
    if (hit && hit->collider->object.tag == TagManager::Water) spot = point;
  }
  return spot;
}

}  // namespace

void Supplies::CheckAndSetSupply() {
  const double now = Time::Game();
  // Both waits must be over: with a drop at 100 and a pick-up at 150, the next crate is due after
  // 240.
  const bool isDue =
      now > lastGetSupplyTime_ + getSupplyInvertal && now > lastSetSupplyTime_ + setSupplyInvertal;
  if (!supplyObj && isDue && !Game().playerRobot->IsGetWeapon()) supplyObj = SetRandomSupply();
}

Object* Supplies::SetRandomSupply() {
  using enum SupplyType;
  const SupplyType type = Random().Pick(std::array{Bullet, Speed, Missile, Flamethrower});
  const std::optional<Vec3> landing = FindLandingNear(Game().playerRobot->object.Position());
  Object* crate = landing ? Assets::Spawn(Supply::KeyOf(type), Game().curIsland->object) : nullptr;
  // No time is noted for a failed drop, so the next check can try again at once.
  if (!crate) return nullptr;
  lastSetSupplyTime_ = Time::Game();
  droppedCrates_.emplace(crate);
  Drop(*crate, *landing, kWeaponFall).With(Ease::OutQuart);
  Game().CheakFirstSupplyGuide(*crate);
  return crate;
}

void Supplies::SetLevelUpPointSupply() {
  Object* crate = Assets::Spawn(Supply::KeyOf(SupplyType::LevelUpPoint), Game().curIsland->object);
  if (!crate) return;
  Ui().StopTouch("SetLevelUpPoint");
  GameTools::GamePause("SetLevelUpPoint");
  droppedCrates_.emplace(crate);
  // The fall runs in real time because the game is paused. OnComplete is taken by Drop, so the
  // hold is lifted in OnKill.
  Drop(*crate, Game().playerRobot->object.Position() + kUp, kLevelUpPointFall).InRealTime().OnKill([] {
    Ui().ResumeTouch("SetLevelUpPoint");
    GameTools::GameResume("SetLevelUpPoint");
  });
}

void Supplies::ReleaseSupply(Object& supply, bool isGet) {
  if (droppedCrates_.erase(supply) == 0) return;
  // A level-up crate counts here too, and puts off the next weapon crate.
  if (isGet) lastGetSupplyTime_ = Time::Game();
  supply.Destroy();
}

void Supplies::SetSeaItem() {
  ReseedFromClock();
  DateTime& lastTime = GameDataManager::gameDateTime.lastGetSeaItemTime;
  // abs lets a clock that has been set back count as time passed: a last find one hour ahead gives
  // 60 minutes, not -60.
  if (seaItemAssets.empty() || std::abs(TotalMinutes(Time::Now() - lastTime)) < seaItemRefreshMinutes) return;
  const std::optional<Vec3> spot = FindOpenWater();
  if (!spot) return;
  NatureItem::Place(Random().Pick(seaItemAssets), *spot);
  lastTime = Time::Now();
  GameDataManager::SaveGameDateTime();
}

}  // namespace velmarin
