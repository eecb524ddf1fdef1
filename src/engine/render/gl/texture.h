// A picture on the device.
#pragma once

#include "engine/math/math.h"
#include "engine/render/gl/handle.h"

namespace velmarin::gl {

// Filtered smoothly and clamped at its edges. Every operation leaves it bound.
class Texture {
 public:
  // `format` is a sized one, such as GL_RGBA8 or GL_R8. It holds nothing definite until written.
  Texture(Vec2Int size, GLenum format, int mipLevels = 1);

  // `pixels` are tightly packed rows, laid out as `layout`: GL_RGBA or GL_RED.
  void Write(Vec2Int corner, Vec2Int size, GLenum layout, const void* pixels,
             GLenum type = GL_UNSIGNED_BYTE) const;
  void Bind(int unit = 0) const;

  GLuint Id() const { return handle_.Id(); }
  Vec2Int Size() const { return size_; }

 private:
  Handle<glGenTextures, glDeleteTextures> handle_;
  Vec2Int size_;
};

}  // namespace velmarin::gl
