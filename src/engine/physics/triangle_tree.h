// A mesh's triangles, sorted for fast searches. Private to this folder.
#pragma once

#include <memory>
#include <optional>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/render/mesh.h"

namespace velmarin {

// Where a segment first meets a surface.
struct Crossing {
  // Of the way along the segment.
  float fraction = 0;
  Vec3 normal = kZero;
};

class TriangleTree {
 public:
  // Built once for each mesh, and kept for as long as the mesh. Null when it has no triangles.
  static std::shared_ptr<TriangleTree> Of(const Mesh& mesh);

  // It reads `data` in place, so it must not be searched once that is gone.
  explicit TriangleTree(const MeshData& data);

  btBvhTriangleMeshShape& Shape() { return shape_; }
  // Meets front faces only.
  std::optional<Crossing> Cross(Vec3 from, Vec3 to);

 private:
  btTriangleIndexVertexArray triangles_;
  btBvhTriangleMeshShape shape_;
};

}  // namespace velmarin
