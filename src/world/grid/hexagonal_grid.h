// Layers of hexagons in axial coordinates: six neighbours around each cell, one above and one below.
#pragma once

#include "engine/assets/template.h"
#include "world/grid/grid_3d.h"

namespace velmarin::Tessaloom {
inline namespace HexagonalImplementation {

class HexagonalGrid final : public Grid3D {
 public:
  // For the tool that fills a map with sea.
  Template waterPrefab;
  int maxDistance = 10;
  bool hasInit = false;

  void Initialize() override;
  TypeGrid3D GetTypeGrid() const override { return TypeGrid3D::Hexagonal; }

  // The grid lays no sea itself: the world map fills its own when it is built.
  void SetWater() {}
  // Destroys every child.
  void Clear();
};

}  // namespace HexagonalImplementation
}  // namespace velmarin::Tessaloom
