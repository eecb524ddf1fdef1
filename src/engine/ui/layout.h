// Works out where interface objects lie. Private to this folder.
#pragma once

#include <functional>

#include "engine/base/per_run.h"
#include "engine/ui/canvas.h"

namespace velmarin {

class Control;
class Image;
class Label;

// A laid-out rectangle on the screen. Its own points are reference pixels from its bottom left.
struct UiFrame {
  Vec2 size;
  Vec2 origin;
  // The screen steps of one reference pixel along its sides.
  Vec2 right;
  Vec2 up;

  Vec2 ToScreen(Vec2 point) const { return origin + right * point.x + up * point.y; }
  Vec2 StepToLocal(Vec2 screenStep) const;
  Vec2 ToLocal(Vec2 screenPoint) const { return StepToLocal(screenPoint - origin); }
  bool IsFlat() const { return right.x * up.y == right.y * up.x; }
  Rect Bounds() const;
};

// A visible object, with what it inherits from its ancestors.
struct UiNode {
  Object* object = nullptr;
  const Image* image = nullptr;
  const Label* label = nullptr;
  Control* ownControl = nullptr;
  // The nearest one, on it or above it, that takes touches.
  Control* control = nullptr;
  UiFrame frame;
  Rect clip;
  float alpha = 1;
  bool isGreyed = false;
  bool isDarkened = false;
};

inline Roster<Canvas>& shownCanvases = PerRun<Roster<Canvas>>();

UiFrame FrameOf(const Object& object);
// From the back to the front. The visit must not change the tree.
void VisitUiNodes(const std::function<void(const UiNode&)>& visit);
// The same for one object and those below it.
void VisitUiNodes(Object& root, const std::function<void(const UiNode&)>& visit);

}  // namespace velmarin
