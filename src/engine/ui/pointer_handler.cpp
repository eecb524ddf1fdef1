/*
 * Tells a drag from an unsteady press by the distance from where the finger came down.
 */
#include "engine/ui/pointer_handler.h"

#include "engine/ui/canvas.h"

namespace velmarin {
namespace {

// In reference pixels.
constexpr float kDragThreshold = 10;

}  // namespace

void PointerHandler::OnPress(Vec2 point) {
  pressPoint_ = point;
  isDragging_ = false;
  onPress.Raise(point);
}

void PointerHandler::OnDrag(Vec2 point) {
  if (!isDragging_) {
    // Points are in screen pixels, so at a scale of 2 the finger must move 20.
    if (Length(point - pressPoint_) < kDragThreshold * Canvas::Scale()) return;
    isDragging_ = true;
    onBeginDrag.Raise(point);
  }
  onDrag.Raise(point);
}

}  // namespace velmarin
