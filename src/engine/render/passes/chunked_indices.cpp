/*
 * Files each triangle under the ground square that holds its middle, then gives every square that
 * has triangles a bounding ball for Select to test.
 */
#include "engine/render/passes/chunked_indices.h"

#include <algorithm>
#include <map>
#include <utility>

namespace velmarin {

ChunkedIndices::ChunkedIndices(std::span<const Vec3> positions, std::span<const std::uint32_t> indices,
                               float chunkWidth) {
  std::map<std::pair<int, int>, Chunk> grid;
  for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
    const auto corners = indices.subspan(first, 3);
    const Vec3 middle = (positions[corners[0]] + positions[corners[1]] + positions[corners[2]]) / 3.0f;
    // Rounds down, not toward zero, so that -0.5 falls in square -1 and not in 0.
    const Vec2Int square(glm::floor(GroundPoint(middle) / chunkWidth));
    std::vector<std::uint32_t>& held = grid[{square.y, square.x}].indices;
    held.insert(held.end(), corners.begin(), corners.end());
  }

  for (auto& [square, chunk] : grid) {
    // Measured from the corners, not the square, as triangles may reach over its border.
    Bounds bounds{positions[chunk.indices[0]], positions[chunk.indices[0]]};
    for (const std::uint32_t index : chunk.indices) {
      bounds = {glm::min(bounds.min, positions[index]), glm::max(bounds.max, positions[index])};
    }
    chunk.center = bounds.Center();
    chunk.radius = Length(bounds.Size()) / 2;
    chunks_.push_back(std::move(chunk));
  }
}

}  // namespace velmarin
