// The sizes that interface objects ask for, and the places that a LayoutGroup gives them. Private to this
// folder.
#pragma once

#include <functional>

#include "engine/ui/layout_group.h"

namespace velmarin {

// Widths come first, as the height of wrapped text and of a grid depends on them.
float OwnWidth(const UiRect& rect);
float OwnHeight(const UiRect& rect, float width);

// Reports, in order, each child that the group places in a rectangle of `size`.
using PlaceChild = std::function<void(const UiRect&, Rect)>;
void Arrange(const LayoutGroup& group, Vec2 size, const PlaceChild& place);

}  // namespace velmarin
