#include "engine/render/passes/device_mesh.h"

#include <cstddef>

#include "engine/render/gl/draw.h"

namespace velmarin {
namespace {

gl::Bytes Multiplied(gl::Bytes a, gl::Bytes b) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<std::uint8_t>((a[i] * b[i] + 0x7F) / 0xFF);
  return a;
}

}  // namespace

PackedMesh::PackedMesh(const MeshData& mesh) : indices(mesh.indices) {
  vertices.reserve(mesh.vertices.size());
  for (const velmarin::Vertex& vertex : mesh.vertices) {
    vertices.push_back(
        {vertex.position, vertex.normal, gl::ToBytes(vertex.color), vertex.glow, vertex.team, vertex.sway});
  }
}

void PackedMesh::Append(const PackedMesh& mesh, const MeshInstance& instance) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const std::uint32_t index : mesh.indices) indices.push_back(first + index);

  const auto& rows = instance.rows;
  const glm::mat3 turn = glm::transpose(glm::mat3(Vec3(rows[0]), Vec3(rows[1]), Vec3(rows[2])));
  const glm::mat3 turnNormal(glm::cross(turn[1], turn[2]), glm::cross(turn[2], turn[0]),
                             glm::cross(turn[0], turn[1]));
  const Vec3 offset(rows[0].w, rows[1].w, rows[2].w);
  const gl::Bytes teamTint = Multiplied(instance.tint, instance.teamColor);
  for (const Vertex& vertex : mesh.vertices) {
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
  layout_.Bind();
  indices_.Upload(mesh.indices, usage);
  vertices_.Upload(mesh.vertices, usage);
  gl::Attribute(0, 3, GL_FLOAT, sizeof(Packed), offsetof(Packed, position));
  gl::Attribute(1, 3, GL_FLOAT, sizeof(Packed), offsetof(Packed, normal));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Packed), offsetof(Packed, color));
  gl::Attribute(3, 3, GL_FLOAT, sizeof(Packed), offsetof(Packed, glow));
}

void DeviceMesh::SetIndices(std::span<const std::uint32_t> indices) {
  indexCount_ = static_cast<int>(indices.size());
  layout_.Bind();
  indices_.Upload(indices);
}

void DeviceMesh::Draw(std::size_t firstInstance, std::size_t instanceCount) const {
  if (indexCount_ == 0 || instanceCount == 0) return;
  layout_.Bind();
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
