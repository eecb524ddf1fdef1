// The shapes and curves that effects are made of.
#pragma once

#include "engine/render/particle_system.h"

namespace velmarin::effects {

// White, to be tinted, and about 1 unit across.
Mesh PuffMesh();
Mesh FlameMesh();
Mesh LeafMesh();
Mesh ChipMesh();

// Over a particle's life.
inline Curve Swell() { return {{0, 0.35f}, {0.25f, 1}, {0.6f, 0.8f}, {1, 0}}; }
inline Curve Dwindle() { return {{0, 1}, {0.65f, 0.9f}, {1, 0}}; }
inline Curve Expand() { return {{0, 0.1f}, {0.3f, 0.7f}, {1, 1}}; }
inline Curve Fade() { return {{0, 1}, {1, 0}}; }

// One more system in an effect.
void AddLayer(Object& effect, const char* name, ParticleSettings settings, Vec3 position = kZero);

// A moment's light, and a ring that runs out over the ground.
ParticleSettings Flash(float size, Color color, float seconds);
ParticleSettings GroundRing(float size, Color color, float seconds);

}  // namespace velmarin::effects
