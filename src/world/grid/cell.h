// One tile of a Grid3D. It leaves the grid's table when it is hidden.
#pragma once

#include <cstddef>
#include <functional>

#include "world/grid/grid_3d.h"

namespace velmarin::Tessaloom {
inline namespace Core {

class Cell : public Component {
 public:
  explicit Cell(Vec3Int gridIndex = {}) : gridIndex_(gridIndex) {}

  // Both place and scale it, at height 0 whatever its index, and give it a collider if it has none.
  void Initialize(Vec3Int gridIndex, Grid3D& parent);
  // This also gives it the grid's default rotation.
  void ResetTransform();

  Vec3Int GetIndex() const { return gridIndex_; }
  // Until it is initialised, the grid on its parent object, if there is one.
  Grid3D* GetGridParent();

  bool operator==(const Cell& other) const { return gridIndex_ == other.gridIndex_; }

 private:
  void OnDisable() override;
  void Place(Grid3D& grid, float scalePerSize);

  Vec3Int gridIndex_;
  Ref<Grid3D> parent_;
};

}  // namespace Core
}  // namespace velmarin::Tessaloom

template <>
struct std::hash<velmarin::Tessaloom::Cell> {
  std::size_t operator()(const velmarin::Tessaloom::Cell& cell) const {
    constexpr std::size_t kPrime = 1021;
    const velmarin::Vec3Int index = cell.GetIndex();
    return (index.x * kPrime + index.y) * kPrime + index.z;
  }
};
