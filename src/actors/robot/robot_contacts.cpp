// What the robot does to the things that it walks into.
#include "actors/robot/creature_controller.h"
#include "actors/robot/robot.h"
#include "buildings/supply.h"
#include "buildings/treasure.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/tag_manager.h"
#include "engine/animation/spring_wobble.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "ui/ui_manager.h"
#include "world/nature/nature_item.h"

namespace velmarin {
namespace {

constexpr float kSprintRamFactor = 2.5f;
constexpr float kTrunkSeconds = 1;
// The shove that tips a tree over comes from this high above its foot.
constexpr float kShoveHeight = 3;
constexpr float kShoveSpeed = 10;
constexpr float kShoveRadius = 10;
constexpr float kTooCloseToTell = 0.1f;

}  // namespace

void Robot::OnTriggerEnter(Collider& other) {
  if (other.isTrigger) return;
  Object& touched = other.object;
  if (GameControl::IsTree(touched)) {
    if (Body* body = other.AttachedBody()) Ram(touched, *body);
  } else if (touched.tag == TagManager::Supply) {
    TakeSupply(touched.Require<Supply>());
  } else if (touched.tag == TagManager::Treasure) {
    touched.Require<Treasure>().OnHit();
  } else if (touched.tag == TagManager::NatureItem) {
    touched.Require<NatureItem>().OnHit();
  }
}

void Robot::Ram(Object& tree, Body& body) {
  const float factor = creatureController->isSprint ? kSprintRamFactor : 1;
  // An attack of 10 takes 10 health from the tree, or 25 in a sprint. An empty result ends the ram
  // with no wobble, leaves or event.
  const std::optional<int> left =
      Game().ReduceItemHealth(tree, ToCount(factor * GameDataManager::playerData.GetAttack()));
  if (!left) return;
  if (left == 0) {
    PushOver(body);
  } else if (auto* wobble = body.object.GetInChildren<SpringWobble>()) {
    wobble->PushedBy(object);
  }
  Game().SetLeafEffect(body.object, left == 0);
  onRam.Raise(left == 0);
}

void Robot::PushOver(Body& body) {
  Object& tree = body.object;
  // The wobble is switched off and its turn undone before physics takes over, so that the two do
  // not both move the tree.
  if (auto* wobble = tree.GetInChildren<SpringWobble>()) {
    wobble->SetEnabled(false);
    wobble->object.SetLocalRotation(kNoRotation);
  }
  // A kinematic body ignores forces, so it has to be released before the shove below.
  body.isKinematic = false;
  body.useGravity = true;
  body.centerOfMass = kZero;
  Vec3 away = tree.Position() - object.Position();
  // Almost on top of the tree there is no usable direction to push in, so a random level one is
  // taken.
  if (Length(away) < kTooCloseToTell) away = {Random().Value(), 0, Random().Value()};
  // One unit toward the robot from the tree's origin, where the centre of mass was just put, and 3
  // units up: the push tips the tree away from the robot.
  const Vec3 origin = body.WorldCenterOfMass() - Normalize(Flat(away)) + kUp * kShoveHeight;
  body.AddExplosionForce(kShoveSpeed, origin, kShoveRadius, 0, ForceMode::VelocityChange);

  Game().PayWood(object.Position());
  // The tag has to be read here, before the next line clears it, or no trunk would leave a log.
  cutDownTrees_.push_back({tree, Time::Game() + kTrunkSeconds, tree.tag == TagManager::Tree});
  tree.tag = TagManager::Untagged;
  Game().CheckAndSetSupply();

  // Two trees may fall in one step; the pause tells that the tip is up already.
  if (!GameDataManager::guide.firstCutDownTip && !GameTools::IsPause()) {
    Ui().ShowTips(
        GameTools::GetTranslation("砍树可以增加岛屿经验值"), {},
        [] { GameControl::CompleteGuide(&Guide::firstCutDownTip); }, true);
  }
}

// Each trunk is due the same time after its fall, so the list is in order of removalTime and the
// loop can stop at the first that is not due. An infinite dueBy empties it.
void Robot::RemoveTrunks(double dueBy) {
  while (!cutDownTrees_.empty() && cutDownTrees_.front().removalTime <= dueBy) {
    // Copied and taken off the list before the calls below, so that a nested RemoveTrunks could
    // not book the same trunk twice.
    const Trunk trunk = cutDownTrees_.front();
    cutDownTrees_.erase(cutDownTrees_.begin());
    // A tree that was destroyed while it lay is dropped without being booked.
    if (!trunk.tree) continue;
    if (trunk.leavesLog) Game().SetWood(*trunk.tree);
    Game().CutDownTree(*trunk.tree);
    trunk.tree->Destroy();
  }
}

}  // namespace velmarin
