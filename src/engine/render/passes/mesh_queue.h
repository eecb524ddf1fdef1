// Sorts the frame's meshes into batches. All the copies of a mesh in a pass are one draw call, and the
// batches that are too small to be worth one, such as the limbs of a few people, are merged.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/gl/device_cache.h"
#include "engine/render/material.h"
#include "engine/render/passes/chunked_indices.h"
#include "engine/render/passes/device_mesh.h"
#include "engine/render/passes/frame_view.h"

namespace velmarin {

class MeshQueue {
 public:
  enum class Pass { Shadow, Opaque, GivingWay, Blended };

  // Empties the queue. `view` must outlast the calls to Add and Draw.
  void Begin(const FrameView& view, bool withShadows);
  // Drops what can neither be seen nor throw its shadow into sight.
  void Add(const Mesh& mesh, const Mat4& world, const Material& material);
  // Sends what was added to the device.
  void End();

  // With the program in use.
  void Draw(Pass pass);

 private:
  static constexpr std::size_t kPassCount = 4;

  struct Batch {
    std::vector<MeshInstance> instances;
    // Its place in the instance buffer.
    std::size_t first = 0;
  };

  struct Entry {
    explicit Entry(const MeshData& mesh);

    DeviceMesh device;
    // Empty for a mesh that is too large to be merged.
    PackedMesh packed;
    // Only for a mesh that is too wide to be in sight all at once.
    std::optional<ChunkedIndices> chunks;
    Vec3 center;
    float radius = 0;
    // By pass, and by whether they are mirrored: such a copy has its triangles wound the other way.
    std::array<std::array<Batch, 2>, kPassCount> batches;
    bool isQueued = false;
  };

  // Whether a ball in the world is in sight or, for the shadow pass, throws its shadow there.
  bool Matters(Pass pass, Vec3 center, float radius) const;
  void SelectChunks(Entry& entry, const Batch& batch, Pass pass) const;
  void MergeSmallBatches(std::size_t pass);

  gl::DeviceCache<MeshData, Entry> entries_;
  std::vector<Entry*> queued_;
  PackedMesh merging_;
  std::array<DeviceMesh, kPassCount> merged_;
  std::vector<MeshInstance> staging_;
  gl::Buffer instances_;
  const FrameView* view_ = nullptr;
  bool withShadows_ = false;
};

}  // namespace velmarin
