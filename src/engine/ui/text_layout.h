// A text broken into lines and set in a rectangle. Private to this folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/label.h"

namespace velmarin {

class TextLayout {
 public:
  struct Letter {
    char32_t character = 0;
    Font::Glyph glyph;
    // From a tag.
    std::optional<Color> color;
    // On the baseline, from the rectangle's bottom left.
    Vec2 pen;
  };

  void Read(std::string_view text, bool isPlain);
  std::string Characters() const;

  Vec2 Measure(const TextStyle& style, float width) const;
  // Shrinks the text until it fits. Plain text shrinks only so far, and then loses its end.
  void SetIn(Vec2 room, const TextStyle& style);

  // The result of SetIn.
  const std::vector<Letter>& Letters() const { return set_; }
  float Size() const { return size_; }
  // The middle of the line's height, after the last letter.
  Vec2 End() const { return end_; }

 private:
  std::vector<Letter> read_;
  std::vector<Letter> set_;
  bool isPlain_ = false;
  float size_ = 0;
  Vec2 end_;
};

}  // namespace velmarin
