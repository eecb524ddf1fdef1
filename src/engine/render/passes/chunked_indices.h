// The triangles of a wide mesh, such as an island, sorted by where they lie, so that one draw call can take
// just the parts that matter.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace velmarin {

class ChunkedIndices {
 public:
  // Chunks are squares of the ground plane.
  ChunkedIndices(std::span<const Vec3> positions, std::span<const std::uint32_t> indices, float chunkWidth);

  // The indices of the chunks that `isWanted(center, radius)` accepts, good until the next call.
  template <class Test>
  std::span<const std::uint32_t> Select(Test isWanted) {
    selected_.clear();
    for (const Chunk& chunk : chunks_) {
      if (!isWanted(chunk.center, chunk.radius)) continue;
      selected_.insert(selected_.end(), chunk.indices.begin(), chunk.indices.end());
    }
    return selected_;
  }

 private:
  struct Chunk {
    Vec3 center;
    float radius = 0;
    std::vector<std::uint32_t> indices;
  };

  std::vector<Chunk> chunks_;
  std::vector<std::uint32_t> selected_;
};

}  // namespace velmarin
