// A framebuffer of the renderer's own.
#pragma once

#include <optional>

#include "engine/render/gl/texture.h"

namespace velmarin::gl {

class RenderTarget {
 public:
  struct Format {
    Vec2Int size;
    bool hasDepth = false;
    // With more than one, the picture cannot be read until it has been copied to a plain target.
    int samples = 1;

    bool operator==(const Format&) const = default;
  };

  explicit RenderTarget(const Format& format);

  // Makes `target` anew unless it has this format already.
  static RenderTarget& Ensure(std::optional<RenderTarget>& target, const Format& format);

  // Also sets the viewport.
  void Bind() const;
  // To a framebuffer of the same size.
  void CopyTo(GLuint framebuffer) const;

  GLuint Id() const { return framebuffer_.Id(); }
  const Texture& Picture() const { return picture_.value(); }

 private:
  using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

  void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum storage) const;

  Format format_;
  Handle<glGenFramebuffers, glDeleteFramebuffers> framebuffer_;
  std::optional<Texture> picture_;
  Renderbuffer samples_;
  Renderbuffer depth_;
};

}  // namespace velmarin::gl
