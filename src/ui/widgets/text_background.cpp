/*
 * Takes the margin once at the start, then compares the text's size with the last one used each
 * frame and resizes the background only on a change.
 */
#include "ui/widgets/text_background.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace velmarin {

void TextBackground::OnStart() {
  const auto& textRect = text->object.Require<UiRect>();
  const auto& background = backgroundImage->object.Require<UiRect>();
  margin_ = background.ScreenToLocal(textRect.LocalToScreen({0, 0})) + offset;
  SetBackground();
}

void TextBackground::OnFrame() {
  if (TextSize() != textSize_) SetBackground();
}

void TextBackground::SetBackground() {
  textSize_ = TextSize();
  auto& background = backgroundImage->object.Require<UiRect>();
  // Changes `size` by what the resolved size lacks, since the two need not be equal.
  background.size += textSize_ + margin_ - background.ResolvedSize();
}

Vec2 TextBackground::TextSize() const { return text->object.Require<UiRect>().ResolvedSize(); }

}  // namespace velmarin
