// The part of the screen that widgets over the world may take: the safe area, less the parts of the HUD that
// are shown. Every widget that hangs over the world is placed through it, so that none is cut off by the edge
// of the screen or lies over a button.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/ui_rect.h"

namespace velmarin {

class WorldWidgetRoom final : public Component {
 public:
  // Kept clear of while it is active: the span of it and of all that is shown in it, as a column of buttons
  // is one thing to keep off.
  void AddCover(Object& part) { covers_.emplace_back(part); }

  // Puts the pivot of `widget` on `point`, then moves the widget as little as takes it into the room and off
  // `others`. The further it has to go, the fainter it is: it shows in full up to half its length away, and
  // is gone at its whole length, as by then it hardly belongs to its thing. `height`, in reference pixels, is
  // how far above its bottom the widget reaches where that is more than its rectangle.
  static void Place(UiRect& widget, Vec2 point, std::span<const Rect> others = {}, float height = 0);

 private:
  std::span<const Rect> Covers();

  std::vector<Ref<Object>> covers_;
  // Gathered once a frame, and again if the screen changes within it.
  std::vector<Rect> coverRects_;
  int gatheredFrame_ = -1;
  Vec2 gatheredScreen_;
  // Those and the others of the widget being placed.
  std::vector<Rect> placing_;
};

}  // namespace velmarin
