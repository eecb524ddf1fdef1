#include "engine/render/passes/mesh_queue.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/gl/draw.h"

namespace velmarin {
namespace {

// Room for the wind to move a mesh out of its bounds.
constexpr float kSwayMargin = 0.3f;
constexpr float kLowestSun = 0.1f;

struct DeviceVertex {
  Vec3 position;
  Vec3 normal;
  gl::Bytes color;
  Vec3 marks;
};

}  // namespace

MeshQueue::DeviceMesh::DeviceMesh(const MeshData& mesh)
    : indexCount(static_cast<int>(mesh.indices.size())), center(mesh.bounds.Center()), radius(0) {
  std::vector<DeviceVertex> packed;
  packed.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) {
    packed.push_back(
        {vertex.position, vertex.normal, gl::ToBytes(vertex.color), {vertex.glow, vertex.team, vertex.sway}});
    radius = std::max(radius, Distance(vertex.position, center));
  }
  layout.Bind();
  indices.Upload(mesh.indices, GL_STATIC_DRAW);
  vertices.Upload(packed, GL_STATIC_DRAW);
  constexpr std::size_t kStride = sizeof(DeviceVertex);
  gl::Attribute(0, 3, GL_FLOAT, kStride, offsetof(DeviceVertex, position));
  gl::Attribute(1, 3, GL_FLOAT, kStride, offsetof(DeviceVertex, normal));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, kStride, offsetof(DeviceVertex, color));
  gl::Attribute(3, 3, GL_FLOAT, kStride, offsetof(DeviceVertex, marks));
}

void MeshQueue::Begin(const FrameView& view, bool withShadows) {
  view_ = &view;
  withShadows_ = withShadows;
  for (DeviceMesh* mesh : queued_) {
    mesh->isQueued = false;
    for (Batch& batch : mesh->batches) batch.instances.clear();
  }
  queued_.clear();
  meshes_.Sweep();
}

void MeshQueue::Add(const Mesh& mesh, const Mat4& world, const Material& material) {
  DeviceMesh& device = meshes_.Of(mesh);
  const Vec3 x(world[0]);
  const Vec3 y(world[1]);
  const Vec3 z(world[2]);
  const float scale = std::sqrt(std::max({glm::dot(x, x), glm::dot(y, y), glm::dot(z, z)}));
  if (scale == 0 || device.indexCount == 0) return;

  const Vec3 center(world * Vec4(device.center, 1));
  const float radius = device.radius * scale + kSwayMargin;
  const bool isOpaque = material.blend == Blend::Opaque;
  const bool isSeen = view_->Sees(center, radius);
  const float shadowLength = std::max(center.y + radius, 0.0f) / std::max(view_->towardSun.y, kLowestSun);
  const bool shades = withShadows_ && isOpaque && material.castsShadow &&
                      Distance(center, view_->eye) - radius - shadowLength < view_->daylight.shadowDistance &&
                      (isSeen || view_->Sees(center, radius, view_->towardSun * -shadowLength));
  if (!isSeen && !shades) return;

  const Mat4 rows = glm::transpose(world);
  const Instance instance{{rows[0], rows[1], rows[2]},
                          gl::ToBytes(material.tint),
                          gl::ToBytes(material.teamColor),
                          Vec3(material.unlit, material.blend == Blend::Additive, material.sway)};
  const bool isMirrored = glm::dot(glm::cross(x, y), z) < 0;
  const auto enqueue = [&](Pass pass) {
    device.batches[BatchIndex(pass, isMirrored)].instances.push_back(instance);
  };
  if (isSeen) enqueue(isOpaque ? Pass::Opaque : Pass::Blended);
  if (shades) enqueue(Pass::Shadow);
  if (!std::exchange(device.isQueued, true)) queued_.push_back(&device);
}

void MeshQueue::End() {
  // Small things stand on large ones, so this order leaves the fewest pixels to be shaded twice.
  std::ranges::sort(queued_, {}, &DeviceMesh::radius);
  staging_.clear();
  for (DeviceMesh* mesh : queued_) {
    for (Batch& batch : mesh->batches) {
      batch.first = staging_.size();
      staging_.insert(staging_.end(), batch.instances.begin(), batch.instances.end());
    }
  }
  instances_.Upload(staging_);
}

void MeshQueue::Draw(Pass pass) const {
  instances_.Bind();
  for (const bool isMirrored : {true, false}) {
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    for (const DeviceMesh* mesh : queued_) DrawBatch(*mesh, mesh->batches[BatchIndex(pass, isMirrored)]);
  }
}

void MeshQueue::DrawBatch(const DeviceMesh& mesh, const Batch& batch) const {
  if (batch.instances.empty()) return;
  mesh.layout.Bind();
  const auto feed = [&](GLuint location, int count, GLenum type, std::size_t offset) {
    gl::Attribute(location, count, type, sizeof(Instance), batch.first * sizeof(Instance) + offset,
                  gl::Step::PerInstance);
  };
  for (GLuint row = 0; row < 3; ++row)
    feed(4 + row, 4, GL_FLOAT, offsetof(Instance, rows) + row * sizeof(Vec4));
  feed(7, 4, GL_UNSIGNED_BYTE, offsetof(Instance, tint));
  feed(8, 4, GL_UNSIGNED_BYTE, offsetof(Instance, teamColor));
  feed(9, 3, GL_FLOAT, offsetof(Instance, traits));
  gl::DrawIndexed(0, mesh.indexCount, static_cast<int>(batch.instances.size()));
}

}  // namespace velmarin
