#include "content/robot/robot_body.h"

#include "content/models/robot.h"
#include "content/robot/footfall.h"
#include "content/robot/robot_manner.h"
#include "content/robot/walker.h"
#include "core/layers.h"
#include "core/tag_manager.h"
#include "engine/camera/orbital_follow.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/kept_in_sight.h"

namespace velmarin {
namespace {

using models::RobotFrame;

// What it rams and picks up lies within its feet; what hits it must reach its body.
constexpr float kTouchRadius = 1.6f;
constexpr float kHullRadius = 0.95f;
constexpr float kHeight = 2.8f;

void AddColliders(Object& object) {
  object.tag = TagManager::Player;
  object.SetLayer(layers::kPlayer);
  object.Add<Body>(Body::Motion::Kinematic);
  object.Add<CapsuleCollider>(kHullRadius, kHeight, kUp * (kHeight / 2));

  Object& reach = object.AddChild("Reach");
  reach.SetLayer(layers::kPlayerReach);
  // It goes on below the ground, so that it is at its full width down at the feet.
  reach.Add<CapsuleCollider>(kTouchRadius, kHeight + 2, kUp * 1.0f).isTrigger = true;
}

// The robot stands a little below the middle of the screen, clear of the thumbs, with room to see ahead.
void Follow(CreatureController& walker, VirtualCamera& camera) {
  camera.fieldOfView = 50;
  camera.follow = walker.root;
  camera.lookOffset = {0, 1, 1.5f};
  auto& orbit = camera.object.GetOrAdd<OrbitalFollow>();
  orbit.followOffset = {0, 21, -22};
  orbit.damping = {0.6f, 1.6f, 0.6f};
  walker.followCamera = camera;
  walker.orbitalFollow = orbit;
}

}  // namespace

RobotBody AddRobotBody(Object& object, VirtualCamera& followCamera) {
  AddColliders(object);
  CreatureController& walker = AddWalker(object);
  for (const auto& leg : walker.legs) AddFootfall(*leg);
  Follow(walker, followCamera);

  walker.root->AddChild("Middle", kUp).Add<KeptInSight>();

  Object& torso = object.At("Root/Torso");
  Object& head = torso.AddChild("Head", RobotFrame::kNeck);
  Object& weaponRoot = head.AddChild("WeaponRoot", RobotFrame::kWeaponMount);
  weaponRoot.Add<MeshRenderer>(models::RobotWeaponCradle());
  weaponRoot.Hide();

  Object& face = head.AddChild("Face");
  face.Add<MeshRenderer>(models::RobotHead());
  auto& eyes =
      face.AddChild("Eyes", RobotFrame::kEyes).Add<MeshRenderer>(Mesh(), Material{.castsShadow = false});
  Object& antenna = face.AddChild("Antenna", RobotFrame::kAntenna);
  antenna.Add<MeshRenderer>(models::RobotAntenna());
  object.Add<RobotManner>(walker, torso, face, eyes, antenna);
  return {walker, head, weaponRoot};
}

}  // namespace velmarin
