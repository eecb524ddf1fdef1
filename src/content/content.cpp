#include "content/content.h"

#include "content/scenes/logo.h"
#include "content/scenes/main_camera.h"

namespace velmarin {

void RegisterContent() {
  RegisterCameraBlends();
  RegisterLogoScene();
}

}  // namespace velmarin
