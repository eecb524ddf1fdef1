/*
 * Puts random picks from `islands` at random ground points within `radius`, each turned by 0 to
 * 359 whole degrees, and makes them children of the chunk.
 */
#include "world/chunks/world_chunk.h"

#include "engine/math/random.h"

namespace velmarin {

void WorldChunk::SpawnIslands() {
  if (islands.empty()) return;
  for (int left = Random().Range(minMaxIslands.x, minMaxIslands.y); left > 0; --left) {
    const Vec3 position = object.Position() + OnGround(Random().InsideUnitCircle() * radius);
    Object& island = Random().Pick(islands).Instantiate(object, position);
    island.SetRotation(Euler(0, static_cast<float>(Random().Range(0, 360)), 0));
  }
}

}  // namespace velmarin
