/*
 * Connects the canvases to input and drawing, and answers what can be seen and touched. Enabled
 * canvases take a seat in a shared roster; touches go to the TouchRouter and drawing to the
 * Painter. The queries about touch all rest on TouchRouter::HitAt, so they agree with one another
 * on what lies on top.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/app/app.h"
#include "engine/ui/control.h"
#include "engine/ui/painter.h"
#include "engine/ui/touch_router.h"

namespace velmarin {
namespace {

TouchRouter& touchRouter = PerRun<TouchRouter>();
// Made at the first draw, as it needs a graphics context.
std::optional<Painter>& painter = PerRun<std::optional<Painter>>();

bool IsWorthListing(const UiNode& node) {
  return node.ownControl || (node.label && !node.label->text.empty()) ||
         (node.image && (node.image->catchesTouches || node.image->ShownSprite()));
}

}  // namespace

float Canvas::Scale() {
  // The smaller ratio wins, so that the reference size fits both ways: 1080 × 2400 gives 1 and
  // 1.25, hence 1. The lower bound of one pixel keeps the scale above 0.
  const Vec2 scale = glm::max(App::ScreenSize(), 1.0f) / kReferenceSize;
  return std::min(scale.x, scale.y);
}

bool Canvas::CatchesTouchAt(Vec2 point, std::optional<Layer> ignored) {
  return TouchRouter::HitAt(point, ignored).object != nullptr;
}

std::vector<VisibleWidget> Canvas::VisibleWidgets() {
  std::vector<VisibleWidget> widgets;
  VisitUiNodes([&widgets](const UiNode& node) {
    // Cut to the clip, so that the middle, where a tap is tried below, is that of the part left
    // showing.
    VisibleWidget widget{.object = node.object, .rect = node.frame.Bounds().Within(node.clip)};
    if (widget.rect.IsEmpty() || !IsWorthListing(node)) return;
    if (node.label) widget.text = node.label->ShownText();
    // A button's caption is as good a place to tap as the button.
    widget.isPressable = node.control && node.control->interactable &&
                         TouchRouter::HitAt(widget.rect.Center()).control == node.control;
    widgets.push_back(std::move(widget));
  });
  return widgets;
}

Vec2 Canvas::ReachOf(const Control& control) {
  const UiRect* rect = control.object.Get<UiRect>();
  if (!rect) return {};
  const Vec2 middle = rect->ScreenRect().Center();
  const auto reaches = [&control](Vec2 point) { return TouchRouter::HitAt(point).control == &control; };
  if (!reaches(middle)) return {};
  // Its middle, and the pixels on either side up to the edge of its least size.
  const float most = std::ceil(Control::kMinTouchSize * Scale() / 2);
  // Starts at 1 for the middle pixel. At scale 1 each of the two runs along an axis stops at 60,
  // or at the first point that misses the control, so an uncovered one reaches 121.
  Vec2 reach(1);
  for (const int axis : {0, 1}) {
    for (const float way : {-1.0f, 1.0f}) {
      Vec2 step{};
      step[axis] = way;
      float run = 0;
      while (run < most && reaches(middle + step * (run + 1))) ++run;
      reach[axis] += run;
    }
  }
  return reach;
}

void Canvas::DispatchInput() { touchRouter.Dispatch(); }

void Canvas::Draw() {
  // Returns before the painter is made, so without a shown canvas no graphics context is needed.
  if (shownCanvases.Size() == 0) return;
  if (!painter) painter.emplace();
  painter->PaintCanvases();
}

void Canvas::OnEnable() { shownCanvases.Join(*this, seat_); }

void Canvas::OnDisable() { seat_.Leave(); }

}  // namespace velmarin
