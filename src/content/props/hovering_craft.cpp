// The saucer over the meteor island, whose pilot is curious about the robot.
#include "actors/props/gimballed_engine.h"
#include "actors/props/googly_eye.h"
#include "actors/robot/robot.h"
#include "content/effects/effect_kit.h"
#include "content/islands/island_builder.h"
#include "content/models/vessels.h"
#include "content/palette.h"
#include "content/props/props.h"
#include "content/props/spinner.h"
#include "control/game_control.h"
#include "core/layers.h"
#include "engine/animation/shake_animation.h"
#include "engine/render/mesh_renderer.h"
#include "ui/widgets/on_partical_enter.h"
#include "world/cameras/camera_follow_target.h"
#include "world/cameras/simple_follow.h"
#include "world/space/spaceship_controller.h"

namespace velmarin {
namespace {

using namespace palette;

constexpr float kScale = 0.6f;
constexpr Vec3 kBesideRobot{3.6f, 0, 0};
// Used both for the particles and for what the engine is told about them, so that the two agree.
constexpr float kExhaustSeconds = 0.35f;
// Turns a model that hangs down so that it points forward.
const Quat kDownToForward = Euler(-90, 0, 0);

// The keys and the mouse can only nudge the craft: it springs back to its escort's place beside the robot.
class Leash final : public Component {
 public:
  // Must be set before OnStart, which uses it without a check.
  Ref<SimpleFollow> escort;

 private:
  static constexpr float kStiffness = 2;

  // The robot is fetched here and not while building, so the craft can be placed before there is a
  // robot.
  void OnStart() override { escort->target = Game().playerRobot->object; }
  void OnFrame() override {
    // The share of the remaining way that is covered in this frame, so the return is quick at
    // first and then eases off: at 50 frames a second it is 2 * 0.02, or 4 percent.
    const float pull = kStiffness * Time::Delta();
    // Zero is the hull's place within the craft. The escort moves the craft itself, so the two
    // motions add up and do not fight.
    object.SetLocalPosition(Lerp(object.LocalPosition(), kZero, pull));
    object.SetLocalRotation(Slerp(object.LocalRotation(), kNoRotation, pull));
  }
};

Mesh Eyeball() {
  return Model("Eyeball", [](MeshBuilder& m) {
    m.Blob(0.48f, kWhite).Glow(0.6f);
    m.Blob({0.25f, 0.25f, 0.12f}, kInk).At(0, 0, 0.41f);
  });
}

// They stay put while the saucer spins under them.
void AddEyes(Object& saucer) {
  Object& pilot = saucer.AddChild("Pilot");
  pilot.Add<CameraFollowTarget>();
  for (const float side : {-0.48f, 0.48f}) {
    // The socket holds the resting direction, so the eye inside it starts unturned and can move
    // relative to that.
    Object& socket = pilot.AddChild("Socket", {side, 1.35f, -0.7f}).SetLocalRotation(Euler(-25, 180, 0));
    Object& eye = socket.AddChild("Eye");
    eye.Add<MeshRenderer>(Eyeball());
    eye.Add<GooglyEye>().changeChance = 0.02f;
  }
}

void Rustle(Object& hit) {
  // Anything but a tree gives null here and is ignored, as is a tree without a ShakeAnimation.
  auto* shake = GameControl::IsTree(hit) ? hit.GetInChildren<ShakeAnimation>() : nullptr;
  // The exhaust hits with many particles in a row. Restarting at each of them would hold the shake
  // at its beginning.
  if (shake && !shake->IsPlaying()) shake->Restart();
}

void AddThruster(Object& hull) {
  // The inverse turn makes the gimbal's forward axis point down. The thruster's own turn below
  // cancels it, so at rest the model hangs just as it was made.
  Object& gimbal = hull.AddChild("Gimbal", kDown * 0.7f).SetLocalRotation(Inverse(kDownToForward));
  gimbal.AddChild("Thruster").SetLocalRotation(kDownToForward).Add<MeshRenderer>(models::HoverThruster());
  // Forward of the gimbal is down for the hull, so the nozzle sits 0.7 + 1 = 1.7 below the hull's
  // origin, before scaling.
  Object& nozzle = gimbal.AddChild("Exhaust", kForward);

  auto& engine = hull.Add<GimballedEngine>();
  // The gimbal carries both the thruster and the nozzle, so the flame turns with the model.
  engine.graphic = gimbal;
  engine.rotationSpeed = 200;
  engine.externalAcceleration = kDown * 3.0f;
  engine.particleLifeTime = kExhaustSeconds;
  engine.particleMultiplier = 5;
  engine.particleSystem = nozzle.Add<ParticleSystem>(ParticleSettings{.loop = true,
                                                                      .direction = kForward,
                                                                      .coneAngle = 6,
                                                                      .lifetime = kExhaustSeconds,
                                                                      .hitLayers = {layers::kItem},
                                                                      .blend = Blend::Additive,
                                                                      .size = {1.6f, 2.2f},
                                                                      .color = kCyan,
                                                                      .endColor = kViolet,
                                                                      .sizeOverLife = effects::Dwindle(),
                                                                      .alphaOverLife = effects::Fade()});
  // Sits on the same object as the particle system whose hits it handles. Those hits are limited
  // to the item layer by hitLayers above.
  nozzle.Add<OnParticalEnter>().onParticleHit = Rustle;
}

}  // namespace

// Each level of the craft has one motion: the root follows the robot, the hull inside it answers
// the controls and is pulled back by the leash, and the saucer inside that spins. The thruster
// hangs from the hull so that it does not spin along.
void AddHoveringCraft(IslandBuilder& island) {
  Object& craft = island.AddAt("HoveringCraft");
  auto& escort = craft.Add<SimpleFollow>();
  escort.offset = kBesideRobot;
  // Starts the escort off at the craft's own place, as it gets its target only when the leash
  // starts.
  escort.targetPosition = craft.LocalPosition();
  escort.followSpeed = 0.12f;

  Object& hull = craft.AddChild("Hull").SetLocalScale(kScale);
  auto& controller = hull.Add<SpaceshipController>();
  controller.moveSpeed = 3;
  controller.lookSpeed = 40;
  hull.Add<Leash>().escort = escort;

  Object& saucer = AddTurntable(hull, 70);
  saucer.Add<MeshRenderer>(models::HoverCraft(), Material{.givesWay = true});
  AddEyes(saucer);
  AddThruster(hull);
}

}  // namespace velmarin
