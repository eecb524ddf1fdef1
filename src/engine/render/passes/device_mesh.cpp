/*
 * Turns meshes into the vertex layout of the shaders and draws them in instanced calls.
 * CornerSharing builds a PackedMesh with few vertices, Append bakes a placed copy into another
 * PackedMesh on the CPU, and DeviceMesh uploads the result. The attribute numbers and offsets used
 * here must agree with kShaderInputs and with the field order of Vertex and MeshInstance.
 */
#include "engine/render/passes/device_mesh.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <unordered_map>

#include "engine/render/gl/draw.h"

namespace velmarin {
namespace {

// Treats 0xFF as one and rounds to the nearest: 0xFF leaves the other factor as it is, and 128
// times 128 gives 64.
gl::Bytes Multiplied(gl::Bytes a, gl::Bytes b) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<std::uint8_t>((a[i] * b[i] + 0x7F) / 0xFF);
  return a;
}

// A corner as the shaders read it, with or without the normal of its face.
struct CornerKey {
  std::array<float, 10> values{};

  CornerKey(const PackedMesh::Vertex& vertex, bool withNormal)
      : values{vertex.position.x,
               vertex.position.y,
               vertex.position.z,
               std::bit_cast<float>(vertex.color),
               vertex.glow,
               vertex.team,
               vertex.sway,
               withNormal ? vertex.normal.x : 0,
               withNormal ? vertex.normal.y : 0,
               withNormal ? vertex.normal.z : 0} {}

  // Compares bits, as a packed colour read as a float can be NaN, which never equals itself;
  // opaque white is one such. CornerHash reads the same bits, so equal keys hash alike.
  bool operator==(const CornerKey& other) const {
    return std::memcmp(values.data(), other.values.data(), sizeof(values)) == 0;
  }
};

struct CornerHash {
  std::size_t operator()(const CornerKey& key) const {
    std::size_t hash = 0;
    for (const float value : key.values) hash = hash * 31 + std::bit_cast<std::uint32_t>(value);
    return hash;
  }
};

// Shares the corners of neighbouring triangles. Each triangle still ends on a corner of its own face's
// normal, which the shaders take for the whole face.
class CornerSharing {
 public:
  explicit CornerSharing(PackedMesh& mesh) : mesh_(mesh) {}

  void Add(std::array<PackedMesh::Vertex, 3> corners) {
    // Faceted meshes have their face's normal at every corner; smooth ones are faceted here too.
    const Vec3 normal = corners[0].normal == corners[1].normal && corners[1].normal == corners[2].normal
                            ? corners[2].normal
                            : Normalize(corners[0].normal + corners[1].normal + corners[2].normal);
    // Every corner takes the face's normal, so that whichever vertex is added here can later end
    // another triangle of the same normal.
    for (PackedMesh::Vertex& corner : corners) corner.normal = normal;
    // Of the three turns of the triangle, which keep its winding, the one that adds the fewest vertices.
    int best = 0;
    int fewest = 4;
    for (int turn = 0; turn < 3; ++turn) {
      // Take triangle 0 1 2 and then 0 2 3, folded to another normal but alike in colour and
      // marks. Ending on 3 adds one vertex; ending on 0 or 2 adds two, as 3 is new and the ending
      // corner needs the new normal as well. So the turn that ends on 3 wins.
      int added = faced_.contains({corners[(turn + 2) % 3], true}) ? 0 : 1;
      for (int i = 0; i < 2; ++i) added += any_.contains({corners[(turn + i) % 3], false}) ? 0 : 1;
      if (added < fewest) {
        best = turn;
        fewest = added;
      }
    }
    for (int i = 0; i < 2; ++i) mesh_.indices.push_back(IndexOf(corners[(best + i) % 3], any_, false));
    mesh_.indices.push_back(IndexOf(corners[(best + 2) % 3], faced_, true));
  }

 private:
  using Map = std::unordered_map<CornerKey, std::uint32_t, CornerHash>;

  std::uint32_t IndexOf(const PackedMesh::Vertex& corner, Map& map, bool withNormal) {
    if (const auto found = map.find({corner, withNormal}); found != map.end()) return found->second;
    const auto index = static_cast<std::uint32_t>(mesh_.vertices.size());
    mesh_.vertices.push_back(corner);
    // A new vertex can serve in both roles, so it goes into both maps. Where any_ already has such
    // a corner, the earlier index stays.
    faced_.try_emplace({corner, true}, index);
    any_.try_emplace({corner, false}, index);
    return index;
  }

  PackedMesh& mesh_;
  Map faced_;
  Map any_;
};

}  // namespace

PackedMesh::PackedMesh(const MeshData& mesh) {
  const auto pack = [&](std::uint32_t index) {
    // Qualified, since a plain Vertex in here means PackedMesh::Vertex.
    const velmarin::Vertex& vertex = mesh.vertices[index];
    return Vertex{vertex.position, vertex.normal, gl::ToBytes(vertex.color),
                  vertex.glow,     vertex.team,   vertex.sway};
  };
  CornerSharing sharing(*this);
  for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    sharing.Add({pack(mesh.indices[first]), pack(mesh.indices[first + 1]), pack(mesh.indices[first + 2])});
  }
}

// `mesh` must not be this same object, as its lists are read while these grow.
void PackedMesh::Append(const PackedMesh& mesh, const MeshInstance& instance) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const std::uint32_t index : mesh.indices) indices.push_back(first + index);

  const auto& rows = instance.rows;
  // The constructor of glm::mat3 takes columns, so the rows are passed as such and then
  // transposed.
  const glm::mat3 turn = glm::transpose(glm::mat3(Vec3(rows[0]), Vec3(rows[1]), Vec3(rows[2])));
  // Cross products of the columns keep normals square to their faces under uneven scale. With x
  // doubled, normal (1, 1, 0) becomes (1, 2, 0), still square to the edge (1, -1, 0), which is now
  // (2, -1, 0). Lengths are not kept.
  const glm::mat3 turnNormal(glm::cross(turn[1], turn[2]), glm::cross(turn[2], turn[0]),
                             glm::cross(turn[0], turn[1]));
  const Vec3 offset(rows[0].w, rows[1].w, rows[2].w);
  const gl::Bytes teamTint = Multiplied(instance.tint, instance.teamColor);
  for (const Vertex& vertex : mesh.vertices) {
    // The team mark becomes 0 because the team colour is already baked in; it would be applied
    // again on drawing otherwise.
    vertices.push_back({turn * vertex.position + offset, turnNormal * vertex.normal,
                        Multiplied(vertex.color, vertex.team > 0 ? teamTint : instance.tint), vertex.glow, 0,
                        vertex.sway * instance.sway});
  }
}

void PackedMesh::Clear() {
  vertices.clear();
  indices.clear();
}

void DeviceMesh::Upload(const PackedMesh& mesh, GLenum usage) {
  using Packed = PackedMesh::Vertex;
  indexCount_ = static_cast<int>(mesh.indices.size());
  if (indexCount_ == 0) return;
  // OpenGL keeps the index buffer binding in the vertex array, so this one has to be bound first.
  layout_.Bind();
  indices_.Upload(mesh.indices, usage);
  vertices_.Upload(mesh.vertices, usage);
  gl::Attribute(0, 3, GL_FLOAT, sizeof(Packed), offsetof(Packed, position));
  gl::Attribute(1, 3, GL_FLOAT, sizeof(Packed), offsetof(Packed, normal));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Packed), offsetof(Packed, color));
  // Reads glow, team and sway as one vector, so they must stay adjacent and in this order.
  gl::Attribute(3, 3, GL_FLOAT, sizeof(Packed), offsetof(Packed, glow));
}

// The indices refer to the vertices of the last Upload.
void DeviceMesh::SetIndices(std::span<const std::uint32_t> indices) {
  indexCount_ = static_cast<int>(indices.size());
  layout_.Bind();
  indices_.Upload(indices);
}

void DeviceMesh::Draw(std::size_t firstInstance, std::size_t instanceCount) const {
  if (indexCount_ == 0 || instanceCount == 0) return;
  layout_.Bind();
  // Attributes read from the bound array buffer, which binding a vertex array does not change, so
  // the caller binds the instances beforehand. The run is chosen by shifting the byte offset.
  const auto feed = [&](GLuint location, int count, GLenum type, std::size_t offset) {
    gl::Attribute(location, count, type, sizeof(MeshInstance), firstInstance * sizeof(MeshInstance) + offset,
                  gl::Step::PerInstance);
  };
  for (GLuint row = 0; row < 3; ++row)
    feed(4 + row, 4, GL_FLOAT, offsetof(MeshInstance, rows) + row * sizeof(Vec4));
  feed(7, 4, GL_UNSIGNED_BYTE, offsetof(MeshInstance, tint));
  feed(8, 4, GL_UNSIGNED_BYTE, offsetof(MeshInstance, teamColor));
  feed(9, 3, GL_FLOAT, offsetof(MeshInstance, unlit));
  gl::DrawIndexed(0, indexCount_, static_cast<int>(instanceCount));
}

}  // namespace velmarin
