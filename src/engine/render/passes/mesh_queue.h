// Sorts the frame's meshes into batches: one draw call for all the copies of a mesh in a pass.
#pragma once

#include <array>
#include <vector>

#include "engine/render/gl/buffer.h"
#include "engine/render/gl/device_cache.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/passes/frame_view.h"

namespace velmarin {

class MeshQueue {
 public:
  enum class Pass { Shadow, Opaque, Blended };

  // The shader inputs that Draw feeds.
  static constexpr std::string_view kInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 marks;  // glow, team, sway
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 teamColor;
layout(location = 9) in vec3 traits;  // unlit, additive, sway
)";

  // Empties the queue. `view` must outlast the calls to Add.
  void Begin(const FrameView& view, bool withShadows);
  // Drops what can neither be seen nor throw its shadow into sight.
  void Add(const Mesh& mesh, const Mat4& world, const Material& material);
  // Sends what was added to the device.
  void End();

  // With the program in use.
  void Draw(Pass pass) const;

 private:
  struct Instance {
    std::array<Vec4, 3> rows;
    gl::Bytes tint;
    gl::Bytes teamColor;
    Vec3 traits;
  };

  // A mirrored copy has its triangles wound the other way, so it needs a batch of its own.
  struct Batch {
    std::vector<Instance> instances;
    std::size_t first = 0;
  };
  static constexpr std::size_t kBatchesPerMesh = 6;
  static std::size_t BatchIndex(Pass pass, bool isMirrored) {
    return static_cast<std::size_t>(pass) * 2 + isMirrored;
  }

  struct DeviceMesh {
    explicit DeviceMesh(const MeshData& mesh);

    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    int indexCount;
    Vec3 center;
    float radius;
    std::array<Batch, kBatchesPerMesh> batches;
    bool isQueued = false;
  };

  void DrawBatch(const DeviceMesh& mesh, const Batch& batch) const;

  gl::DeviceCache<MeshData, DeviceMesh> meshes_;
  std::vector<DeviceMesh*> queued_;
  std::vector<Instance> staging_;
  gl::Buffer instances_;
  const FrameView* view_ = nullptr;
  bool withShadows_ = false;
};

}  // namespace velmarin
