// A figure that steps from cell to cell with the keys Z, Q, S and D, for trying out a grid.
#pragma once

#include "world/grid/grid_3d.h"

namespace velmarin {

// It stands one index above a cell of the ground. A kinematic body on its object moves with it.
class PlayerGridMovement final : public Component {
 public:
  Ref<Tessaloom::Grid3D> grid;
  Vec3Int indexGrid;
  LayerMask groundLayerMask;
  // The share of the remaining way that is still left after each frame.
  float speedMove = 0.5f;

  bool IsMoving() const { return isMoving_; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void TryStep(Vec3Int step);
  void Glide();

  bool isMoving_ = false;
};

}  // namespace velmarin
