// How a mesh is drawn, beyond the colours of its vertices.
#pragma once

#include "engine/math/color.h"

namespace velmarin {

enum class Blend { Opaque, Transparent, Additive };

// A plain value. Copies of one mesh are drawn together however their materials differ, except that opaque and
// blended ones are drawn apart.
struct Material {
  // Multiplies every colour. Its alpha counts only when blending.
  Color tint = kWhite;
  // Multiplies the colour of the vertices that are marked as `team`.
  Color teamColor = kWhite;
  Blend blend = Blend::Opaque;
  // Shows the colours as they are, whatever the light.
  bool unlit = false;
  // Blended meshes never do.
  bool castsShadow = true;
  // Scales how far the wind moves the vertices that are marked to sway.
  float sway = 1;
  // Lets what is KeptInSight show through. Only for opaque meshes.
  bool givesWay = false;

  bool operator==(const Material&) const = default;
};

}  // namespace velmarin
