/*
 * Collects the frame's mesh copies and draws them in few calls. The order is Begin, Add for each
 * copy, End, then Draw for each pass. Add culls a copy and files it in its mesh's entry, by pass
 * and by mirroring; End merges the small batches and lays the remaining copies end to end in one
 * instance buffer; Draw finds each batch there by its `first`. Entries outlive the frame and keep
 * the uploaded mesh, while `queued_` points to those in use this frame.
 */
#include "engine/render/passes/mesh_queue.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmarin {
namespace {

// Room for the wind to move a mesh out of its bounds.
constexpr float kSwayMargin = 0.3f;
// Keeps a sun near the horizon from giving endless shadows: a ball whose top is at 2 throws one at
// most 20 long.
constexpr float kLowestSun = 0.1f;
// Placing this many vertices costs about as much as a draw call.
constexpr std::size_t kMostMergedVertices = 900;
// A mesh is cut into chunks when it is several of them wide, and has enough triangles to repay it.
constexpr float kChunkWidth = 6;
constexpr std::size_t kFewestChunkedIndices = 6000;

// The longest column of the matrix. A ball scaled by it still encloses the mesh under an uneven
// scale.
float LargestScale(const Mat4& world) {
  return std::sqrt(
      std::max({glm::dot(world[0], world[0]), glm::dot(world[1], world[1]), glm::dot(world[2], world[2])}));
}

}  // namespace

MeshQueue::Entry::Entry(const MeshData& mesh) : packed(mesh), center(mesh.bounds.Center()) {
  for (const Vertex& vertex : mesh.vertices) radius = std::max(radius, Distance(vertex.position, center));
  device.Upload(packed, GL_STATIC_DRAW);
  if (radius > 2 * kChunkWidth && packed.indices.size() >= kFewestChunkedIndices) {
    std::vector<Vec3> positions(packed.vertices.size());
    std::ranges::transform(packed.vertices, positions.begin(), &PackedMesh::Vertex::position);
    chunks.emplace(positions, packed.indices, kChunkWidth);
  }
  // Must come last, as the upload and the chunks read these vertices. An empty mesh counts 0
  // vertices in MergeSmallBatches, which then passes over it.
  if (packed.vertices.size() > kMostMergedVertices) packed = {};
}

void MeshQueue::Begin(const FrameView& view, bool withShadows) {
  view_ = &view;
  withShadows_ = withShadows;
  for (Entry* entry : queued_) {
    entry->isQueued = false;
    for (auto& pair : entry->batches) {
      for (Batch& batch : pair) batch.instances.clear();
    }
  }
  queued_.clear();
  // After `queued_` is cleared, so that no pointer is left to an entry that the sweep may drop.
  entries_.Sweep();
}

void MeshQueue::Add(const Mesh& mesh, const Mat4& world, const Material& material) {
  Entry& entry = entries_.Of(mesh);
  const float scale = LargestScale(world);
  if (scale == 0) return;

  const Vec3 center(world * Vec4(entry.center, 1));
  const float radius = entry.radius * scale + kSwayMargin;
  const bool isOpaque = material.blend == Blend::Opaque;
  const bool isSeen = view_->Sees(center, radius);
  // Tested apart from sight, since something out of view can still throw its shadow into it.
  const bool shades =
      withShadows_ && isOpaque && material.castsShadow && Matters(Pass::Shadow, center, radius);
  if (!isSeen && !shades) return;

  // Shaders take the first three rows. The last is (0, 0, 0, 1) for such a matrix, and
  // SelectChunks puts it back.
  const Mat4 rows = glm::transpose(world);
  const MeshInstance instance{.rows = {rows[0], rows[1], rows[2]},
                              .tint = gl::ToBytes(material.tint),
                              .teamColor = gl::ToBytes(material.teamColor),
                              .unlit = material.unlit ? 1.0f : 0.0f,
                              .additive = material.blend == Blend::Additive ? 1.0f : 0.0f,
                              .sway = material.sway};
  // Negative when an odd number of axes is flipped, which reverses the winding; two flips cancel
  // out.
  const bool isMirrored = glm::determinant(glm::mat3(world)) < 0;
  const auto enqueue = [&](Pass pass) {
    entry.batches[static_cast<std::size_t>(pass)][isMirrored].instances.push_back(instance);
  };
  const Pass opaquePass = material.givesWay ? Pass::GivingWay : Pass::Opaque;
  if (isSeen) enqueue(isOpaque ? opaquePass : Pass::Blended);
  if (shades) enqueue(Pass::Shadow);
  // Queues the entry once, however many copies are added.
  if (!std::exchange(entry.isQueued, true)) queued_.push_back(&entry);
}

void MeshQueue::End() {
  // Small things stand on large ones, so this order leaves the fewest pixels to be shaded twice.
  std::ranges::sort(queued_, {}, &Entry::radius);
  // The first instance is for the merged meshes, which are in place already.
  staging_.assign(1, MeshInstance{});
  for (std::size_t pass = 0; pass < kPassCount; ++pass) {
    // Has to precede the copying below, because it empties the batches it merges.
    MergeSmallBatches(pass);
    for (Entry* entry : queued_) {
      for (Batch& batch : entry->batches[pass]) {
        // Slot 0 is taken, so batches of 3 and 2 copies start at 1 and 4.
        batch.first = staging_.size();
        staging_.insert(staging_.end(), batch.instances.begin(), batch.instances.end());
      }
    }
  }
  instances_.Upload(staging_);
}

void MeshQueue::Draw(Pass pass) {
  const auto index = static_cast<std::size_t>(pass);
  instances_.Bind();
  merged_[index].Draw(0, 1);
  // The unmirrored copies go last, which leaves GL_CW set for the merged mesh that the next call
  // draws first.
  for (const bool isMirrored : {true, false}) {
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    for (Entry* entry : queued_) {
      const Batch& batch = entry->batches[index][isMirrored];
      // Replaces the mesh's indices right before its draw, since each pass and batch can need
      // other chunks.
      if (entry->chunks && !batch.instances.empty()) SelectChunks(*entry, batch, pass);
      entry->device.Draw(batch.first, batch.instances.size());
    }
  }
}

bool MeshQueue::Matters(Pass pass, Vec3 center, float radius) const {
  if (pass != Pass::Shadow) return view_->Sees(center, radius);
  // How far the shadow runs from the ball's top down to height 0. With the top at 2 and
  // towardSun.y at 0.5 it is 4. The ball is then swept that far away from the sun for the sight
  // test.
  const float length = std::max(center.y + radius, 0.0f) / std::max(view_->towardSun.y, kLowestSun);
  return glm::dot(center - view_->eye, view_->forward) - radius - length < view_->daylight.shadowDistance &&
         view_->Sees(center, radius, view_->towardSun * -length);
}

void MeshQueue::SelectChunks(Entry& entry, const Batch& batch, Pass pass) const {
  entry.device.SetIndices(entry.chunks->Select([&](Vec3 center, float radius) {
    // All copies in the batch share one set of indices, so a chunk stays if any copy needs it.
    return std::ranges::any_of(batch.instances, [&](const MeshInstance& copy) {
      const Mat4 world = glm::transpose(Mat4(copy.rows[0], copy.rows[1], copy.rows[2], Vec4(kZero, 1)));
      return Matters(pass, world * Vec4(center, 1), radius * LargestScale(world) + kSwayMargin);
    });
  }));
}

void MeshQueue::MergeSmallBatches(std::size_t pass) {
  // The merged mesh is drawn as a single instance, so it cannot hold copies that differ in these
  // traits.
  const auto isPlain = [](const MeshInstance& instance) {
    return instance.unlit == 0 && instance.additive == 0;
  };
  merging_.Clear();
  for (Entry* entry : queued_) {
    std::vector<MeshInstance>& instances = entry->batches[pass][0].instances;
    const std::size_t vertexCount = instances.size() * entry->packed.vertices.size();
    // The limit is for each mesh's batch: 5 copies of 150 vertices are merged, 7 copies keep their
    // own draw call.
    if (vertexCount == 0 || vertexCount > kMostMergedVertices || !std::ranges::all_of(instances, isPlain))
      continue;
    for (const MeshInstance& instance : instances) merging_.Append(entry->packed, instance);
    instances.clear();
  }
  // Uploaded even when empty, or Draw would show the last frame's merged triangles again.
  merged_[pass].Upload(merging_, GL_STREAM_DRAW);
}

}  // namespace velmarin
