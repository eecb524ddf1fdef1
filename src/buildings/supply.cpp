/*
 * Turns the first hit into a one-second shrink, after which the crate is handed to the controller
 * for release.
 */
#include "buildings/supply.h"

#include <utility>

#include "control/game_control.h"
#include "core/play_sound.h"
#include "engine/physics/collider.h"
#include "engine/time/tween.h"

namespace velmarin {

std::string Supply::KeyOf(SupplyType type) { return std::string("Supply_").append(NameOf(type)); }

void Supply::OnHit() {
  constexpr float kShrinkSeconds = 1;
  // Later hits end here, so the sound and the shrinking start once.
  if (std::exchange(isHit_, true)) return;
  object.Require<Collider>().SetEnabled(false);
  if (auto* sound = object.Get<PlaySound>()) sound->Play(object.Position());
  Tween::Scale(object, kZero, kShrinkSeconds).With(Ease::InBack).OnComplete([this] { Release(); });
}

void Supply::Release() { Game().ReleaseSupply(object, true); }

}  // namespace velmarin
