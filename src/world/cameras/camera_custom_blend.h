// Gives the main camera's blender the game's own blends.
#pragma once

#include "engine/camera/camera_blender.h"

namespace velmarin {

class CameraCustomBlend final : public Component {
 public:
  static constexpr const char* kDefaultBlendKey = "MainCameraBlends";

  // The one on this object, unless set.
  Ref<CameraBlender> cameraBlender;
  const BlendSettings* blend = nullptr;

 private:
  void OnCreate() override;
};

}  // namespace velmarin
