/*
 * Starts the find's animation on the first touch and pays out only in ShowEnd, when that animation
 * is over.
 */
#include "world/nature/sea_item.h"

#include <utility>

#include "control/game_control.h"
#include "core/play_sound.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/particle_system.h"

namespace velmarin {

void SeaItem::OnStart() {
  rainbow_ = Assets::Spawn("Rainbow", Game().islandRoot, object.Position(), object.Rotation());
}

void SeaItem::OnHit() {
  // Further touches must not restart the animation, which would put off the payout.
  if (std::exchange(isShow_, true)) return;
  object.GetInChildren<Animator>()->Play("Show");
  showSound->Play(object.Position());
  SetEffect();
  if (!rainbow_) return;
  for (ParticleSystem* particles : rainbow_->GetAllInChildren<ParticleSystem>()) particles->Stop();
}

void SeaItem::ShowEnd() {
  hideSound->Play(object.Position());
  Give(isShowTreasurePanel);
  Release();
}

void SeaItem::OnDestroy() {
  NatureItem::OnDestroy();
  // The rainbow was spawned under the island's root, so it does not go with this object.
  if (rainbow_) rainbow_->Destroy();
}

}  // namespace velmarin
