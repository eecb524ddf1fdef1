// Draws a finger under the pointer, for recording the game being played.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class Image;

class FingerImage final : public Component {
 public:
  Ref<Image> fingerImage;
  // While this is set the finger is not for players, and removes itself.
  bool isOnlyEditor = true;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace velmarin
