/*
 * Keeps a label's parsed text in a cache, which is compared with the public fields at each query,
 * so that unchanged text is not parsed again.
 */
#include "engine/ui/label.h"

#include "engine/base/utf8.h"
#include "engine/ui/text_layout.h"

namespace velmarin {

// The fields are public, so a change shows only by comparing them with what the layout was made from.
struct Label::Cache {
  std::string text;
  TextStyle style;
  bool isPlain = false;
  TextLayout layout;
  std::optional<Vec2> room;
};

Label::Label(std::string text, TextStyle style) : text(std::move(text)), style(style) {}

// Defined here, where Cache is complete, as unique_ptr needs the whole type to delete it.
Label::~Label() = default;

Label::Cache& Label::FreshCache() const {
  if (!cache_) cache_ = std::make_unique<Cache>();
  Cache& cache = *cache_;
  if (cache.text != text || cache.isPlain != isPlain) {
    cache.text = text;
    cache.isPlain = isPlain;
    cache.layout.Read(text, isPlain);
    cache.room.reset();
  }
  // The old style is swapped out and compared. An empty `room` differs from every size, so
  // LayoutIn sets the glyphs again.
  if (std::exchange(cache.style, style) != style) cache.room.reset();
  return cache;
}

std::string Label::ShownText() const { return FreshCache().layout.Characters(); }

Vec2 Label::PreferredSize(float width) const { return FreshCache().layout.Measure(style, width); }

const TextLayout& Label::LayoutIn(Vec2 size) const {
  Cache& cache = FreshCache();
  if (std::exchange(cache.room, size) != size) cache.layout.SetIn(size, style);
  return cache.layout;
}

std::string Label::MissingGlyphs(std::string_view text) {
  std::string missing;
  while (!text.empty()) {
    // Shortens `text`, which is what ends the loop.
    const char32_t character = TakeCharacter(text);
    if (character >= U' ' && Font::Shared().Find(character).index == 0) AppendCharacter(missing, character);
  }
  return missing;
}

}  // namespace velmarin
