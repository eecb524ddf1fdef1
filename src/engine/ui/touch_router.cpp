/*
 * Finds the frontmost target under a point and keeps a hold for each finger that pressed a
 * control. Dispatch first drops the holds whose control is gone, disabled or covered, then handles
 * the events in order: a press may add a hold, and later events of that finger go to the held
 * control wherever it moves. Hits rely on VisitUiNodes going from back to front, so that a later
 * node overrides an earlier one.
 */
#include "engine/ui/touch_router.h"

#include <limits>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"

namespace velmarin {
namespace {

bool Spans(const UiNode& node, Vec2 point, float leastSize) {
  // Widens only the sides that are too short: a frame of 20 by 60 with a least size of 48 gains 14
  // on the left and right and nothing above or below.
  const Vec2 margin = glm::max(leastSize - node.frame.size, 0.0f) * 0.5f;
  const Rect area{-margin, node.frame.size + margin};
  return node.clip.Contains(point) && area.Contains(node.frame.ToLocal(point));
}

bool Catches(const UiNode& node, Vec2 point) {
  return (node.ownControl || (node.image && node.image->catchesTouches)) && Spans(node, point, 0);
}

// In real pixels.
float DistanceTo(const UiNode& node, Vec2 point) {
  return Length(node.frame.ToScreen(glm::clamp(node.frame.ToLocal(point), Vec2(0), node.frame.size)) - point);
}

}  // namespace

TouchRouter::Hit TouchRouter::HitAt(Vec2 point, std::optional<Layer> ignored) {
  Hit hit;
  bool isOnControl = false;
  float marginDistance = std::numeric_limits<float>::infinity();
  const auto test = [&](const UiNode& node) {
    if (node.object->GetLayer() == ignored) return;
    if (Catches(node, point)) {
      hit = {node.object, node.control};
      isOnControl = node.control != nullptr;
      // Forgets margins found further back, so that a control in front of a plain image can still
      // claim the point by its own margin.
      marginDistance = std::numeric_limits<float>::infinity();
    } else if (node.ownControl && !isOnControl && Spans(node, point, Control::kMinTouchSize)) {
      // The margin around a small control never takes a touch from another control, and where the margins
      // of two meet, the nearer control takes it.
      if (const float distance = DistanceTo(node, point); distance <= marginDistance) {
        hit = {node.object, node.control};
        marginDistance = distance;
      }
    }
  };
  VisitUiNodes(std::cref(test));
  return hit;
}

bool TouchRouter::IsReachable(const Control& control, Vec2 point) {
  bool isReachable = false;
  const auto test = [&](const UiNode& node) {
    // Only nodes after the control's own can cover it, and those that belong to it do not count. A
    // control that is never visited is not reachable.
    if (node.ownControl == &control) {
      isReachable = true;
    } else if (isReachable && node.control != &control && Catches(node, point)) {
      isReachable = false;
    }
  };
  VisitUiNodes(std::cref(test));
  return isReachable;
}

void TouchRouter::Dispatch() {
  ReleaseLostHolds();
  for (const PointerEvent& event : Input::PointerEvents()) {
    if (event.phase == PointerPhase::Press) {
      Press(event);
    } else {
      Follow(event);
    }
  }
}

void TouchRouter::Press(const PointerEvent& event) {
  Control* control = HitAt(event.position).control;
  if (TextField* field = TextField::Focused(); field && field != control) field->EndEdit();
  // A control that one finger holds ignores a second one.
  if (!control || !control->IsRunning() || !control->interactable || control->isHeld_) return;
  control->isHeld_ = true;
  holds_.push_back({event.finger, control, event.position, event.position});
  control->OnPress(event.position);
}

void TouchRouter::Follow(const PointerEvent& event) {
  const auto hold =
      std::find_if(holds_.begin(), holds_.end(), [&](const Hold& any) { return any.finger == event.finger; });
  if (hold == holds_.end() || !hold->control) return;
  hold->point = event.position;
  if (event.phase == PointerPhase::Move) {
    hold->control->OnDrag(event.position);
    return;
  }
  // Erases the hold, so `hold` must not be used after this. OnRelease has thus run before OnClick.
  const Ref<Control> control = Release(hold - holds_.begin());
  // Only the place of the lift is tested, so a finger that slid off and came back still taps.
  const bool isTap = event.phase == PointerPhase::Release && HitAt(event.position).control == control.Get();
  if (isTap && control->interactable) control->OnClick();
}

void TouchRouter::ReleaseLostHolds() {
  // Runs backwards, as Release erases the entry and moves the later ones down.
  for (std::size_t i = holds_.size(); i-- > 0;) {
    const Ref<Control> control = holds_[i].control;
    // Tested where the press began, since the finger may have been dragged far off the control.
    if (!control || !control->interactable || !IsReachable(*control, holds_[i].pressPoint)) Release(i);
  }
}

Ref<Control> TouchRouter::Release(std::size_t index) {
  const Hold hold = holds_[index];
  holds_.erase(holds_.begin() + static_cast<std::ptrdiff_t>(index));
  if (hold.control) {
    hold.control->isHeld_ = false;
    hold.control->OnRelease(hold.point);
  }
  return hold.control;
}

}  // namespace velmarin
