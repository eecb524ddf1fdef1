/*
 * Gives the ready-made effects their asset keys, and offers the switch that turns an effect from
 * playing when shown to waiting for Play.
 */
#include "content/effects/effects.h"

#include "engine/assets/assets.h"

namespace velmarin {

// Reaches only the systems that exist at the time of the call, so add all layers first. A layer
// added later would still play when shown.
ParticleSystem& effects::OnDemand(ParticleSystem& effect) {
  for (ParticleSystem* system : effect.object.GetAllInChildren<ParticleSystem>())
    system->playOnEnable = false;
  // The flag governs later showings; this ends what may already be running.
  effect.Stop();
  return effect;
}

// Leaves, Chips and Glitter need more than an object, so they have no key here and are called
// directly.
void RegisterEffects() {
  Assets::RegisterTemplate("LeafEffect", effects::GreenLeaves);
  Assets::RegisterTemplate("PinkLeafEffect", effects::PinkLeaves);
  Assets::RegisterTemplate("CoconutLeafEffect", effects::CoconutLeaves);
  Assets::RegisterTemplate("PlayerLevelUpEffect", effects::PlayerLevelUp);
  Assets::RegisterTemplate("BuildingLevelUpEffect", effects::BuildingLevelUp);
  Assets::RegisterTemplate("Effects/DustPuff", effects::DustPuff);
  Assets::RegisterTemplate("Effects/Sparks", effects::Sparks);
  Assets::RegisterTemplate("Effects/MuzzleFlash", effects::MuzzleFlash);
  Assets::RegisterTemplate("Effects/Explosion", effects::Explosion);
  Assets::RegisterTemplate("Effects/Splash", effects::Splash);
  Assets::RegisterTemplate("Effects/Smoke", effects::Smoke);
  Assets::RegisterTemplate("Effects/Fire", effects::Fire);
  Assets::RegisterTemplate("Effects/HealSparkle", effects::HealSparkle);
  Assets::RegisterTemplate("Effects/FlameJet", effects::FlameJet);
}

}  // namespace velmarin
