// Plain white meshes for showing cells. Each is made once and shared.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "engine/render/mesh.h"

namespace velmarin::Tessaloom {
inline namespace Procedural {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class ProceduralMesh {
 public:
  // Centred on the origin. A value that is no member of PrimitiveType is refused.
  static Result<Mesh> GetBuiltinPrimitiveMesh(PrimitiveType primitiveType);
  // Fills `primMesh` if it is still empty.
  static Result<Mesh> GetCachedPrimitiveMesh(Mesh& primMesh, PrimitiveType primitiveType);
  // The name that the primitive's mesh goes by.
  static Result<std::string_view> GetPrimitiveMeshPath(PrimitiveType primitiveType);

  // With corners at radius 1, one of them toward +z: flat and seen from both sides, or a prism of height 1.
  static Mesh GetHexagonPlaneMesh();
  static Mesh GetHexagonMesh();
  // Appends the centre and six corners: clockwise from above for a `trigoOrder` of 1, the other way for -1.
  static void FillHexagonVertex(std::vector<Vec3>& vertex, Vec3 centerPosition, int trigoOrder,
                                float halfsize);
};

}  // namespace Procedural
}  // namespace velmarin::Tessaloom
