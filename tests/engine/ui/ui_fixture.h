// An engine with an empty canvas, on a screen of half the reference size.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

namespace velmarin {

class UiFixture : public EngineFixture {
 protected:
  UiRect& Box(Vec2 corner, Vec2 size) {
    return UiRect::Create(canvas, "Box").Sized(size).Pin(anchor::kBottomLeft, corner);
  }
  void Touch(PointerPhase phase, Vec2 point, int finger = 0) {
    Input::Post(PointerEvent{finger, phase, point});
    Frames(1);
  }
  void Tap(Vec2 point) {
    Touch(PointerPhase::Press, point);
    Touch(PointerPhase::Release, point);
  }

  Object& canvas = Object::Create("Canvas").Add<Canvas>().object;
};

}  // namespace velmarin
