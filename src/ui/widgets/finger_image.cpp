/*
 * Moves the finger's image to the pointer each frame, unless OnCreate has destroyed the image
 * because isOnlyEditor is set.
 */
#include "ui/widgets/finger_image.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace velmarin {

void FingerImage::OnCreate() {
  if (isOnlyEditor) fingerImage->object.Destroy();
}

void FingerImage::OnFrame() {
  if (fingerImage) fingerImage->object.Require<UiRect>().SetScreenPosition(Input::PointerPosition());
}

}  // namespace velmarin
