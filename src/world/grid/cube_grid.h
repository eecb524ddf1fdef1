// A lattice of cubes: six neighbours across the faces, or fourteen with diagonals.
#pragma once

#include "world/grid/grid_3d.h"

namespace velmarin::Tessaloom {
inline namespace CubeImplementation {

enum class CubeConnexity { Cube = 0, CubeWithDiag = 1 };

class CubeGrid final : public Grid3D {
 public:
  explicit CubeGrid(CubeConnexity connexity = CubeConnexity::Cube) : connexity_(connexity) {}

  void Initialize() override;
  TypeGrid3D GetTypeGrid() const override { return TypeGrid3D::Cube; }

 private:
  CubeConnexity connexity_;
};

}  // namespace CubeImplementation
}  // namespace velmarin::Tessaloom
