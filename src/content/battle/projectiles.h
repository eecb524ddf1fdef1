// What soldiers and cannons shoot, and the bursts that bombs end in.
#pragma once

#include "actors/fighters/arrow.h"

namespace velmarin {

namespace projectiles {

// Template keys.
inline constexpr auto kArrow = "Projectiles/Arrow";
inline constexpr auto kHandBomb = "Projectiles/HandBomb";
inline constexpr auto kHandBombBurst = "Projectiles/HandBombBurst";
inline constexpr auto kCannonBall = "Projectiles/CannonBall";
inline constexpr auto kCannonBallBurst = "Projectiles/CannonBallBurst";

// Settings for projectiles that are stopped by the land, by walls and by whatever is on `victims`.
ArrowSO ArrowsAgainst(Layer victims);
ArrowSO BombsAgainst(Layer victims);

}  // namespace projectiles

void RegisterProjectiles();

}  // namespace velmarin
