/*
 * Derives a mesh's bounds and normals from its vertex positions, so both calls belong after the
 * last change to them.
 */
#include "engine/render/mesh.h"

namespace velmarin {

void MeshData::RecalculateBounds() {
  bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
}

void MeshData::RecalculateNormals() {
  for (Vertex& vertex : vertices) vertex.normal = kZero;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex& a = vertices[indices[i]];
    Vertex& b = vertices[indices[i + 1]];
    Vertex& c = vertices[indices[i + 2]];
    // With edges of length one, a triangle counts by the sine of its angle at `a`, not by its
    // area.
    const Vec3 normal = Cross(Normalize(b.position - a.position), Normalize(c.position - a.position));
    for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  for (Vertex& vertex : vertices) vertex.normal = Normalize(vertex.normal);
}

}  // namespace velmarin
