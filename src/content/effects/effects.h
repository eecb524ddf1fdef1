// The effects that many things share. Each builds itself into an object, as a template does:
//
//   robot.damageSmoke = effects::Smoke(object.AddChild("Smoke", kUp));
//
// What comes back is the system on the object itself, whose Play and Stop reach all of the effect. An effect
// plays whenever it is shown, unless it is passed through OnDemand. Scale the object to scale the effect.
#pragma once

#include "engine/render/particle_system.h"

namespace velmarin::effects {

// Bursts.
// For the crown of a tree.
ParticleSystem& Leaves(Object& object, Color color, Color otherColor);
// Splinters of wood, stone or whatever has this colour.
ParticleSystem& Chips(Object& object, Color color);
ParticleSystem& DustPuff(Object& object);
ParticleSystem& Sparks(Object& object);
// Along the object's forward axis.
ParticleSystem& MuzzleFlash(Object& object);
// About 3 units in radius.
ParticleSystem& Explosion(Object& object);
ParticleSystem& Splash(Object& object);
// These two run in real time, so they play under a pause.
ParticleSystem& PlayerLevelUp(Object& object);
ParticleSystem& BuildingLevelUp(Object& object);

// Effects that go on until they are stopped.
ParticleSystem& Smoke(Object& object);
ParticleSystem& Fire(Object& object);
ParticleSystem& HealSparkle(Object& object);
// A few twinkles about something of this radius that is worth picking up.
ParticleSystem& Glitter(Object& object, float radius);
// About 8 units along the object's forward axis.
ParticleSystem& FlameJet(Object& object);

// Makes an effect wait for Play.
ParticleSystem& OnDemand(ParticleSystem& effect);

// The builders of "LeafEffect", "PinkLeafEffect" and "CoconutLeafEffect".
ParticleSystem& GreenLeaves(Object& object);
ParticleSystem& PinkLeaves(Object& object);
ParticleSystem& CoconutLeaves(Object& object);

}  // namespace velmarin::effects

namespace velmarin {

// Those three, "PlayerLevelUpEffect" and "BuildingLevelUpEffect", and the others as "Effects/<name>".
void RegisterEffects();

}  // namespace velmarin
