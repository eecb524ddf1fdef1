// Lines up its object's children.
#pragma once

#include "engine/ui/ui_rect.h"

namespace velmarin {

// It places the shown children that have a UiRect. Each keeps its own size, but one whose anchors stretch
// across the line fills the group that way, and one that grows takes spare room along it. For the group to
// take its size from them, let its own UiRect fit.
class LayoutGroup final : public Component {
 public:
  // Left to right; top to bottom; or in rows that wrap.
  enum class Kind { Row, Column, Grid };

  explicit LayoutGroup(Kind kind, float spacing = 0, Insets padding = {}, Vec2 alignment = anchor::kCenter)
      : kind(kind), spacing(spacing), padding(padding), alignment(alignment) {}

  Kind kind;
  float spacing;
  Insets padding;
  Vec2 alignment;
};

}  // namespace velmarin
