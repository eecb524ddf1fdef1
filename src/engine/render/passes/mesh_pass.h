// The shaders that draw the mesh queue. Faces are flat, so the light on a face is worked out once, at its
// last corner; a pixel meets it with its colour and haze, and chooses between sun and shade.
#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/passes/frame_uniforms.h"
#include "engine/render/passes/mesh_queue.h"

namespace velmarin {

class Sea;

class MeshPass {
 public:
  explicit MeshPass(bool withShadows);

  static std::string_view ShaderName(Blend blend);
  bool Supports(Blend blend) const { return (blend == Blend::Opaque ? opaque_ : blended_).IsLinked(); }

  void DrawShadows(MeshQueue& queue) const;
  // Leaves in each pixel's alpha how much of it would show through the sea, if there is one.
  void DrawOpaque(MeshQueue& queue, const Sea* sea) const;
  // With premultiplied alpha.
  void DrawBlended(MeshQueue& queue) const;

 private:
  gl::Program shadow_;
  gl::Program opaque_;
  // Apart, because a shader that can drop pixels slows the depth test for all that it draws.
  gl::Program givingWay_;
  gl::Program blended_;
};

}  // namespace velmarin
