/*
 * Spawns an effect under the island pool's root and has it destroyed `seconds` after it arrives,
 * not after the call.
 */
#include "world/effects.h"

#include "control/game_control.h"
#include "engine/assets/assets.h"

namespace velmarin {

void ShowPassingEffect(const std::string& key, Vec3 position, float seconds) {
  if (key.empty()) return;
  Assets::SpawnAsync(key, *Game().islandObjectPoolRoot, position,
                     [seconds](Object& effect) { effect.DestroyAfter(seconds); });
}

}  // namespace velmarin
