/*
 * Lays out a grid of copies once at the start, with heights from Perlin noise.
 */
#include "world/nature/spike_gen.h"

namespace velmarin {

void SpikeGen::OnStart() {
  for (int row = 0; row < mapSize.y; ++row) {
    for (int column = 0; column < mapSize.x; ++column) {
      const Vec2 place = Vec2(column, row) * spikeSpacing;
      const Vec2 sample = perlinOffset + place * perlinScale;
      // Noise from 0 to 1 becomes a depth: 0.25 with a multiplier of 4 gives -3.
      const float height = (PerlinNoise(sample.x, sample.y) - 1) * perlinHeightMultiplier;
      prefab.Instantiate(object).SetLocalPosition(OnGround(place, height)).SetLocalRotation(kNoRotation);
    }
  }
}

}  // namespace velmarin
