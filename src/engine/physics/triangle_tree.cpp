/*
 * Searches a mesh's triangles through a Bullet tree that reads the mesh's own arrays. Of finds or
 * builds the one tree that all callers with the same mesh share, and Cross sends a segment through
 * it and returns what the callback recorded last.
 */
#include "engine/physics/triangle_tree.h"

#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet_math.h"

namespace velmarin {
namespace {

// The mesh is held weakly, so an entry here does not keep it alive.
struct SharedTree {
  std::weak_ptr<const void> mesh;
  std::shared_ptr<TriangleTree> tree;
};

// Needs at least one vertex. Indices left over after the last full three are ignored: 7 indices
// make 2 triangles.
btTriangleIndexVertexArray& Describe(const MeshData& data, btTriangleIndexVertexArray& triangles) {
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(data.indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data.indices.data());
  part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
  part.m_numVertices = static_cast<int>(data.vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(&data.vertices.front().position);
  part.m_vertexStride = sizeof(Vertex);
  triangles.addIndexedMesh(part);
  return triangles;
}

struct NearestFront final : btTriangleRaycastCallback {
  NearestFront(Vec3 from, Vec3 to)
      : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}

  // The returned fraction becomes Bullet's new limit, so a later triangle is reported only if it
  // is nearer. The last report is therefore the nearest hit.
  btScalar reportHit(const btVector3& normal, btScalar fraction, int /*part*/, int /*triangle*/) override {
    crossing = Crossing{fraction, FromBullet(normal)};
    return fraction;
  }

  std::optional<Crossing> crossing;
};

}  // namespace

std::shared_ptr<TriangleTree> TriangleTree::Of(const Mesh& mesh) {
  if (!mesh || mesh->indices.size() < 3) return nullptr;
  static std::vector<SharedTree> shared;
  // Clears out dead entries first, so their trees are freed on the next call after the mesh is
  // gone.
  std::erase_if(shared, [](const SharedTree& entry) { return entry.mesh.expired(); });
  for (const SharedTree& entry : shared) {
    if (entry.mesh.lock().get() == mesh.Key()) return entry.tree;
  }
  return shared.emplace_back(SharedTree{mesh.Watch(), std::make_shared<TriangleTree>(*mesh)}).tree;
}

// Describe must fill `triangles_` before the tree is built from it, so `triangles_` has to stay
// declared ahead of `shape_`.
TriangleTree::TriangleTree(const MeshData& data)
    : shape_(&Describe(data, triangles_), /*useQuantizedAabbCompression=*/true) {}

std::optional<Crossing> TriangleTree::Cross(Vec3 from, Vec3 to) {
  NearestFront nearest(from, to);
  shape_.performRaycast(&nearest, nearest.m_from, nearest.m_to);
  return nearest.crossing;
}

}  // namespace velmarin
