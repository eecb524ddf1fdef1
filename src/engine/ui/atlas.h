// The one texture that holds the glyphs and sprites on the screen. Private to this folder.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include <stb_rect_pack.h>

#include "engine/render/bitmap.h"
#include "engine/render/gl/texture.h"
#include "engine/ui/ui_rect.h"

namespace velmarin {

// Each picture is stored at the size at which it is shown, which keeps it crisp and needs no mipmaps.
class Atlas {
 public:
  static constexpr int kSize = 2048;
  static constexpr int kRim = 1;

  // In texels, with an empty rim. Empty when there was no room.
  struct Patch {
    Rect area;
    // For a glyph: from the pen to the area's bottom left.
    Vec2 corner;
  };

  Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  // Sizes are real pixels.
  const Patch& OfGlyph(unsigned glyph, float size, float outline);
  const Patch& OfSprite(const Sprite& sprite, float width);

  bool HasOverflowed() const { return hasOverflowed_; }
  void Clear();
  void Bind() const { texture_.Bind(); }

 private:
  struct SpriteEntry {
    // Keeps the sprite's key from being reused.
    std::weak_ptr<const void> source;
    Patch patch;
  };

  Patch Add(const Bitmap& bitmap);

  gl::Texture texture_{Vec2Int(kSize), GL_RGBA8};
  stbrp_context packer_{};
  std::vector<stbrp_node> packerNodes_{kSize};
  std::map<std::tuple<unsigned, long, long>, Patch> glyphs_;
  std::map<std::pair<const void*, int>, SpriteEntry> sprites_;
  bool hasOverflowed_ = false;
};

}  // namespace velmarin
