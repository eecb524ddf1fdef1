// What a particle system emits, and how its particles move and look.
#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/layer.h"
#include "engine/time/time.h"

namespace velmarin {

// A number that is drawn anew for each particle.
struct Spread {
  constexpr Spread(float value = 0) : min(value), max(value) {}
  constexpr Spread(float min, float max) : min(min), max(max) {}

  float min;
  float max;
};

// The soft picture of a particle that has no mesh. A FlatRing lies level; the others face the camera.
enum class Billboard { Glow, Disc, Star, Ring, FlatRing };

struct ParticleSettings {
  // When. One round lasts `duration` and opens with the burst.
  bool playOnEnable = true;
  bool loop = false;
  float delay = 0;
  float duration = 1;
  int burst = 0;
  // Particles a second.
  float emissionRate = 0;
  Clock clock = Clock::Game;

  // Where, in the object's frame. Particles start within `radius` and leave within `coneAngle` degrees of
  // `direction`: 180 is every way. With `ring` they start on the rim of a circle about `direction`, and lean
  // outward by exactly that angle.
  Vec3 direction = kUp;
  float coneAngle = 180;
  float radius = 0;
  bool ring = false;
  // Whether they go on moving with the object once they are out.
  bool followsObject = false;

  // Motion.
  Spread lifetime = 1;
  Spread startSpeed = 1;
  // Units a second squared, downward.
  float gravity = 0;
  // The rate at which speed dies away, per second.
  float drag = 0;
  // Degrees a second, either way round. A particle that spins also starts at a random angle.
  Spread spin = 0;
  // How far they drift to and fro, like falling leaves.
  float flutter = 0;
  // A particle that meets a solid collider on one of these layers ends there, and is reported.
  LayerMask hitLayers;

  // Look. Size is the scale of the mesh or the width of the billboard, times the object's scale.
  Mesh mesh;
  Billboard billboard = Billboard::Glow;
  Blend blend = Blend::Opaque;
  // Billboards always are.
  bool unlit = false;
  Spread size = 1;
  // Draws a billboard out over the way that it covers in this many seconds.
  float stretch = 0;
  // Each particle starts between `color` and `otherColor`, and goes toward `endColor` as it ages.
  Color color = kWhite;
  std::optional<Color> otherColor;
  std::optional<Color> endColor;
  // Factors over its life, from 0 to 1.
  Curve sizeOverLife{{0, 1}};
  Curve alphaOverLife{{0, 1}};
};

}  // namespace velmarin
