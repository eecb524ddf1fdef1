/*
 * Packs glyphs and sprites into one texture on demand and remembers where each went. OfGlyph and
 * OfSprite call Add for a key they have not met, and Add pads, packs and uploads the picture.
 * Nothing is evicted singly: room comes back through Clear alone, which also ends the life of
 * every Patch reference handed out before.
 */
#include "engine/ui/atlas.h"

#include <stb_image_resize.h>

#include "engine/ui/font.h"

namespace velmarin {
namespace {

constexpr float kStepsPerPixel = 4;
constexpr int kAlpha = 3;

Bitmap Resized(const Bitmap& source, int width) {
  // Keeps the proportions, but at least one row: 200 × 2 at width 50 would come to 0 rows.
  Bitmap resized({width, std::max(1, source.size.y * width / source.size.x)});
  stbir_resize_uint8_generic(source.pixels.data()->data(), source.size.x, source.size.y, 0,
                             resized.pixels.data()->data(), resized.size.x, resized.size.y, 0, 4, kAlpha, 0,
                             STBIR_EDGE_CLAMP, STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
  return resized;
}

}  // namespace

Atlas::Atlas() { Clear(); }

void Atlas::Clear() {
  stbrp_init_target(&packer_, kSize, kSize, packerNodes_.data(), kSize);
  glyphs_.clear();
  sprites_.clear();
  hasOverflowed_ = false;
}

const Atlas::Patch& Atlas::OfGlyph(unsigned glyph, float size, float outline) {
  // Quarter-pixel steps let nearly equal sizes share an entry: 20.1 becomes 80 steps and is drawn
  // at 20.
  const long sizeSteps = std::lround(size * kStepsPerPixel);
  const long outlineSteps = std::lround(outline * kStepsPerPixel);
  const auto [entry, isNew] = glyphs_.try_emplace({glyph, sizeSteps, outlineSteps});
  if (isNew) {
    const auto picture =
        Font::Shared().Draw(glyph, sizeSteps / kStepsPerPixel, outlineSteps / kStepsPerPixel);
    // The area includes the rim, so its corner lies one texel further down and left than the
    // glyph's.
    entry->second = {Add(picture.bitmap).area, picture.corner - Vec2(kRim)};
  }
  return entry->second;
}

const Atlas::Patch& Atlas::OfSprite(const Sprite& sprite, float width) {
  // Sprites are never stored enlarged: one 64 texels wide, shown at 200, stays at 64.
  const int texels = std::clamp(static_cast<int>(std::lround(width)), 1, sprite->size.x);
  const auto [entry, isNew] = sprites_.try_emplace({sprite.Key(), texels});
  if (isNew) {
    entry->second = {sprite.Watch(), texels == sprite->size.x ? Add(*sprite) : Add(Resized(*sprite, texels))};
  }
  return entry->second.patch;
}

Atlas::Patch Atlas::Add(const Bitmap& bitmap) {
  // A glyph without ink, such as a space, takes no room and is no overflow.
  if (bitmap.pixels.empty()) return {};
  // Bottom row first and with its alpha multiplied in, as the shader reads it.
  Bitmap stored(bitmap.size + 2 * kRim);
  stbrp_rect place{};
  place.w = stored.size.x;
  place.h = stored.size.y;
  if (stbrp_pack_rects(&packer_, &place, 1) == 0) {
    // The caller stores the empty patch, so this picture stays missing until Clear.
    hasOverflowed_ = true;
    return {};
  }
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      Bitmap::Pixel pixel = bitmap.At(x, bitmap.size.y - 1 - y);
      for (int i = 0; i < kAlpha; ++i) pixel[i] = static_cast<std::uint8_t>(pixel[i] * pixel[kAlpha] / 255);
      stored.At(x + kRim, y + kRim) = pixel;
    }
  }
  const Vec2Int corner(place.x, place.y);
  texture_.Write(corner, stored.size, GL_RGBA, stored.pixels.data());
  return {.area = {corner, corner + stored.size}};
}

}  // namespace velmarin
