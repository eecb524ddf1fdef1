// The missile, the marker that it falls on, and its explosion.
#include "actors/weapons/missile.h"
#include "content/effects/effect_kit.h"
#include "content/effects/effects.h"
#include "content/models/weapons.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "content/weapons/weapon_templates.h"
#include "control/game_control.h"
#include "core/layers.h"
#include "core/play_sound.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "world/cameras/camera_impulse_shake.h"

namespace velmarin {
namespace {

// The whistle is timed to end as the missile lands.
constexpr float kSecondsToWhistle = 1.4f;

// It shows how far the blast will reach, and beats faster as the missile comes.
Object& AddMarker(Object& missile, float radius) {
  // One graph serves all missiles. It is static, so it is built at the first marker and must not
  // depend on the radius of any one missile.
  static const AnimationGraph aiming([](AnimationGraph& states) {
    states.Add("Open", 0.3f).Scale("Ring", {{0, Vec3(0.1f)}, {1, kOne, Ease::OutBack}}).Then("Aim");
    // Open takes 0.3 s and this state 1.4 - 0.3 = 1.1 s, so "Whistle" is raised 1.4 s after the
    // start. If the opening is made longer, the 0.3 here must change with it.
    states.Add("Aim", kSecondsToWhistle - 0.3f)
        .Turn("Ring", {{0, kZero}, {1, kUp * 90.0f}})
        .Raise(1, "Whistle")
        .Then("Alarm");
    states.Add("Alarm", 0.22f).Scale("Ring", {{0, kOne}, {0.5f, Vec3(0.94f)}, {1, kOne}}).Loop();
  });
  Object& marker = missile.AddChild("Marker");
  marker.Hide();
  // The radius stretches the ring and the disc sideways only; the height stays at 1, so the marker
  // remains flat.
  Object& ring = marker.AddChild("Ring").SetLocalScale({radius, 1, radius});
  ring.Add<MeshRenderer>(models::TargetRing(),
                         Material{.tint = palette::kRed, .unlit = true, .castsShadow = false});
  ring.Add<MeshRenderer>(
      models::TargetDisc(),
      Material{.tint = palette::kRed.WithAlpha(0.22f), .blend = Blend::Transparent, .unlit = true});
  marker.Add<PlaySound>(sounds::Appear());
  // The whistle is a second sound on the marker, made on call, so it waits for the event while the
  // first one announces the marker.
  marker.Add<Animator>(aiming).On("Whistle",
                                  [&marker, &whistle = PlaySound::OnCall(marker, sounds::MissileFall())] {
                                    whistle.Play(marker.Position());
                                  });
  return marker;
}

void BuildMissile(Object& object) {
  Object& model = object.AddChild("Model");
  model.Add<MeshRenderer>(models::FallingMissile());
  // The tail sits one missile length above the model's origin, so flame and smoke stream out
  // behind the falling nose.
  Object& tail = model.AddChild("Tail", kUp * models::kMissileLength);
  effects::Fire(tail.AddChild("Flame").SetLocalScale(1.5f));
  auto& smoke = tail.Add<TrailRenderer>();
  smoke.width = 1.1f;
  smoke.color = palette::kLamp;

  auto& missile = object.Add<Missile>();
  // The two masks share no layer: what is listed for the hit is not listed for damage, and the
  // other way round.
  missile.hitLayer = {layers::kDefault, layers::kRobotGround, layers::kWater};
  missile.damageLayer = {layers::kItem, layers::kHuman, layers::kOther};
  // The component has to be added before this, since its radius sizes the marker.
  missile.worldUi = AddMarker(object, missile.radius);
  missile.onExplode.Listen([] { Game().ShakeCamera(); });
}

void BuildMissileExplosion(Object& object) {
  effects::Explosion(object.AddChild("Fireball").SetLocalScale(2));
  ParticleSettings scorch = effects::GroundRing(3.2f, palette::kInk.WithAlpha(0.45f), 4.5f);
  scorch.mesh = models::TargetDisc();
  scorch.unlit = true;
  // The scorch spreads from 0.3 to full size in the first 4% of its life and then keeps that size.
  scorch.sizeOverLife = {{0, 0.3f}, {0.04f, 1}};
  // Lifted a little, so that it does not flicker against the ground it lies on.
  effects::AddLayer(object, "Scorch", scorch, kUp * 0.06f);
  object.Add<PlaySound>(sounds::Explosion(), 0.08f);
  // The ground goes on trembling after the first jolt.
  auto& rumble = object.Add<CameraImpulseShake>();
  rumble.strength = 0.35f;
  rumble.duration = 0.8f;
  rumble.frequency = 9;
}

}  // namespace

void RegisterAirStrike() {
  Assets::RegisterTemplate("Missile", BuildMissile);
  Assets::RegisterTemplate("MissileExplosion", BuildMissileExplosion);
}

}  // namespace velmarin
