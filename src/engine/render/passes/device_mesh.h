// A mesh on the device, and the layout in which the mesh shaders read it and its copies.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/gl/buffer.h"
#include "engine/render/mesh.h"

namespace velmarin {

// One copy of a mesh.
struct MeshInstance {
  // Of its world matrix.
  std::array<Vec4, 3> rows{Vec4(kRight, 0), Vec4(kUp, 0), Vec4(kForward, 0)};
  gl::Bytes tint = gl::ToBytes(kWhite);
  gl::Bytes teamColor = gl::ToBytes(kWhite);
  float unlit = 0;
  float additive = 0;
  float sway = 1;
};

struct PackedMesh {
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    gl::Bytes color;
    float glow;
    float team;
    float sway;
  };

  PackedMesh() = default;
  // Neighbouring triangles share their corners, except the last of each, whose normal is its face's.
  explicit PackedMesh(const MeshData& mesh);

  // Adds a lit, unmirrored copy of `mesh`, placed and painted as the shaders would.
  void Append(const PackedMesh& mesh, const MeshInstance& instance);
  void Clear();

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

class DeviceMesh {
 public:
  static constexpr std::string_view kShaderInputs = R"(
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

  void Upload(const PackedMesh& mesh, GLenum usage);
  // Keeps the vertices, and takes these triangles in place of those it has.
  void SetIndices(std::span<const std::uint32_t> indices);
  // Draws a run of the MeshInstances in the bound buffer.
  void Draw(std::size_t firstInstance, std::size_t instanceCount) const;

 private:
  gl::VertexArray layout_;
  gl::Buffer vertices_;
  gl::Buffer indices_{GL_ELEMENT_ARRAY_BUFFER};
  int indexCount_ = 0;
};

}  // namespace velmarin
