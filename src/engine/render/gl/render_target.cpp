/*
 * Sets up a framebuffer to draw into, with either a texture or multisampled storage for its colour
 * and optional depth. Ensure reuses a target while its format stays the same, Bind directs drawing
 * to it, and CopyTo passes its colours on.
 */
#include "engine/render/gl/render_target.h"

namespace velmarin::gl {

RenderTarget::RenderTarget(const Format& format) : format_(format) {
  // Attachments go to the bound framebuffer, so this comes first.
  Bind();
  if (format.samples > 1) {
    Attach(samples_, GL_COLOR_ATTACHMENT0, GL_RGBA8);
  } else {
    const GLuint texture = picture_.emplace(format.size, GL_RGBA8).Id();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  }
  if (format.hasDepth) Attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

// A different format destroys the old target, and with it any reference from an earlier call.
RenderTarget& RenderTarget::Ensure(std::optional<RenderTarget>& target, const Format& format) {
  return target && target->format_ == format ? *target : target.emplace(format);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, Id());
  glViewport(0, 0, format_.size.x, format_.size.y);
}

// Copying from a multisampled target merges its samples. Both framebuffer bindings stay changed
// afterwards.
void RenderTarget::CopyTo(GLuint framebuffer) const {
  const Vec2Int size = format_.size;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::Attach(const Renderbuffer& buffer, GLenum attachment, GLenum storage) const {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  // A single sample is asked for as 0, because depth storage beside a texture must not be
  // multisampled.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, format_.samples > 1 ? format_.samples : 0, storage,
                                   format_.size.x, format_.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace velmarin::gl
