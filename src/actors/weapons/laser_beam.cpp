/*
 * Casts a ray in each frame, draws the beam as far as the ray gets, and keeps the object of the
 * body it meets in hitObj. The CheckDamage routine reads hitObj on its own schedule and burns a
 * tree once per interval. Switching off ends the work of each frame and clears hitObj, which
 * leaves the routine waiting.
 */
#include "actors/weapons/laser_beam.h"

#include "control/game_control.h"
#include "core/layers.h"
#include "core/tag_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

namespace velmarin {

void LaserBeam::OnStart() {
  laser_ = object.Require<LineRenderer>();
  laser_->SetEnabled(!isOff_);
  for (ParticleSystem* effect : object.GetAllInChildren<ParticleSystem>()) effects_.emplace_back(effect);
}

void LaserBeam::OnFrame() {
  if (isOff_) return;
  const Vec3 start = object.Position();
  const LayerMask solid = LayerMask{layers::kIgnoreAll, layers::kBlockNature}.Inverted();
  const std::optional<RayHit> hit =
      Physics::Raycast(start, object.Forward(), MaxLength, solid, Triggers::Ignore);
  const Vec3 end = hit ? hit->point : start + object.Forward() * MaxLength;
  const Body* body = hit ? hit->collider->AttachedBody() : nullptr;
  hitObj = body ? &body->object : nullptr;

  laser_->points[0] = start;
  laser_->points[1] = end;
  // Tiling grows with the beam, so the texture isn't stretched: at 0.5 repeats per unit, a beam 10
  // long shows 5.
  laser_->mainTiling.x = MainTextureLength * Distance(start, end);
  laser_->noiseTiling.x = NoiseTextureLength * Distance(start, end);

  HitEffect->SetPosition(hit ? end + hit->normal * HitOffset : end).SetRotation(kNoRotation);
  for (const Ref<ParticleSystem>& effect : effects_) {
    if (hit && (effect->loop || !effect->IsPlaying())) effect->Play();
    // Without a hit, only the effects at the beam's end stop.
    if (!hit && effect->object.IsWithin(*HitEffect)) effect->Stop();
  }
}

bool LaserBeam::IsOnTree() const { return hitObj && hitObj->tag == TagManager::Tree; }

Routine LaserBeam::CheckDamage() {
  while (true) {
    co_await Until([this] { return IsOnTree(); });
    Game().DoTreeWeaponDamage(*hitObj, damage);
    // The wait holds for a new tree too, so sweeping over several doesn't burn them faster.
    co_await Seconds(interval);
  }
}

void LaserBeam::DisablePrepare() {
  isOff_ = true;
  hitObj = nullptr;
  // Looked up afresh, since laser_ is empty if the beam is switched off before OnStart.
  object.Require<LineRenderer>().SetEnabled(false);
  for (const Ref<ParticleSystem>& effect : effects_) effect->Stop();
}

}  // namespace velmarin
