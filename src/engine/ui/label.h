// Text in a rectangle.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/ui/ui_rect.h"

namespace velmarin {

class TextLayout;

struct TextStyle {
  // The height of an ideograph, in reference pixels.
  float size = 40;
  Color color = kWhite;
  Vec2 alignment = anchor::kCenter;
  bool wraps = false;
  float outline = 0;
  Color outlineColor = kBlack;

  bool operator==(const TextStyle&) const = default;
};

// Text that does not fit is drawn smaller, never clipped. It may hold <color=#RRGGBB>, <color=#RRGGBBAA> or
// <color=red> tags, closed by </color> or left open.
class Label final : public Component {
 public:
  explicit Label(std::string text = {}, TextStyle style = {});
  ~Label() override;

  std::string text;
  TextStyle style;
  // For text from outside: tags are not read, what is not UTF-8 or not in the font is replaced, and what is
  // far too long ends in an ellipsis.
  bool isPlain = false;

  // The text without its tags.
  std::string ShownText() const;
  // The room that the text asks for at its full size, when it may be at most `width` wide.
  Vec2 PreferredSize(float width) const;
  // The glyphs as they are set in a rectangle of `size`.
  const TextLayout& LayoutIn(Vec2 size) const;

  // The characters of `text` that the font cannot draw.
  static std::string MissingGlyphs(std::string_view text);

 private:
  struct Cache;

  Cache& FreshCache() const;

  mutable std::unique_ptr<Cache> cache_;
};

}  // namespace velmarin
