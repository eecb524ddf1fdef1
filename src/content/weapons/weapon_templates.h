// What the skill button brings into the world.
#pragma once

namespace velmarin {

// The templates "Bullet", "Flamethrower" and "SpeedEffect".
void RegisterCarriedWeapons();
// The templates "Missile" and "MissileExplosion".
void RegisterAirStrike();

}  // namespace velmarin
