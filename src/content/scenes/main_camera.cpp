#include "content/scenes/main_camera.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "world/cameras/camera_custom_blend.h"

namespace velmarin {

Object& AddMainCamera(Object& parent) {
  Object& camera = parent.AddChild("MainCamera");
  camera.Add<Camera>();
  camera.Add<CameraBlender>();
  camera.Add<CameraCustomBlend>();
  return camera;
}

void RegisterCameraBlends() {
  Assets::Register<BlendSettings>(CameraCustomBlend::kDefaultBlendKey, [] {
    // The map, the arena and the island take each other's place in the world, so there is nothing to fly
    // through.
    return BlendSettings{{{.to = kMapCameraName},
                          {.from = kMapCameraName},
                          {.to = kBattleCameraName},
                          {.from = kBattleCameraName},
                          {.blend = {.seconds = 0.9f}}}};
  });
}

}  // namespace velmarin
