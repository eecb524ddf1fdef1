// The flat signs of the interface. They are white, for an image to tint.
#pragma once

#include "engine/render/bitmap.h"

namespace velmarin::glyphs {

Sprite Cross();
Sprite Tick();
// Points up.
Sprite Arrow();
Sprite Question();
Sprite Video();
Sprite Warning();
Sprite Star();
Sprite Pin();
Sprite Clock();
Sprite Pencil();
Sprite RobotFace();
// Two arrows that pass each other.
Sprite Swap();
// A small triangle that points up.
Sprite Pointer();

}  // namespace velmarin::glyphs
