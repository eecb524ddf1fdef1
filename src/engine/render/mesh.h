// Triangles with a colour at each corner.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/lazy.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace velmarin {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Color color;
  // 0 for a surface that only the light shows, up to 1 for one that shines by itself.
  float glow = 0;
  // 1 where the colour is multiplied by the material's team colour.
  float team = 0;
  // How far the wind moves the vertex: 0 not at all, 1 like the top of a tree.
  float sway = 0;
};

// The front of a triangle (a, b, c) is the side that Cross(b - a, c - a) points to: clockwise, seen from
// there.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Bounds bounds;

  void RecalculateBounds();
  // Each vertex takes the mean normal of the triangles that share it.
  void RecalculateNormals();
};

using Mesh = Lazy<MeshData>;

}  // namespace velmarin
