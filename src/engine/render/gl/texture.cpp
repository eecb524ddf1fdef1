/*
 * Reserves fixed storage for a 2D texture, sets how it is sampled, and later fills parts of it;
 * Write reaches only the first mip level.
 */
#include "engine/render/gl/texture.h"

namespace velmarin::gl {

Texture::Texture(Vec2Int size, GLenum format, int mipLevels) : size_(size) {
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, mipLevels, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipLevels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Write(Vec2Int corner, Vec2Int size, GLenum layout, const void* pixels, GLenum type) const {
  Bind();
  // By default OpenGL expects rows padded to four bytes, but a GL_RED row three pixels wide has
  // three.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, layout, type, pixels);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Id());
}

}  // namespace velmarin::gl
