// Keeps a background the size of a text, plus a margin.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class Image;
class Label;

// The margin is how far the text starts inside the background when it is first shown, plus `offset`.
class TextBackground final : public Component {
 public:
  Ref<Label> text;
  Ref<Image> backgroundImage;
  Vec2 offset;

  void SetBackground();

 private:
  void OnStart() override;
  void OnFrame() override;
  Vec2 TextSize() const;

  Vec2 textSize_;
  Vec2 margin_;
};

// One kind of label draws both plain and coloured text.
using RichTextBackground = TextBackground;

}  // namespace velmarin
