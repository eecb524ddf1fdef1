/*
 * Computes the screen frames of interface objects from those of their parents. A walk starts at
 * each shown canvas, or at one root, and hands a node to the visitor before entering its children.
 * A child's place comes from its parent's layout group if that places it, and otherwise from its
 * own anchors. FrameOf answers for a single object by climbing its ancestors first, then places it
 * by the same rules.
 */
#include "engine/ui/layout.h"

#include <typeinfo>

#include "engine/app/app.h"
#include "engine/app/platform.h"
#include "engine/ui/control.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/measure.h"

namespace velmarin {
namespace {

UiFrame ScreenFrame() {
  const float scale = Canvas::Scale();
  return {.size = App::ScreenSize() / scale, .right = {scale, 0}, .up = {0, scale}};
}

Rect AnchoredPlace(const UiRect& rect, const UiFrame& parent) {
  Rect room{{}, parent.size};
  if (rect.staysInSafeArea) {
    const auto safe = Platform::SafeArea();
    room = room.Within({parent.ToLocal(safe.min), parent.ToLocal(safe.max)});
  }
  const Vec2 span = (rect.anchorMax - rect.anchorMin) * room.Size();
  Vec2 size;
  // The size is added to the anchors' span: in a room 1000 wide, anchors 0 and 1 with a size of
  // -40 give 960, while two equal anchors give the size itself.
  size.x = rect.fitsWidth ? OwnWidth(rect) : span.x + rect.size.x;
  size.y = rect.fitsHeight ? OwnHeight(rect, size.x) : span.y + rect.size.y;
  const Vec2 min = room.min + rect.anchorMin * room.Size() + (span - size) * rect.pivot + rect.offset;
  return {min, min + size};
}

UiFrame ChildFrame(const Object& child, Rect place, Vec2 pivot, const UiFrame& parent) {
  const Vec2 turn(child.LocalRotation() * kRight);
  const Vec3 scale = child.LocalScale();
  UiFrame frame{.size = glm::max(place.Size(), 0.0f),
                .right = (parent.right * turn.x + parent.up * turn.y) * scale.x,
                .up = (parent.up * turn.x - parent.right * turn.y) * scale.y};
  const Vec2 toPivot = frame.size * pivot;
  // `frame.origin` is still zero here, so its ToScreen gives only the turned and scaled step to
  // the pivot. Subtracting that keeps the pivot in place, whatever the turn and scale.
  frame.origin = parent.ToScreen(place.min + toPivot + Vec2(child.LocalPosition())) - frame.ToScreen(toPivot);
  return frame;
}

UiFrame UnarrangedFrame(const Object& child, const UiRect* rect, const UiFrame& parent) {
  return rect ? ChildFrame(child, AnchoredPlace(*rect, parent), rect->pivot, parent)
              : ChildFrame(child, {{}, parent.size}, anchor::kCenter, parent);
}

class Walk {
 public:
  explicit Walk(const std::function<void(const UiNode&)>& visit) : visit_(visit) {}

  void Enter(Object& object, const UiFrame& frame, UiNode node) const {
    // A side scaled to zero leaves nothing to draw and no inverse for StepToLocal.
    if (frame.IsFlat()) return;
    node.object = &object;
    node.frame = frame;
    const Parts parts = ReadParts(object, node);
    if (node.alpha <= 0) return;
    visit_(node);
    // Done after the visit, so an object that clips cuts its descendants but not itself. A turned
    // one clips to its upright bounds.
    if (parts.clips) node.clip = node.clip.Within(frame.Bounds());

    // Children are entered in their own order, whether the group places them or not.
    int next = 0;
    // Shares `next` with enterArranged. With children A, B and C, of which the group places A and
    // C, the call for C enters B first and steps past C, which enterArranged then enters.
    const auto enterUnarrangedUpTo = [&](const Object* stop) {
      while (next < object.ChildCount()) {
        Object& child = object.Child(next++);
        if (&child == stop) return;
        if (child.IsShown()) Enter(child, UnarrangedFrame(child, child.Get<UiRect>(), frame), node);
      }
    };
    const auto enterArranged = [&](const UiRect& rect, Rect place) {
      enterUnarrangedUpTo(&rect.object);
      Enter(rect.object, ChildFrame(rect.object, place, rect.pivot, frame), node);
    };
    if (parts.group) Arrange(*parts.group, frame.size, std::cref(enterArranged));
    enterUnarrangedUpTo(nullptr);
  }

 private:
  struct Parts {
    const LayoutGroup* group = nullptr;
    bool clips = false;
  };

  static Parts ReadParts(const Object& object, UiNode& node) {
    Parts parts;
    // The node is a copy of the parent's, so what belongs to one object is cleared, while
    // `control`, `alpha` and the flags carry down.
    node.image = nullptr;
    node.label = nullptr;
    node.ownControl = nullptr;
    for (int i = 0; i < object.ComponentCount(); ++i) {
      Component& component = object.ComponentAt(i);
      if (!component.IsEnabled()) continue;
      // These classes are final, and comparing types is much cheaper than casting.
      const std::type_info* type = &typeid(component);
      if (type == &typeid(UiRect)) {
        parts.clips = static_cast<UiRect&>(component).clips;
      } else if (type == &typeid(Image)) {
        node.image = static_cast<Image*>(&component);
      } else if (type == &typeid(Label)) {
        node.label = static_cast<Label*>(&component);
      } else if (type == &typeid(LayoutGroup)) {
        parts.group = static_cast<LayoutGroup*>(&component);
      } else if (type == &typeid(FadeGroup)) {
        node.alpha *= static_cast<FadeGroup&>(component).alpha;
      } else if (auto* control = dynamic_cast<Control*>(&component); control && control->TakesTouches()) {
        node.control = node.ownControl = control;
        node.isGreyed |= !control->interactable;
        node.isDarkened |= control->IsHeld() && control->DarkensWhileHeld();
      }
    }
    return parts;
  }

  const std::function<void(const UiNode&)>& visit_;
};

}  // namespace

// Inverts the matrix of `right` and `up` by Cramer's rule. With both sides scaled by 2 the area is
// 4, and a step of (10, 6) becomes (20 / 4, 12 / 4) = (5, 3).
Vec2 UiFrame::StepToLocal(Vec2 screenStep) const {
  const float area = right.x * up.y - right.y * up.x;
  return {Ratio(screenStep.x * up.y - screenStep.y * up.x, area),
          Ratio(screenStep.y * right.x - screenStep.x * right.y, area)};
}

Rect UiFrame::Bounds() const {
  const Vec2 center = ToScreen(size * 0.5f);
  const Vec2 reach = (glm::abs(right) * size.x + glm::abs(up) * size.y) * 0.5f;
  return {center - reach, center + reach};
}

UiFrame FrameOf(const Object& object) {
  if (object.Get<Canvas>()) return ScreenFrame();
  const Object* parent = object.Parent();
  const UiFrame parentFrame = parent ? FrameOf(*parent) : ScreenFrame();
  UiFrame frame = UnarrangedFrame(object, object.Get<UiRect>(), parentFrame);
  // The anchored frame stays if the group does not report the object, for instance when it is
  // hidden or ignores the layout.
  if (const LayoutGroup* group = parent ? parent->Get<LayoutGroup>() : nullptr) {
    const auto takeOwnPlace = [&](const UiRect& rect, Rect place) {
      if (&rect.object == &object) frame = ChildFrame(object, place, rect.pivot, parentFrame);
    };
    Arrange(*group, parentFrame.size, std::cref(takeOwnPlace));
  }
  return frame;
}

void VisitUiNodes(const std::function<void(const UiNode&)>& visit) {
  shownCanvases.ForEach([&](Canvas& canvas) {
    Walk(visit).Enter(canvas.object, ScreenFrame(), {.clip = {{}, App::ScreenSize()}});
  });
}

void VisitUiNodes(Object& root, const std::function<void(const UiNode&)>& visit) {
  // Clip and alpha start afresh, so what the ancestors clip or fade is not applied here.
  if (root.IsActive()) Walk(visit).Enter(root, FrameOf(root), {.clip = {{}, App::ScreenSize()}});
}

}  // namespace velmarin
