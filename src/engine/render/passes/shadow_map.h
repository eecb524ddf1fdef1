// The depth of the world as the sun sees it.
#pragma once

#include "engine/render/gl/texture.h"
#include "engine/render/passes/frame_uniforms.h"

namespace velmarin {

class ShadowMap {
 public:
  explicit ShadowMap(int resolution);

  // Covers the ground in sight. It moves by whole texels and keeps its size as the camera turns, so that the
  // edges of shadows do not crawl.
  ShadowFrame FitTo(const FrameView& view) const;

  // What is drawn between these casts shadows; after them, shaders can read the map.
  void Begin() const;
  void End() const;

 private:
  gl::Texture depth_;
  gl::Handle<glGenFramebuffers, glDeleteFramebuffers> framebuffer_;
};

}  // namespace velmarin
