/*
 * Builds white primitives and hexagons as shared meshes. A primitive is looked up by its enum
 * number in a table that gives its name, path and build function, and the mesh is kept in a slot,
 * either the caller's or one in a static array. Hexagons are built from two rings of corners that
 * run in opposite directions, and the index code relies on that order.
 */
#include "world/grid/procedural_mesh.h"

#include <array>

#include "engine/base/log.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::Tessaloom {
inline namespace Procedural {
namespace {

constexpr std::uint32_t kCorners = 6;
constexpr std::uint32_t kFaceVertices = kCorners + 1;
constexpr int kRoundSides = 24;

struct Primitive {
  std::string_view kind;
  std::string_view path;
  void (*build)(MeshBuilder&);
};

void BuildCapsule(MeshBuilder& m) {
  m.Cylinder(0.5f, 1, kWhite, kRoundSides).Centered();
  // The turn comes after the move, so the half turn carries the second dome from y 0.5 to y -0.5,
  // the other end of the cylinder.
  for (const float tilt : {0.0f, 180.0f})
    m.Dome(Vec3(0.5f), kWhite, kRoundSides).At(0, 0.5f, 0).Turn(tilt, 0, 0);
}

// Faces -z.
MeshPart Square(MeshBuilder& m) {
  return m.Face({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}, kWhite);
}

// In the order of PrimitiveType.
constexpr auto kPrimitives = std::to_array<Primitive>({
    {"Sphere", "New-Sphere.fbx", [](MeshBuilder& m) { m.Blob(0.5f, kWhite, 2); }},
    {"Capsule", "New-Capsule.fbx", BuildCapsule},
    {"Cylinder", "New-Cylinder.fbx",
     [](MeshBuilder& m) { m.Cylinder(0.5f, 2, kWhite, kRoundSides).Centered(); }},
    {"Cube", "Cube.fbx", [](MeshBuilder& m) { m.Box(kOne, kWhite).Centered(); }},
    {"Plane", "New-Plane.fbx", [](MeshBuilder& m) { Square(m).Turn(90, 0, 0).Scale(10); }},
    {"Quad", "Quad.fbx", [](MeshBuilder& m) { Square(m); }},
});

std::size_t IndexOf(PrimitiveType type) { return static_cast<std::size_t>(type); }

// Vertex 0 is the upper centre and 1 to 6 its corners; 7 is the lower centre and 8 to 13 its
// corners. At height 0 the faces coincide but wind in opposite ways, so each shows to its own
// side.
MeshData BuildHexagon(float height) {
  std::vector<Vec3> points;
  ProceduralMesh::FillHexagonVertex(points, kUp * (height / 2), 1, 1);
  ProceduralMesh::FillHexagonVertex(points, kDown * (height / 2), -1, 1);
  MeshData mesh;
  for (const Vec3& point : points) mesh.vertices.push_back({.position = point});

  // The lower face's corners run the other way; both faces end at the corner toward +z.
  const auto below = [](std::uint32_t top) {
    // Upper corner 1 lies at 60 degrees, as does lower corner 5 at -300, so this gives 7 + 5 = 12;
    // corner 6 gives 13.
    return kFaceVertices + (top == kCorners ? top : kCorners - top);
  };
  const auto before = [](std::uint32_t corner) { return corner == 1 ? kCorners : corner - 1; };
  for (const std::uint32_t centre : {0U, kFaceVertices}) {
    for (std::uint32_t corner = 1; corner <= kCorners; ++corner) {
      mesh.indices.insert(mesh.indices.end(), {centre, centre + before(corner), centre + corner});
    }
  }
  // A flat hexagon gets no sides; otherwise two triangles join each edge to the one below it.
  for (std::uint32_t corner = 1; height > 0 && corner <= kCorners; ++corner) {
    const std::uint32_t last = before(corner);
    mesh.indices.insert(mesh.indices.end(), {below(last), corner, last, below(last), below(corner), corner});
  }
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  return mesh;
}

}  // namespace

Result<Mesh> ProceduralMesh::GetBuiltinPrimitiveMesh(PrimitiveType primitiveType) {
  static std::array<Mesh, kPrimitives.size()> cache;
  // The range check comes first, since the number indexes the cache next.
  if (const auto path = GetPrimitiveMeshPath(primitiveType); !path) return path.Error();
  return GetCachedPrimitiveMesh(cache[IndexOf(primitiveType)], primitiveType);
}

Result<Mesh> ProceduralMesh::GetCachedPrimitiveMesh(Mesh& primMesh, PrimitiveType primitiveType) {
  // A filled mesh is returned whatever primitiveType says, so a slot must be kept for one type.
  if (primMesh) return primMesh;
  const auto path = GetPrimitiveMeshPath(primitiveType);
  if (!path) return path.Error();
  const Primitive& primitive = kPrimitives[IndexOf(primitiveType)];
  Log::Info("Getting the primitive mesh {}", primitive.kind);
  return primMesh = Model(*path, primitive.build);
}

Result<std::string_view> ProceduralMesh::GetPrimitiveMeshPath(PrimitiveType primitiveType) {
  // A negative value turns into a huge one when cast, so this one comparison refuses it too.
  if (IndexOf(primitiveType) >= kPrimitives.size()) return Failure{"primitiveType is out of range"};
  return kPrimitives[IndexOf(primitiveType)].path;
}

Mesh ProceduralMesh::GetHexagonPlaneMesh() {
  static const Mesh kMesh("HexagonPlane", [] { return BuildHexagon(0); });
  return kMesh;
}

Mesh ProceduralMesh::GetHexagonMesh() {
  static const Mesh kMesh("Hexagon", [] { return BuildHexagon(1); });
  return kMesh;
}

void ProceduralMesh::FillHexagonVertex(std::vector<Vec3>& vertex, Vec3 centerPosition, int trigoOrder,
                                       float halfsize) {
  const float step = 360.0f * static_cast<float>(trigoOrder) / kCorners;
  vertex.push_back(centerPosition);
  for (std::uint32_t corner = 1; corner <= kCorners; ++corner) {
    vertex.push_back(centerPosition +
                     AngleAxis(step * static_cast<float>(corner), kUp) * (kForward * halfsize));
  }
}

}  // namespace Procedural
}  // namespace velmarin::Tessaloom
