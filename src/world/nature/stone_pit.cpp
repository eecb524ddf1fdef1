#include "world/nature/stone_pit.h"

#include "control/game_control.h"
#include "engine/render/particle_system.h"

namespace velmarin {
namespace {

// A floating icon starts well above the point that it is given.
constexpr float kIconDrop = 3;

}  // namespace

void StonePit::OnHit() {
  if (++hitCount % kHitsPerStone != 0) return;
  Game().Gather({ResourcesType::Stone, 1}, object.Position() + kDown * kIconDrop);
  if (effect) effect->Play();
}

}  // namespace velmarin
