/*
 * Assembles a fixed turret that burns trees with a red beam. The base, the hum and the fire hang
 * on the site, while the beam hangs on a head that turns. In each frame Sweep asks the beam
 * whether it rests on a tree: if so, the head stands still, the hum is heard and the fire burns at
 * the hit point; if not, the fire stops and the head turns on.
 */
#include "content/weapons/laser_turret.h"

#include "actors/weapons/laser_beam.h"
#include "content/effects/effect_kit.h"
#include "content/effects/effects.h"
#include "content/models/space.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "core/layers.h"
#include "core/play_sound.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace velmarin {
namespace {

constexpr Color kBeamColor = palette::kCrystalRed;

// Turns the head until the beam rests on a tree, which then burns.
class Sweep final : public Component {
 public:
  Sweep(LaserBeam& beam, ParticleSystem& fire, Object& hum) : beam_(beam), fire_(fire), hum_(hum) {}

 private:
  void OnFrame() override {
    constexpr float kDegreesPerSecond = 20;
    const bool isBurning = beam_->IsOnTree();
    hum_->SetShown(isBurning);
    if (isBurning) {
      fire_->object.SetPosition(beam_->HitEffect->Position());
      fire_->Play();
    } else {
      fire_->Stop();
      // Scaled by the frame's time, so the speed does not depend on the frame rate: with no tree
      // in reach, a full circle takes 360 / 20 = 18 s.
      object.Turn(kUp * (kDegreesPerSecond * Time::Delta()));
    }
  }

  Ref<LaserBeam> beam_;
  Ref<ParticleSystem> fire_;
  Ref<Object> hum_;
};

ParticleSettings Glare(float size) {
  ParticleSettings glare = effects::Flash(size, kBeamColor, 0.2f);
  glare.loop = true;
  glare.duration = 1;
  glare.emissionRate = 14;
  glare.followsObject = true;
  return glare;
}

LaserBeam& AddBeam(Object& head) {
  Object& muzzle = head.AddChild("Beam", models::kLaserMuzzle);
  auto& line = muzzle.Add<LineRenderer>();
  line.style = LineRenderer::Style::Beam;
  line.color = kBeamColor;
  line.width = 0.7f;
  line.SetEnabled(false);
  effects::AddLayer(muzzle, "Glare", Glare(1.8f));

  auto& beam = muzzle.Add<LaserBeam>();
  beam.MaxLength = 13;
  beam.HitOffset = 0.3f;
  beam.MainTextureLength = 0.4f;
  beam.interval = 0.5f;
  beam.HitEffect = muzzle.AddChild("Hit");
  effects::AddLayer(*beam.HitEffect, "Glare", Glare(2.6f));
  effects::OnDemand(effects::Sparks(beam.HitEffect->AddChild("Sparks")));
  return beam;
}

}  // namespace

void BuildLaserTurret(Object& site) {
  site.SetLayer(layers::kOther);
  site.Add<MeshRenderer>(models::LaserTurretBase());
  site.Add<CapsuleCollider>(1.4f, 5, kUp);

  Object& hum = site.AddChild("Hum");
  // Hidden until Sweep finds a tree; showing and hiding this object is what switches the looping
  // sound.
  hum.Hide();
  auto& sound = hum.Add<PlaySound>(sounds::Laser());
  sound.isLoop = true;
  sound.spatialBlend = 1;
  sound.volumeOffset = -0.5f;

  Object& head = site.AddChild("Head", models::kLaserMount);
  head.Add<MeshRenderer>(models::LaserTurretHead());
  // The fire is a child of the site, so the head's turning does not carry it along, and it is made
  // on demand because Sweep starts and stops it.
  head.Add<Sweep>(AddBeam(head), effects::OnDemand(effects::Fire(site.AddChild("Fire").SetLocalScale(1.4f))),
                  hum);
}

}  // namespace velmarin
