#include "content/colliding_layers.h"

#include "core/layers.h"
#include "engine/physics/physics.h"

namespace velmarin {

void RegisterCollidingLayers() {
  // The robot steps over falling trunks and nuts instead of ploughing them along.
  Physics::SetCollidingLayers(layers::kPlayer, LayerMask{layers::kItem}.Inverted());
  // Things sink to the sea bed. The zone below that, which catches the robot, is on this layer too.
  Physics::SetCollidingLayers(layers::kWater, {layers::kPlayer});
  Physics::SetCollidingLayers(layers::kBlockNature, {});
  Physics::SetCollidingLayers(layers::kIgnoreAll, {});
}

}  // namespace velmarin
