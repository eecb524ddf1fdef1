// The gun, the flamethrower and the boosters, which ride on the robot's head.
#include "actors/weapons/bullet.h"
#include "actors/weapons/exploding_projectile.h"
#include "actors/weapons/flamethrower.h"
#include "content/effects/effect_kit.h"
#include "content/effects/effects.h"
#include "content/models/weapons.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "content/weapons/weapon_templates.h"
#include "core/layers.h"
#include "core/play_sound.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/time/tween.h"
#include "world/cameras/camera_impulse_shake.h"

namespace velmarin {
namespace {

// The mount is higher than a person or a young tree, so both weapons point a little down.
constexpr float kGunDip = 5;
// Used three times for the flamethrower: for the model, for the nozzle's place and for its
// direction, which have to agree.
constexpr float kFlameDip = 13;
constexpr float kShotSpeed = 42;
// The recoil, the cooldown and the shake all last this long, so each shot's movement is over just
// as the next may be fired. At 0.15 s that is between six and seven shots a second.
constexpr float kShotSeconds = 0.15f;
constexpr float kFlameLength = 8.5f;
constexpr float kFlameRadius = 1.9f;
constexpr float kFoldSeconds = 0.3f;

// The weapon's model, which springs up with a clank, and folds away on `onEnd`.
Object& AddFoldingModel(Object& weapon, const Mesh& mesh, float dip, Event<>& onEnd) {
  // The empty path means the object that carries the animator, here the model.
  static const AnimationGraph unfold([](AnimationGraph& states) {
    states.Add("Unfold", kFoldSeconds).Scale("", {{0, Vec3(0.2f)}, {1, kOne, Ease::OutBack}});
  });
  // The mount holds the dip and the model hangs below it. The animator scales the model and the
  // closing tween scales the mount, so the two never write to the same scale.
  Object& mount = weapon.AddChild("Mount").SetLocalRotation(Euler(dip, 0, 0));
  Object& model = mount.AddChild("Model");
  model.Add<MeshRenderer>(mesh);
  model.Add<Animator>(unfold);
  weapon.Add<PlaySound>(sounds::Metal());
  // The weapon has to outlive onEnd by kFoldSeconds, or the folding is cut short.
  onEnd.Listen([&mount] { Tween::Scale(mount, kZero, kFoldSeconds).With(Ease::InBack); });
  return model;
}

// The shake does not start by itself; it waits for a call to Shake, unless the caller turns
// isShakeAwake on again, as the boosters do.
CameraImpulseShake& AddShake(Object& weapon, float strength) {
  auto& shake = weapon.Add<CameraImpulseShake>();
  shake.isShakeAwake = false;
  shake.strength = strength;
  shake.duration = kShotSeconds;
  return shake;
}

void BuildShot(Object& shot) {
  shot.SetLayer(layers::kIgnoreAll);
  // Without gravity the shot keeps to the line of the barrels, so the gun's dip alone decides how
  // fast it comes down.
  shot.Add<Body>().useGravity = false;
  auto& flight = shot.Add<ExplodingProjectile>();
  // Water is not in this list, though it is in the missile's.
  flight.hitLayer = {layers::kDefault, layers::kRobotGround, layers::kOther, layers::kItem, layers::kHuman};
  // The collider takes its radius from the projectile, so the projectile must be added first and
  // the two sizes stay equal.
  shot.Add<SphereCollider>(flight.radius);
  shot.Add<MeshRenderer>(effects::FlameMesh(),
                         Material{.tint = palette::kLamp, .unlit = true, .castsShadow = false});
  shot.SetLocalScale({0.4f, 0.4f, 0.9f});

  ParticleSettings glow = effects::Flash(2.4f, palette::kFire.WithAlpha(0.7f), 0.5f);
  glow.followsObject = true;
  shot.Add<ParticleSystem>(glow);
  auto& tracer = shot.Add<TrailRenderer>();
  tracer.time = 0.1f;
  tracer.width = 0.32f;
  tracer.color = palette::kOrange;
}

void BuildImpact(Object& impact) {
  effects::Sparks(impact.SetLocalScale(1.3f));
  effects::Chips(impact.AddChild("Splinters").SetLocalScale(0.6f), palette::kWoodLight);
  impact.Add<PlaySound>(sounds::Impact(), 0.2f).spatialBlend = 1;
}

void BuildGun(Object& object) {
  static const AnimationGraph shooting([](AnimationGraph& states) {
    constexpr float kTurnToNextBarrel = 72;
    states.Add("Rest", 1);
    // Each shot turns the barrels by 72 degrees, so five make a full turn. The next shot starts
    // again from zero, and the jump back goes unseen only if the barrels look the same every 72
    // degrees. "Rest" comes first in the graph, so that nothing moves before a shot is fired.
    states.Add("Shoot", kShotSeconds)
        .Move("", {{0, kForward * -0.3f}, {1, kZero, Ease::OutCubic}})
        .Turn("", {{0, kZero}, {1, kForward * kTurnToNextBarrel, Ease::Linear}});
  });
  auto& gun = object.Add<Bullet>();
  Object& model = AddFoldingModel(object, models::GunBody(), kGunDip, gun.onEnd);
  Object& barrels = model.AddChild("Barrels", models::kGunAxis);
  barrels.Add<MeshRenderer>(models::GunBarrels());
  // A shot starts well behind the muzzle, so that it also hits a tree that the robot is touching.
  gun.spawnLocator = model.AddChild("Breech", models::kGunAxis + kForward * 0.5f);
  // The flash appears at the far end of the barrels, although the shot itself starts near their
  // root.
  gun.spawnLocatorMuzzleFlare = model.AddChild("Muzzle", models::kGunAxis + kForward * models::kGunLength);
  gun.cameraShake = AddShake(object, 0.07f);

  // A force that acts for one physics step changes the speed by force times step over mass, so
  // dividing by the step gives a body of mass 1 the wanted speed. The 5% spread below then means
  // 39.9 to 44.1 instead of exactly 42.
  constexpr float kLaunchForce = kShotSpeed / Physics::kStep;
  gun.bomb = {.bombPrefab = {"Shot", BuildShot},
              .muzzleflare = {"MuzzleFlash", effects::MuzzleFlash},
              .impactPrefab = {"Impact", BuildImpact},
              .min = kLaunchForce * 0.95f,
              .max = kLaunchForce * 1.05f,
              .rapidFire = true,
              .rapidFireCooldown = kShotSeconds};
  // The animator and the sound are added once, as the listener is made; every shot then replays
  // them.
  gun.onFire.Listen([&object, &recoil = barrels.Add<Animator>(shooting),
                     &bang = PlaySound::OnCall(object, sounds::Gun(), 0.1f)] {
    recoil.Play("Shoot");
    bang.Play(object.Position());
  });
}

void BuildFlamethrower(Object& object) {
  auto& flamethrower = object.Add<Flamethrower>();
  AddFoldingModel(object, models::FlameGun(), kFlameDip, flamethrower.onEnd);
  flamethrower.playSound = PlaySound::OnCall(object, sounds::Flame());
  flamethrower.playSound->isLoop = true;
  // Every onBurn starts a short, weak shake, so steady burning feels like a tremble.
  flamethrower.onBurn.Listen([&shake = AddShake(object, 0.035f)] { shake.Shake(); });

  // The nozzle is not a child of the mount, so it does not shrink with the folding model, and the
  // dip has to be applied again to both its place and its direction. A point 1 ahead of the weapon
  // ends up about 0.97 ahead and 0.22 lower.
  const Quat dip = Euler(kFlameDip, 0, 0);
  Object& nozzle = object.AddChild("Nozzle", dip * models::kFlameNozzle).SetLocalRotation(dip);
  effects::Fire(nozzle.AddChild("PilotLight").SetLocalScale(0.35f));
  Object& jet = nozzle.AddChild("Jet");
  effects::FlameJet(jet);
  // Only the layers of the jet wait for the ignition. The pilot light hangs beside the jet, not
  // under it, and so burns from the start.
  for (ParticleSystem* layer : jet.GetAllInChildren<ParticleSystem>())
    layer->delay = Flamethrower::kIgnitionSeconds;

  // It reaches down to the ground all along the jet.
  constexpr Vec3 kVolumeCenter{0, -1.2f, 0.8f + kFlameLength / 2};
  // The volume belongs to the weapon and not to the nozzle, so it stays level while the jet dips.
  // Its centre lies 0.8 + 4.25 = 5.05 ahead, and a length of 9.5 makes it span 0.3 to 9.8; with a
  // radius of 1.9 around -1.2 it runs from 3.1 below the weapon to 0.7 above.
  object.SetLayer(layers::kPlayerReach);
  object.Add<Body>(Body::Motion::Kinematic);
  // A trigger, so it notices what is in the flames without pushing it aside.
  object.Add<CapsuleCollider>(kFlameRadius, kFlameLength + 1, kVolumeCenter, Axis::Z).isTrigger = true;
}

// The particles follow the nozzle and form a steady flame, while the trail stays behind in the
// world and shows the path.
void AddExhaust(Object& nozzle) {
  nozzle.Add<ParticleSystem>(ParticleSettings{.loop = true,
                                              .emissionRate = 60,
                                              .direction = -kForward,
                                              .coneAngle = 6,
                                              .followsObject = true,
                                              .lifetime = {0.16f, 0.24f},
                                              .startSpeed = {7, 9},
                                              .spin = 200,
                                              .mesh = effects::FlameMesh(),
                                              .size = {0.45f, 0.6f},
                                              .color = kWhite,
                                              .otherColor = palette::kCyan,
                                              .endColor = palette::kCrystalBlue,
                                              .sizeOverLife = effects::Fade()});
  auto& streak = nozzle.Add<TrailRenderer>();
  streak.time = 0.5f;
  streak.width = 0.5f;
  streak.color = palette::kCyan.WithAlpha(0.7f);
}

void BuildSpeedEffect(Object& object) {
  // The first child's sound is played when the boost ends.
  Object& boosters = object.AddChild("Boosters", {0, 0.15f, -0.2f});
  // Made on call, so it is silent when the boost begins. Any new child must be added after the
  // boosters, or they would no longer be the first.
  PlaySound::OnCall(boosters, sounds::SpeedDown());
  boosters.Add<MeshRenderer>(models::Boosters());
  // The side flips only x, which mirrors the one nozzle position to the left and the right.
  for (const float side : {-1, 1})
    AddExhaust(boosters.AddChild("Nozzle", models::kBoosterNozzle * Vec3(side, 1, 1)));
  object.Add<PlaySound>(sounds::SpeedUp());
  // Unlike the two weapons, the boost shakes the camera as soon as it appears.
  AddShake(object, 0.15f).isShakeAwake = true;
}

}  // namespace

// "Bullet" is the whole gun. What it fires is not registered here, but is handed to the gun as a
// name with its build function.
void RegisterCarriedWeapons() {
  Assets::RegisterTemplate("Bullet", BuildGun);
  Assets::RegisterTemplate("Flamethrower", BuildFlamethrower);
  Assets::RegisterTemplate("SpeedEffect", BuildSpeedEffect);
}

}  // namespace velmarin
