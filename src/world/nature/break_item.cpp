/*
 * Destroys the object, leaves a passing effect in its place and raises `onBreak`.
 */
#include "world/nature/break_item.h"

namespace velmarin {

void BreakItem::Break() {
  constexpr float kEffectSeconds = 5;
  // A second blast before the object is gone must not break it twice.
  if (object.IsDoomed()) return;
  object.Destroy();
  if (breakEffect) breakEffect.Instantiate(object.Parent(), object.Position()).DestroyAfter(kEffectSeconds);
  onBreak.Raise();
}

}  // namespace velmarin
